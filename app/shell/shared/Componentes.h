#pragma once
// Building the windows in code: each control is made owned by its form,
// named, placed on its parent at its bounds.
#include <string>

#include "platform/ui/core/Forms.h"
#include "platform/ui/controls/StdCtrls.h"

namespace app {

template <class T>
T* NovoControle(plat::TForm& form, plat::TWinControl& pai, const std::string& nome, const plat::TRect& limites)
{
    auto* controle = new T(&form);
    controle->SetName(nome);
    controle->SetParent(&pai);
    controle->SetBounds(limites.Left, limites.Top, limites.Right - limites.Left, limites.Bottom - limites.Top);
    return controle;
}

// A caption at a point, sized to its text.
plat::TLabel* NovoRotulo(plat::TForm& form, plat::TWinControl& pai, const std::string& texto, int left, int top);

// A push button with its caption and click handler.
plat::TButton* NovoBotao(plat::TForm& form, plat::TWinControl& pai, const std::string& nome, const std::string& texto,
                         const plat::TRect& limites, plat::TNotifyEvent aoClicar);

}  // namespace app
