#pragma once
// What a person does to a window, as the walker draws and records it: the action and
// the control it goes to, by the control's path from the form, so a sequence replays
// on the same window opened anew. Mouse actions go to a control drawn among those the
// window shows (disabled ones too: a person clicks what looks clickable, and what
// does not); keys go where the focus is.
#include <functional>
#include <random>
#include <string>

namespace plat {
class TForm;
}

namespace andarilho {

enum class TGesto {
    Clique, DuploClique, CliqueDireito, CliqueNoFundo, Aba,
    Tab, ShiftTab, Digita, DigitaDecimal, Esc, Enter,
    Esquerda, Direita, Acima, Abaixo, Home, End, CtrlHome, CtrlEnd,
    RodaAbaixo, RodaAcima,
    SeguraDireita,      // Right held until the last column shows, at most until every column could have been passed
    SeguraBarraDireita, // the horizontal bar's right arrow held as long
    BarraAoFim,         // the vertical bar's thumb dragged to its end
    Redimensiona,       // the window dragged down to its smallest size, then back
};

struct TAcao {
    TGesto gesto = TGesto::Clique;
    std::string caminho;  // the control ("" for the focus or the window)
    int indice = 0;       // the tab of Aba
};

std::string Descreve(const TAcao& acao);

// Whether the action goes where the focus is (or to the window) rather than to a control.
bool NoFoco(TGesto gesto);
// Whether the walks so far showed the control of the form named by its path.
using TJaAlcancado = std::function<bool(const std::string& caminho)>;

// The next action on the form, drawn from sorte among what the form shows now.
// Given what was reached, a tab whose page no walk showed yet is drawn more often,
// and is the one a tab bar's click goes to, so every page of a window is reached.
TAcao Sorteia(plat::TForm& form, std::mt19937& sorte, const TJaAlcancado& alcancado = {});

}  // namespace andarilho
