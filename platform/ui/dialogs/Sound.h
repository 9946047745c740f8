#pragma once
// The platform's warning sound, for input a control refuses.
namespace plat {

void MessageBeep();

}  // namespace plat
