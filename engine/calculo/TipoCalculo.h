#pragma once
// How the totals of an analysis are grouped before they are compared.

namespace engine {

enum TTipoCalculo : int {
    tcMensalLongoPeriodo = 0,   // monthly totals against long-period means, one pass
    tcMensalMediasMensais = 1,  // monthly totals month by month, twelve passes
    tcAnual = 2,                // annual totals (the December rows), one pass
};

}  // namespace engine
