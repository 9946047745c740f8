#include "platform/ui/dialogs/ScriptedPrompter.h"

#include <QEventLoop>
#include <QTimer>

#include "platform/rtl/Exceptions.h"
#include "platform/ui/core/application/Application.h"
#include "platform/ui/controls/ExtCtrls.h"
#include "platform/ui/core/Forms.h"
#include "platform/ui/controls/StdCtrls.h"

namespace plat {

namespace {

void Describe(const TWinControl& parent, ShownForm& out)
{
    for (int i = 0; i < parent.ControlCount(); ++i) {
        TControl* c = parent.Controls(i);
        if (auto* label = dynamic_cast<TLabel*>(c)) {
            out.texts.push_back(label->Caption());
        } else if (auto* button = dynamic_cast<TButton*>(c)) {
            out.buttons.push_back(ShownButton{button->Name(), button->Caption(), button->ModalResult(),
                                              button->Default(), button->Cancel(), button->BoundsRect()});
        } else if (auto* image = dynamic_cast<TImage*>(c)) {
            if (!out.hasImage)
                out.iconId = image->Picture().StockIconId();
            out.hasImage = true;
        }
        if (auto* w = dynamic_cast<TWinControl*>(c))
            Describe(*w, out);
    }
}

// The user's click: what the handler throws goes to the application's handler.
void UserClick(TButton& button)
{
    if (!button.Visible() || !button.Enabled())
        throw EInvalidOperation("The button \"" + button.Caption() + "\" cannot be pressed");
    GuardedCall([&button] { button.Click(); });
}

// What a person's modal run does before any click reaches the form: its own
// event loop delivers what is waiting (due timers, queued calls and posted
// messages, deferred deletions made inside the run), so a form answered here
// meets the same program state as one answered on the screen. Deletions
// deferred before the run wait for the loop they were made in, as they do there.
void RunPendingEvents()
{
    QEventLoop loop;
    QTimer::singleShot(0, &loop, &QEventLoop::quit);
    loop.exec(QEventLoop::DialogExec);
}

}  // namespace

std::string ShownForm::ButtonCaptions() const
{
    std::string out;
    for (const ShownButton& b : buttons) {
        if (!out.empty())
            out += '|';
        out += b.caption;
    }
    return out;
}

const ShownButton* ShownForm::Button(const std::string& captionOrName) const
{
    for (const ShownButton& b : buttons)
        if (b.caption == captionOrName || StripAccelChars(b.caption) == captionOrName || b.name == captionOrName)
            return &b;
    return nullptr;
}

ShownForm DescribeForm(TForm& form)
{
    ShownForm out;
    out.name = form.Name();
    out.caption = form.Caption();
    out.bounds = form.BoundsRect();
    out.clientWidth = form.ClientWidth();
    out.clientHeight = form.ClientHeight();
    Describe(form, out);
    return out;
}

PromptAction ClickButton(const std::string& captionOrName)
{
    return [captionOrName](TForm& form) {
        TButton* b = FindButton(form, [&](const TButton& x) {
            return x.Caption() == captionOrName || StripAccelChars(x.Caption()) == captionOrName ||
                   x.Name() == captionOrName;
        });
        if (b == nullptr)
            throw EInvalidOperation("No button \"" + captionOrName + "\" on the form \"" + form.Caption() + "\"");
        UserClick(*b);
    };
}

PromptAction ClickResult(int modalResult)
{
    return [modalResult](TForm& form) {
        TButton* b = FindButton(form, [&](const TButton& x) { return x.ModalResult() == modalResult; });
        if (b == nullptr)
            throw EInvalidOperation("No button with result " + std::to_string(modalResult) + " on the form \"" +
                                    form.Caption() + "\"");
        UserClick(*b);
    };
}

PromptAction PressEscape()
{
    return [](TForm& form) { GuardedCall([&form] { form.DialogKey(VK_ESCAPE); }); };
}

PromptAction PressEnter()
{
    return [](TForm& form) { GuardedCall([&form] { form.DialogKey(VK_RETURN); }); };
}

PromptAction PressCloseBox()
{
    return [](TForm& form) { GuardedCall([&form] { form.CloseBox(); }); };
}

ScriptedPrompter::ScriptedPrompter() : previous_(SetPrompter(this)) {}

ScriptedPrompter::~ScriptedPrompter()
{
    if (&CurrentPrompter() == this)
        SetPrompter(previous_);
}

ScriptedPrompter& ScriptedPrompter::Answer(PromptAction action)
{
    answers_.push_back(Step{std::move(action), std::nullopt, std::nullopt, false});
    return *this;
}

ScriptedPrompter& ScriptedPrompter::AnswerFile(const std::string& fileName, std::optional<int> filterIndex)
{
    answers_.push_back(Step{nullptr, fileName, filterIndex, true});
    return *this;
}

ScriptedPrompter& ScriptedPrompter::CancelFile()
{
    answers_.push_back(Step{nullptr, std::nullopt, std::nullopt, true});
    return *this;
}

ScriptedPrompter& ScriptedPrompter::OnShown(std::function<void(TForm&)> inspect)
{
    inspect_ = std::move(inspect);
    return *this;
}

int ScriptedPrompter::Unanswered() const
{
    int n = 0;
    for (const ShownForm& s : shown_)
        if (!s.answered)
            ++n;
    for (const ShownFileDialog& d : fileDialogs_)
        if (!d.answered)
            ++n;
    return n;
}

void ScriptedPrompter::RunModal(TForm& form)
{
    const std::size_t index = shown_.size();
    shown_.push_back(DescribeForm(form));
    if (inspect_)
        inspect_(form);
    RunPendingEvents();
    while (form.ModalResult() == mrNone && !answers_.empty()) {
        if (answers_.front().forFile)
            throw EInvalidOperation("The form \"" + form.Caption() + "\" was shown where a file dialog was scripted");
        const PromptAction action = std::move(answers_.front().action);
        answers_.pop_front();
        action(form);
        if (form.ModalResult() == mrNone)
            RunPendingEvents();
    }
    if (form.ModalResult() == mrNone) {
        shown_[index].answered = false;
        form.EndModal(mrCancel);
    }
    shown_[index].result = form.ModalResult();
}

std::optional<FileDialogAnswer> ScriptedPrompter::ChooseFile(const FileDialogRequest& request)
{
    ShownFileDialog shown{request, std::nullopt, StartFilterIndex(request), true};
    if (answers_.empty()) {
        shown.answered = false;
    } else {
        const Step& step = answers_.front();
        if (!step.forFile)
            throw EInvalidOperation("A file dialog was shown where a form was scripted");
        if (step.filterIndex && (*step.filterIndex < 1 || *step.filterIndex > FilterCount(request.filter)))
            throw EInvalidOperation("The file dialog offers no filter " + std::to_string(*step.filterIndex));
        shown.chosen = step.file;
        if (step.file && step.filterIndex)
            shown.filterIndex = *step.filterIndex;
        answers_.pop_front();
    }
    fileDialogs_.push_back(shown);
    if (!shown.chosen)
        return std::nullopt;
    return FileDialogAnswer{*shown.chosen, shown.filterIndex};
}

}  // namespace plat
