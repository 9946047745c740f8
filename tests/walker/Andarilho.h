#pragma once
// The window walker: on a window opened as a person opens it, it takes the window's
// controls from the window itself and, in an order drawn from a seed, does to them
// what a person can (clicks of every button, keys where the focus is, typing over,
// the wheel, the scroll bars, the window resized), checking after every action what
// must hold for every control of the kind (Verificacoes.h). Every action is recorded
// by the control's path, so a sequence replays on the same window opened anew and a
// failing one is shrunk to its shortest form.
#include <cstdint>
#include <functional>
#include <random>
#include <string>
#include <vector>

#include <QPointer>
#include <QWidget>

#include "tests/walker/Acoes.h"
#include "tests/walker/Cobertura.h"
#include "tests/walker/Verificacoes.h"

namespace plat {
class ScriptedPrompter;
class TControl;
class TForm;
}  // namespace plat

namespace endtoend {
class TMaos;
}

namespace andarilho {

class TAndarilho {
public:
    // Given a record of what was reached, the walk adds to it after every action and
    // draws the pages it lacks.
    TAndarilho(endtoend::TMaos& maos, plat::ScriptedPrompter& prompter, TCobertura* cobertura = nullptr);
    ~TAndarilho();

    // Takes n actions drawn from the seed on the form, checking after each; stops
    // early when the window closes. Returns the actions taken.
    std::vector<TAcao> Anda(plat::TForm& form, std::uint32_t semente, int n);
    // The actions given, taken again on the form, checked after each.
    void Repete(plat::TForm& form, const std::vector<TAcao>& acoes);
    // The close box pressed: the window goes, or says why not first.
    void Fecha(plat::TForm& form);

    const std::vector<TFalha>& Falhas() const { return verificador_.Falhas(); }

private:
    void NaTela(plat::TForm& form);
    void Abre(plat::TForm& form);
    // One action taken and checked; false when the window had closed before it.
    bool Passo(plat::TForm& form, const TAcao& acao);
    // The control the action went to (none for a key or the window).
    plat::TControl* Executa(plat::TForm& form, const TAcao& acao);

    endtoend::TMaos& maos_;
    plat::ScriptedPrompter& prompter_;
    TVerificador verificador_;
    TCobertura* cobertura_;
    QPointer<QWidget> vivo_;
};

// Replays the sequence on a window opened anew (abre runs its argument on the open
// window) and drops chunks of it while the failure stays, up to a number of replays.
using TAbertura = std::function<void(const std::function<void(plat::TForm&)>& naJanela)>;
std::vector<TAcao> Encurta(const TAbertura& abre, endtoend::TMaos& maos, plat::ScriptedPrompter& prompter,
                           const std::vector<TAcao>& acoes, const TFalha& falha, int repeticoes = 14);

}  // namespace andarilho
