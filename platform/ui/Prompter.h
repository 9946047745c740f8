#pragma once
// The one road of every modal dialog: TForm::ShowModal (and so the message box
// and every dialog built on forms) hands the form to the current prompter, which
// runs it until a button or the close box sets its ModalResult. Production shows
// the real window; tests install a ScriptedPrompter.
namespace plat {

class TForm;

class Prompter {
public:
    virtual ~Prompter() = default;
    // Returns once form.ModalResult() is not mrNone (or the form was ended).
    virtual void RunModal(TForm& form) = 0;
};

Prompter& CurrentPrompter();
// Installs prompter (nullptr restores the window prompter); returns the previous one.
Prompter* SetPrompter(Prompter* prompter);

}  // namespace plat
