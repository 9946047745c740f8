#pragma once
// The analyst at the results window as a person works it: keys to the control that
// has the focus and clicks on buttons, through the input simulator. The corrections
// grid is reached row by row with the arrow and page keys, never by moving its
// dataset from code.
#include <cstdint>
#include <string>

#include "app/analysis/results/Result.h"
#include "platform/ui/input/InputSimulator.h"

class QPointF;
class QWidget;

namespace plat {
class FakeClock;
class TButton;
class TTabSheet;
}  // namespace plat

namespace app::test {

// A left click on a widget of Qt's own inside a control (a tab bar, an option or an
// arrow button), at a point of the widget, as the window system hands it over.
void CliqueQt(QWidget& alvo, const QPointF& em);

class Analista {
public:
    Analista(TfrmResult& r, plat::FakeClock* relogio);

    // A key pressed where the focus is, and what it set off run.
    void Tecla(std::uint16_t vk, plat::TShiftState shift = 0);
    // Space as the window system sends it, each part where the focus is then: the
    // grid may hand the focus to the cell's box on the key going down.
    void Espaco();
    // Text typed where the focus is ("." as the locale's decimal separator).
    void Digita(const std::string& texto);
    // The current cell's text replaced as a person does it, typed straight over the
    // cell reached by a key or a click.
    void DigitaSobre(const std::string& texto);
    void Clica(plat::TButton& botao);
    void Clica(plat::TWinControl& controle, int x, int y);
    // The mouse moved to a point of a control.
    void Passa(plat::TWinControl& controle, int x, int y);
    // The tab of a page clicked, as the window system hands the click to the tab bar.
    void Aba(plat::TTabSheet& pagina);
    // The entry with this caption ('&' ignored) of the control's pop-up menu, opened
    // by the right button on the control; false when the open menu has no such entry.
    bool Menu(plat::TWinControl& controle, const std::string& entrada);

    // The corrections grid focused, unless it or its cell's box has the focus.
    void FocaGrade();
    // The corrections grid focused and its current cell moved by the arrow keys.
    void VaiParaColuna(int dataCol);
    // The row of that date (ISO) made current by the arrow and page keys; false when
    // no key reaches it.
    bool VaiParaData(const std::string& data);
    // The second correction of the row of that date (ISO) typed over, and the row
    // posted by Down and come back to by Up; false when no key reaches the row.
    bool CorrigeLinha(const std::string& data, const std::string& valor);
    // The current row's date, ISO.
    std::string DataAtual() const;

    plat::InputSimulator& Entrada() { return entrada_; }

private:
    TfrmResult& r_;
    plat::InputSimulator entrada_;
    plat::FakeClock* relogio_;
};

}  // namespace app::test
