#include "platform/ui/Prompter.h"

#include <QEventLoop>
#include <QPointer>

#include "platform/ui/Forms.h"

namespace plat {

namespace {

// Shows the form as an application-modal window and spins an event loop until
// the form has a modal result.
class WindowPrompter : public Prompter {
public:
    void RunModal(TForm& form) override
    {
        QPointer<QWidget> window = form.Widget();
        QEventLoop loop;
        form.SetModalEndHook([&loop] { loop.quit(); });
        // A window that goes away ends its modal run too.
        QObject::connect(window.data(), &QObject::destroyed, &loop, &QEventLoop::quit);
        window->setWindowModality(Qt::ApplicationModal);
        window->show();
        window->raise();
        window->activateWindow();
        if (form.ModalResult() == mrNone)
            loop.exec(QEventLoop::DialogExec);
        if (!window)
            return;
        form.SetModalEndHook(nullptr);
        window->setWindowModality(Qt::NonModal);
    }
};

Prompter* g_prompter = nullptr;

}  // namespace

Prompter& CurrentPrompter()
{
    static WindowPrompter windowPrompter;
    return g_prompter != nullptr ? *g_prompter : windowPrompter;
}

Prompter* SetPrompter(Prompter* prompter)
{
    Prompter* previous = g_prompter;
    g_prompter = prompter;
    return previous;
}

}  // namespace plat
