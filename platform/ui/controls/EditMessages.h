#pragma once
// What an edit control tells its parent: the command message with the
// notification code in the high word of WParam and the control in LParam.
namespace plat {

enum : unsigned { WM_COMMAND = 0x0111 };
enum : unsigned { EN_CHANGE = 0x0300 };

}  // namespace plat
