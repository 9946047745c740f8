#pragma once
// The faults the sweep finds that are known and being mended elsewhere, one line each:
// the check that finds it, the cases it shows in, and what a person sees. A difference
// a line covers is printed but fails no part, so the parts pass while the mend is on
// its way; once it lands, its line goes, and the check bites again. A difference no
// line covers fails its part.
#include <string>
#include <vector>

#include "tests/sweep/CasoVarredura.h"

namespace varredura {

// What a check found in one case.
struct Diferenca {
    std::string verificacao;  // the check's name, as the table below names it
    std::string texto;        // what differs, with the month or year and both values
};

struct FaltaConhecida {
    const char* verificacao;
    bool (*aplica)(const Caso& caso, const EstacaoDaBase& estacao);
    const char* descricao;
};

inline const std::vector<FaltaConhecida>& FaltasConhecidas()
{
    static const std::vector<FaltaConhecida> faltas = {
    };
    return faltas;
}

// The known fault that covers a difference in a case, or nullptr.
inline const FaltaConhecida* Conhecida(const Diferenca& d, const Caso& caso, const EstacaoDaBase& estacao)
{
    for (const FaltaConhecida& f : FaltasConhecidas())
        if (d.verificacao == f.verificacao && f.aplica(caso, estacao))
            return &f;
    return nullptr;
}

}  // namespace varredura
