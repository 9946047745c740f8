// The window's own close question is kept aside and put back, so a window that
// asks something when closing asks it again once the preview has closed.
#include "app/analysis/shared/RelatorioEmCurso.h"

namespace app {

TRelatorioEmCurso::TRelatorioEmCurso(plat::TForm& janela)
    : janela_(janela), habilitada_(janela.Enabled()), aoFechar_(janela.OnCloseQuery)
{
    janela_.OnCloseQuery = [](plat::TObject*, bool& podeFechar) { podeFechar = false; };
    janela_.SetEnabled(false);
}

TRelatorioEmCurso::~TRelatorioEmCurso()
{
    janela_.OnCloseQuery = aoFechar_;
    janela_.SetEnabled(habilitada_);
}

}  // namespace app
