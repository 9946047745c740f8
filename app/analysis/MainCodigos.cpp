// The code cell of a chosen candidate is bold in the candidate grid. The mark is
// kept by record, so it follows the candidate through scrolling and the reopening
// of the candidates; a record that never had a mark is left alone when the marks
// are cleared.
#include "app/analysis/Main.h"

#include "grid/db/CustomDBGrid.h"
#include "platform/data/ADODataSet.h"

namespace app {

void TfrmMain::MarcaCodigoAtual(bool negrito)
{
    const std::string chave = adoqApoios->Bookmark();
    if (negrito)
        codigosNegrito_.insert(chave);
    else
        codigosNegrito_.erase(chave);
    dbgApoios->Invalidate();
}

void TfrmMain::DesmarcaTodosCodigos()
{
    codigosNegrito_.clear();
    dbgApoios->Invalidate();
}

bool TfrmMain::CodigoEmNegrito(const std::string& codigo)
{
    if (!adoqApoios->Active())
        return false;
    const std::string atual = adoqApoios->Bookmark();
    const bool achou = adoqApoios->Locate("EstacaoCodigo", plat::Variant(codigo));
    const bool negrito = achou && codigosNegrito_.count(adoqApoios->Bookmark()) > 0;
    adoqApoios->SetBookmark(atual);
    return negrito;
}

}  // namespace app
