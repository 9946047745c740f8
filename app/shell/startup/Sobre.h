#pragma once
// The splash window shown while the main window is made, and the About window.
// Both show the program's picture beside the version; the splash closes at a
// click or a key, the About window at its button.
#include "platform/ui/core/Forms.h"

namespace plat {
class TImage;
class TLabel;
class TButton;
}  // namespace plat

namespace app {

class TFSplash : public plat::TForm {
public:
    explicit TFSplash(plat::TComponent* owner);

    plat::TImage* Image1;
    plat::TLabel* lblVersao;
};

class TfrmAbout : public plat::TForm {
public:
    explicit TfrmAbout(plat::TComponent* owner);

    plat::TImage* Image1;
    plat::TLabel* lblVersao;
    plat::TButton* btnOk;
};

}  // namespace app
