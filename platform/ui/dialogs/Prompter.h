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

// What a file dialog offers: the filter in the platform's form
// ("Description|*.ext;*.ext2|...") with the 1-based index of the filter it
// starts on, and the file name it starts with. A save dialog also lets a file
// be named that does not exist yet.
struct FileDialogRequest {
    std::string filter;
    std::string fileName;
    bool save = false;
    std::string title;  // empty: the platform's own caption
    std::string defaultExt;
    int filterIndex = 1;
    std::string initialDir;  // the folder it opens in; empty: the platform's choice
};

// The file as the user named it, with the filter chosen last.
struct FileDialogAnswer {
    std::string fileName;
    int filterIndex = 1;
};

// The number of filters in a filter text.
int FilterCount(const std::string& filter);
// The filter a dialog starts on: the request's index when it names a filter,
// else the first (0 when there is no filter).
int StartFilterIndex(const FileDialogRequest& request);

class Prompter {
public:
    virtual ~Prompter() = default;
    // Returns once form.ModalResult() is not mrNone (or the form was ended).
    virtual void RunModal(TForm& form) = 0;
    // The file chosen, nothing when the dialog was cancelled.
    virtual std::optional<FileDialogAnswer> ChooseFile(const FileDialogRequest& request) = 0;
};

Prompter& CurrentPrompter();
// Installs prompter (nullptr restores the window prompter); returns the previous one.
Prompter* SetPrompter(Prompter* prompter);

}  // namespace plat
