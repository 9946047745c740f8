#pragma once
// Which form of the application is active, and watchers told when a form becomes
// active or inactive. On a window system the notice comes from Qt's activation
// changes; offscreen nothing activates by itself, so tests cause the notice
// through the input simulator (FormActivated). When the application loses the
// activation to another program, the last active form is told it is inactive
// and no form is active.
#include <functional>

namespace plat {

class TForm;

using TActivationObserver = std::function<void(TForm* form, bool active)>;

// Returns the id to remove the watcher with.
int AddActivationObserver(TActivationObserver observer);
void RemoveActivationObserver(int id);

// The form that is active now, or none.
TForm* ActiveForm();
bool FormActive(const TForm* form);

namespace input {
// A form became active (the one active before becomes inactive first) or
// inactive; both the window system's notices and the input simulator come here.
void FormActivated(TForm* form, bool active);
// A form goes away: it is no longer the active one, and nobody is told.
void ForgetForm(const TForm* form);
}  // namespace input

}  // namespace plat
