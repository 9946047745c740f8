#pragma once
// The three states of a check box.
namespace plat {

enum TCheckBoxState { cbUnchecked = 0, cbChecked = 1, cbGrayed = 2 };

}  // namespace plat
