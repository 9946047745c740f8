// The code cell of a chosen candidate is bold in the candidate grid. The cell gets
// a font of its own, kept by record, so the mark follows the candidate through
// scrolling and the reopening of the candidates. Clearing the marks leaves alone
// the records whose code cell never had a font of its own.
#include "app/analysis/setup/Main.h"

#include "grid/db/core/CustomDBGrid.h"
#include "platform/data/dataset/ADODataSet.h"
#include "platform/ui/graphics/Font.h"

namespace app {

namespace {

constexpr int ColunaCodigo = 1;

}  // namespace

void TfrmMain::MarcaCodigoAtual(bool negrito)
{
    const plat::Variant chave = dbgApoios->GetCurrentDataRow();
    if (negrito)
        dbgApoios->AssignCellFont(ColunaCodigo, chave);
    if (plat::TFont* fonte = dbgApoios->GetCellFontByKey(ColunaCodigo, chave))
        fonte->SetStyle(negrito ? plat::TFontStyles{plat::fsBold} : plat::TFontStyles{0});
    dbgApoios->Invalidate();
}

void TfrmMain::DesmarcaTodosCodigos()
{
    if (!adoqApoios->Active() || adoqApoios->IsEmpty())
        return;
    const std::string atual = adoqApoios->Bookmark();
    adoqApoios->DisableControls();
    for (adoqApoios->First(); !adoqApoios->Eof(); adoqApoios->Next())
        if (plat::TFont* fonte = dbgApoios->GetCellFontByKey(ColunaCodigo, plat::Variant(adoqApoios->Bookmark())))
            fonte->SetStyle(0);
    adoqApoios->SetBookmark(atual);
    adoqApoios->EnableControls();
    dbgApoios->Invalidate();
}

bool TfrmMain::CodigoEmNegrito(const std::string& codigo)
{
    if (!adoqApoios->Active() || adoqApoios->IsEmpty())
        return false;
    const std::string atual = adoqApoios->Bookmark();
    bool negrito = false;
    if (adoqApoios->Locate("EstacaoCodigo", plat::Variant(codigo))) {
        const plat::TFont* fonte = dbgApoios->GetCellFontByKey(ColunaCodigo, plat::Variant(adoqApoios->Bookmark()));
        negrito = fonte != nullptr && (fonte->Style() & plat::fsBold) != 0;
    }
    adoqApoios->SetBookmark(atual);
    return negrito;
}

}  // namespace app
