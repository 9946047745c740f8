#pragma once
// The progress window the main window shows while it imports rainfall rows or
// exports to Access: a bar that a one-second timer advances by 3, starting again
// from the beginning once it has passed the end, for as long as the work lasts.
#include <string>

#include "platform/ui/controls/ComCtrls.h"
#include "platform/ui/controls/ExtCtrls.h"
#include "platform/ui/core/Forms.h"

namespace engine {

class TFrmProgresso : public plat::TForm {
public:
    explicit TFrmProgresso(plat::TComponent* owner);

    void Timer1Timer(plat::TObject* sender);
    // Shows the window centred with legenda as its caption, wide enough for the
    // caption to show whole, its bar running, and paints it at once: the work that
    // follows may keep the loop busy before it lets a message through.
    void Mostra(const std::string& legenda);
    // Stops the bar and hides the window; its owner frees it.
    void Fecha();

    plat::TProgressBar* ProgressBar1;
    plat::TTimer* Timer1;
};

}  // namespace engine
