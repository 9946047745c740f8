#pragma once
// The one road of every modal dialog: TForm::ShowModal (and so the message box
// and every dialog built on forms) hands the form to the current prompter, which
// runs it until a button or the close box sets its ModalResult; the common file
// dialog asks the prompter for the file. Production shows the real window; tests
// install a ScriptedPrompter.
#include <optional>
#include <string>

namespace plat {

class TForm;

// What an open-file dialog offers: the filter in the platform's form
// ("Description|*.ext;*.ext2|...") and the file name it starts with.
struct FileDialogRequest {
    std::string filter;
    std::string fileName;
};

class Prompter {
public:
    virtual ~Prompter() = default;
    // Returns once form.ModalResult() is not mrNone (or the form was ended).
    virtual void RunModal(TForm& form) = 0;
    // The full name of the file chosen, nothing when the dialog was cancelled.
    virtual std::optional<std::string> ChooseFile(const FileDialogRequest& request) = 0;
};

Prompter& CurrentPrompter();
// Installs prompter (nullptr restores the window prompter); returns the previous one.
Prompter* SetPrompter(Prompter* prompter);

}  // namespace plat
