#pragma once
// The faults the walker finds that are known and being mended elsewhere, one line
// each: the window, the control (a prefix of its path from the form, "" for any) and
// the check. A failure that matches a line is printed as known and does not fail the
// part; a line that matched nothing in a part that ran its window says so, so the
// line is taken out once the mend is in and the check bites again.
#include <string>
#include <vector>

namespace andarilho {

struct TFalhaConhecida {
    const char* janela;      // the form's name
    const char* controle;    // a prefix of the control's path, "" for any control
    const char* verificacao; // the check's name (Verificacoes.h)
    const char* porque;      // what a person meets
};

const std::vector<TFalhaConhecida>& FalhasConhecidas();

// The line of the table that matches the failure, or null.
const TFalhaConhecida* Conhecida(const std::string& janela, const std::string& controle,
                                 const std::string& verificacao);

}  // namespace andarilho
