#pragma once
// A prompter for tests. It records every modal form shown (caption, texts,
// buttons, icon, place) and answers it with the next scripted action: a button
// click, Esc, Enter, the close box, or any code run on the form. Actions that do
// not close the form (a Help button) are followed by the next one; a form shown
// with no action left is closed with the close box and counted as unanswered.
// File dialogs take their own answers from the same script, in turn: a file
// name (with the filter chosen, if not the one offered) or a cancel; one asked
// with no answer left is cancelled and unanswered.
//
//   ScriptedPrompter p;                        // installed while it lives
//   p.Answer(ClickButton("Sim"));              // by caption or component name
//   p.Answer(PressEscape());
//   int r = MensagemDlg(...);                  // runs through p
//   EXPECT_EQ(p.Shown().at(0).caption, "Confirmação");
//   p.AnswerFile("/dados/chuvas.mdb");         // for the next file dialog
//   p.AnswerFile("/dados/chuvas", 2);          // typed without extension, second filter
#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/ui/dialogs/Prompter.h"
#include "platform/ui/core/Types.h"

namespace plat {

class TForm;

struct ShownButton {
    std::string name;
    std::string caption;
    int modalResult = 0;
    bool isDefault = false;
    bool isCancel = false;
    TRect bounds;
};

struct ShownForm {
    std::string name;
    std::string caption;
    std::vector<std::string> texts;  // label captions, in the order of the controls
    std::vector<ShownButton> buttons;
    int iconId = 0;  // the stock icon of the first image, 0 when none
    bool hasImage = false;
    TRect bounds;  // Left, Top, Width, Height of the form
    int clientWidth = 0;
    int clientHeight = 0;
    int result = 0;  // the modal result it was closed with
    bool answered = true;

    // The first text, the button captions joined by '|' (for short checks).
    std::string Text() const { return texts.empty() ? std::string() : texts.front(); }
    std::string ButtonCaptions() const;
    const ShownButton* Button(const std::string& captionOrName) const;
};

struct ShownFileDialog {
    FileDialogRequest request;
    std::optional<std::string> chosen;  // as answered, before a default extension
    int filterIndex = 0;                // the filter chosen, else the one it started on
    bool answered = true;
};

using PromptAction = std::function<void(TForm& form)>;

// Clicks the button whose caption or name is given (ignoring '&'); a missing
// button fails the test through an exception from the modal call.
PromptAction ClickButton(const std::string& captionOrName);
// Clicks the button with that modal result.
PromptAction ClickResult(int modalResult);
PromptAction PressEscape();
PromptAction PressEnter();
PromptAction PressCloseBox();

class ScriptedPrompter : public Prompter {
public:
    ScriptedPrompter();
    ~ScriptedPrompter() override;

    ScriptedPrompter& Answer(PromptAction action);
    // The next file dialog chooses fileName, with filterIndex (1-based) when
    // given, else the filter it starts on; or it is cancelled. Choosing a filter
    // the dialog does not offer fails the dialog's call.
    ScriptedPrompter& AnswerFile(const std::string& fileName, std::optional<int> filterIndex = std::nullopt);
    ScriptedPrompter& CancelFile();
    // Runs inspect on the form when it is shown, before its answer.
    ScriptedPrompter& OnShown(std::function<void(TForm& form)> inspect);

    const std::vector<ShownForm>& Shown() const { return shown_; }
    const ShownForm& Last() const { return shown_.back(); }
    const std::vector<ShownFileDialog>& FileDialogs() const { return fileDialogs_; }
    // Forms and file dialogs that found no answer.
    int Unanswered() const;
    int PendingAnswers() const { return static_cast<int>(answers_.size()); }

    void RunModal(TForm& form) override;
    std::optional<FileDialogAnswer> ChooseFile(const FileDialogRequest& request) override;

private:
    // One scripted step: an action on a form, or the answer of a file dialog.
    struct Step {
        PromptAction action;
        std::optional<std::string> file;
        std::optional<int> filterIndex;
        bool forFile = false;
    };
    std::deque<Step> answers_;
    std::function<void(TForm&)> inspect_;
    std::vector<ShownForm> shown_;
    std::vector<ShownFileDialog> fileDialogs_;
    Prompter* previous_;
};

// Records what a form shows (used by the scripted prompter, usable on any form).
ShownForm DescribeForm(TForm& form);

}  // namespace plat
