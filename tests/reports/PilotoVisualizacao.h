#pragma once
// Acts on the preview windows of a report from inside the report's wait: each new
// window, once its pages are shown, gets the next step. A window left open after
// its step, or one that finds no step, is closed and the test fails, so a test
// never hangs on a preview.
#include <QPointer>
#include <QTimer>
#include <deque>
#include <functional>

namespace reports {
class TRepVisualizar;
}

namespace reportstest {

using PassoVisualizacao = std::function<void(reports::TRepVisualizar& janela)>;

class PilotoVisualizacao {
public:
    // esperasMaximas: turns of the loop a window may stay open after its step.
    explicit PilotoVisualizacao(std::deque<PassoVisualizacao> passos, int esperasMaximas = 1000);
    ~PilotoVisualizacao();

    int JanelasVistas() const { return vistas_; }
    int PassosRestantes() const { return static_cast<int>(passos_.size()); }

private:
    void Verificar();

    std::deque<PassoVisualizacao> passos_;
    QTimer timer_;
    QPointer<QWidget> ultima_;
    int vistas_ = 0;
    int esperas_ = 0;
    int esperasMaximas_;
};

}  // namespace reportstest
