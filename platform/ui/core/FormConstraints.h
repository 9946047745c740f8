#pragma once
// The smallest size a sizeable form lets the user drag it to, frame included, as
// the class library's size constraints give it; the form's own SetBounds is not held.
namespace plat {

class TForm;

void SetMinimumSize(TForm& form, int minWidth, int minHeight);

}  // namespace plat
