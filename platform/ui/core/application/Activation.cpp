// The active form is kept here, not asked of Qt: offscreen Qt activates no
// window, and the tests must see the same notices a window system gives. An
// application-wide event filter turns Qt's activation changes of top-level
// widgets into the same notice once the first watcher is added.
#include "platform/ui/core/application/Activation.h"

#include <QApplication>
#include <QEvent>
#include <QWidget>
#include <map>

#include "platform/ui/core/application/Application.h"
#include "platform/ui/core/Forms.h"

namespace plat {

namespace {

struct ActivationState {
    std::map<int, TActivationObserver> observers;
    int nextId = 1;
    TForm* active = nullptr;
};

ActivationState& State()
{
    static ActivationState state;
    return state;
}

void Tell(TForm* form, bool active)
{
    ActivationState& s = State();
    int last = 0;
    for (;;) {
        const auto next = s.observers.upper_bound(last);
        if (next == s.observers.end())
            return;
        last = next->first;
        const TActivationObserver observer = next->second;
        observer(form, active);
    }
}

class ActivationFilter : public QObject {
public:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::ActivationChange) {
            auto* widget = qobject_cast<QWidget*>(watched);
            if (widget != nullptr && widget->isWindow())
                if (auto* form = dynamic_cast<TForm*>(ControlOfWidget(widget)))
                    input::FormActivated(form, widget->isActiveWindow());
        }
        return false;
    }
};

void InstallFilter()
{
    static ActivationFilter* filter = nullptr;
    if (filter != nullptr || qApp == nullptr)
        return;
    filter = new ActivationFilter();
    filter->setParent(qApp);
    qApp->installEventFilter(filter);
    // A window the window system activated before anyone asked is active now.
    if (QWidget* window = QApplication::activeWindow(); window != nullptr && State().active == nullptr)
        if (auto* form = dynamic_cast<TForm*>(ControlOfWidget(window)))
            State().active = form;
}

}  // namespace

int AddActivationObserver(TActivationObserver observer)
{
    Application();
    InstallFilter();
    ActivationState& s = State();
    const int id = s.nextId++;
    s.observers.emplace(id, std::move(observer));
    return id;
}

void RemoveActivationObserver(int id) { State().observers.erase(id); }

TForm* ActiveForm()
{
    InstallFilter();
    return State().active;
}

bool FormActive(const TForm* form) { return form != nullptr && ActiveForm() == form; }

namespace input {

void FormActivated(TForm* form, bool active)
{
    ActivationState& s = State();
    if (active) {
        if (s.active == form)
            return;
        if (TForm* previous = s.active) {
            s.active = nullptr;
            Tell(previous, false);
        }
        s.active = form;
        Tell(form, true);
        return;
    }
    if (s.active != form)
        return;
    s.active = nullptr;
    Tell(form, false);
}

void ForgetForm(const TForm* form)
{
    if (State().active == form)
        State().active = nullptr;
}

}  // namespace input

}  // namespace plat
