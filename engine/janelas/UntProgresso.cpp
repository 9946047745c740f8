#include "engine/janelas/UntProgresso.h"

#include <algorithm>

#include "platform/ui/core/application/PaintNow.h"
#include "platform/ui/core/application/Screen.h"
#include "platform/ui/graphics/Canvas.h"

namespace engine {

TFrmProgresso::TFrmProgresso(plat::TComponent* owner)
    : plat::TForm(owner), ProgressBar1(new plat::TProgressBar(this)), Timer1(new plat::TTimer(this))
{
    SetName("FrmProgresso");
    SetBorderStyle(plat::bsDialog);
    SetPosition(plat::poDesktopCenter);
    // Shown without a modal run, so it is centred here rather than when shown.
    SetBounds((plat::Screen().Width() - 487) / 2, (plat::Screen().Height() - 64) / 2, 487, 64);
    ProgressBar1->SetName("ProgressBar1");
    ProgressBar1->SetParent(this);
    ProgressBar1->SetAlign(plat::alClient);
    ProgressBar1->SetRange(0, 100);
    Timer1->SetName("Timer1");
    Timer1->OnTimer = [this](plat::TObject* sender) { Timer1Timer(sender); };
    DoCreate();
}

void TFrmProgresso::Mostra(const std::string& legenda)
{
    SetCaption(legenda);
    // The window manager draws the caption in a bolder font than the form's and
    // keeps room for its buttons: a margin for both.
    const int largura = std::max(487, Canvas().TextWidth(legenda) * 5 / 4 + 140);
    SetBounds((plat::Screen().Width() - largura) / 2, (plat::Screen().Height() - Height()) / 2, largura, Height());
    Timer1->SetEnabled(true);
    Show();
    plat::PaintNow(*this);
}

void TFrmProgresso::Fecha()
{
    Timer1->SetEnabled(false);
    Hide();
}

void TFrmProgresso::Timer1Timer(plat::TObject* /*sender*/)
{
    ProgressBar1->SetStep(3);
    ProgressBar1->StepIt();
}

}  // namespace engine
