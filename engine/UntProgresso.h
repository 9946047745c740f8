#pragma once
// The progress window the main window shows while it imports rainfall rows or
// exports to Access: a bar that a one-second timer advances by 3, starting again
// from the beginning once it has passed the end, for as long as the work lasts.
#include "platform/ui/controls/ComCtrls.h"
#include "platform/ui/controls/ExtCtrls.h"
#include "platform/ui/core/Forms.h"

namespace engine {

class TFrmProgresso : public plat::TForm {
public:
    explicit TFrmProgresso(plat::TComponent* owner);

    void Timer1Timer(plat::TObject* sender);

    plat::TProgressBar* ProgressBar1;
    plat::TTimer* Timer1;
};

}  // namespace engine
