#pragma once
// The focused control of a form: the control that has, or last had, the focus
// on it, kept while the focus is on another form. A control taking the focus
// names itself; a control that types for another one (a grid's in-cell editor)
// names that one, so the form keeps the grid as its focused control while its
// editor has the focus. A form going away refuses, and the control taking the
// focus then drops the focus message.
namespace plat {

class TForm;
class TWinControl;

// None before a control of the form took the focus, or after it was freed.
TWinControl* FormActiveControl(const TForm& form);
// Makes control the form's focused control (the form itself names none);
// false when the form refuses.
bool SetFocusedControl(TForm& form, TWinControl* control);
// While standIn has the focus, its form names target (none: standIn itself).
void SetFocusStandIn(TWinControl* standIn, TWinControl* target);

namespace input {
// control takes the focus: its form names it, or the control it types for;
// false when the form refuses.
bool NoteFocusOnForm(TWinControl* control);
// The form is going away: from now on it refuses.
void FormGoingAway(const TForm* form);
// A window goes away: no form names it any more, nor keeps it as a stand-in.
void ForgetFocusOf(const TWinControl* control);
}  // namespace input

}  // namespace plat
