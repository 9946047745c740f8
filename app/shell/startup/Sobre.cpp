#include "app/shell/startup/Sobre.h"

// The pictures are the program folder's "splash.jpg" and "sobre.jpg"; a missing
// picture leaves its place empty rather than stopping the program.

#include "app/shell/shared/Componentes.h"
#include "platform/rtl/Exceptions.h"
#include "platform/ui/controls/ExtCtrls.h"
#include "platform/ui/controls/StdCtrls.h"

namespace app {

namespace {

const char* const Versao = "Versão Beta 4.1";

plat::TImage* NovaFigura(plat::TForm& form, const std::string& arquivo, const plat::TRect& limites)
{
    auto* figura = NovoControle<plat::TImage>(form, form, "Image1", limites);
    figura->SetStretch(true);
    try {
        figura->Picture().LoadFromFile(plat::Application().ProgramFolder() + arquivo);
    } catch (const plat::Exception&) {
        // No picture beside the program: the window shows its colour.
    }
    return figura;
}

plat::TLabel* NovaVersao(plat::TForm& form, int left, int top)
{
    plat::TLabel* versao = NovoRotulo(form, form, Versao, left, top);
    versao->SetName("lblVersao");
    versao->Font().SetColor(plat::clNavy);
    versao->Font().SetStyle(plat::fsBold | plat::fsUnderline);
    return versao;
}

}  // namespace

TFSplash::TFSplash(plat::TComponent* owner) : plat::TForm(owner)
{
    SetName("FSplash");
    SetBorderStyle(plat::bsNone);
    SetPosition(plat::poScreenCenter);
    SetFormStyle(plat::fsStayOnTop);
    SetBounds(0, 0, 522, 375);
    Image1 = NovaFigura(*this, "splash.jpg", plat::Bounds(0, 0, 522, 375));
    lblVersao = NovaVersao(*this, 16, 344);
    const plat::TNotifyEvent fecha = [this](plat::TObject*) { Close(); };
    Image1->OnClick = fecha;
    OnClick = fecha;
    Image1->OnMouseDown = [this](plat::TObject*, plat::TMouseButton, plat::TShiftState, int, int) { Close(); };
    SetKeyPreview(true);
    OnKeyDown = [this](plat::TObject*, std::uint16_t&, plat::TShiftState) { Close(); };
    DoCreate();
}

TfrmAbout::TfrmAbout(plat::TComponent* owner) : plat::TForm(owner)
{
    SetName("frmAbout");
    SetCaption("Sobre o Torvane");
    SetBorderStyle(plat::bsDialog);
    SetPosition(plat::poScreenCenter);
    SetClientWidth(380);
    SetClientHeight(250);
    Image1 = NovaFigura(*this, "sobre.jpg", plat::Bounds(8, 8, 364, 160));
    NovoRotulo(*this, *this, "Consistência de dados pluviométricos", 8, 176);
    lblVersao = NovaVersao(*this, 8, 196);
    btnOk = NovoBotao(*this, *this, "btnOk", "&Ok", plat::Bounds(296, 216, 75, 25), nullptr);
    btnOk->SetModalResult(plat::mrOk);
    btnOk->SetDefault(true);
    btnOk->SetCancel(true);
    DoCreate();
}

}  // namespace app
