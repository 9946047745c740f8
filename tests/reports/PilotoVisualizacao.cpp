#include "PilotoVisualizacao.h"

#include <gtest/gtest.h>

#include "platform/report/QRPreview.h"
#include "reports/shared/RpVisualizar.h"

namespace reportstest {

PilotoVisualizacao::PilotoVisualizacao(std::deque<PassoVisualizacao> passos, int esperasMaximas)
    : passos_(std::move(passos)), esperasMaximas_(esperasMaximas)
{
    timer_.setInterval(0);
    QObject::connect(&timer_, &QTimer::timeout, [this] { Verificar(); });
    timer_.start();
}

PilotoVisualizacao::~PilotoVisualizacao() { timer_.stop(); }

void PilotoVisualizacao::Verificar()
{
    reports::TRepVisualizar* janela = reports::RepVisualizar;
    if (janela == nullptr || janela->qrpPag->PageCount() == 0)
        return;
    // A freed window's widget leaves the pointer null, so a new window at the old
    // address still counts as new.
    if (!ultima_.isNull() && ultima_.data() == janela->Widget()) {
        // A closed window is freed at the next turn of the loop; one still there
        // long after its step was left open.
        if (++esperas_ == esperasMaximas_) {
            ADD_FAILURE() << "the preview stayed open after its step";
            janela->Close();
        }
        return;
    }
    ultima_ = janela->Widget();
    esperas_ = 0;
    ++vistas_;
    if (passos_.empty()) {
        ADD_FAILURE() << "a preview window with no step for it: " << janela->Caption();
        janela->Close();
        return;
    }
    const PassoVisualizacao passo = std::move(passos_.front());
    passos_.pop_front();
    passo(*janela);
}

}  // namespace reportstest
