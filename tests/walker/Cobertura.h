#pragma once
// What the walks of a window reached, against what a person can reach in it: a
// control is reached once it was shown after the window's opening or an action (so
// the checks of its kind looked at it); it is reachable when it and every control
// around it are visible, a page counting as visible when its tab is there to click.
// A control a walk makes visible (a pop-up panel) is reachable from then on. What is
// reachable and never reached names a page, a grid or a box no walk looked at.
#include <map>
#include <set>
#include <string>
#include <vector>

namespace plat {
class TControl;
class TForm;
}  // namespace plat

namespace andarilho {

class TCobertura {
public:
    // The window as it stands now: what it shows is reached, what it holds within
    // reach is reachable.
    void Olha(plat::TForm& form);
    // Whether the control (by its path) of the window was shown in some look.
    bool Alcancado(const std::string& janela, const std::string& caminho) const;
    // The paths reachable in the window and never shown, parents before children,
    // a control under one not reached left out (its page names it).
    std::vector<std::string> Faltam(const std::string& janela) const;
    // The windows looked at.
    std::vector<std::string> Janelas() const;
    // What another record reached and could reach added to this one.
    void Junta(const TCobertura& outra);

private:
    std::map<std::string, std::set<std::string>> alcancados_;
    std::map<std::string, std::vector<std::string>> alcancaveis_;
};

// Whether a person can reach the control: it and every control up to its form are
// visible, a page of a page control counting by its tab.
bool Alcancavel(plat::TControl& controle);

}  // namespace andarilho
