#include "app/shell/shared/Componentes.h"

#include <utility>

namespace app {

plat::TLabel* NovoRotulo(plat::TForm& form, plat::TWinControl& pai, const std::string& texto, int left, int top)
{
    auto* rotulo = new plat::TLabel(&form);
    rotulo->SetParent(&pai);
    rotulo->SetLeft(left);
    rotulo->SetTop(top);
    rotulo->SetCaption(texto);
    return rotulo;
}

plat::TButton* NovoBotao(plat::TForm& form, plat::TWinControl& pai, const std::string& nome, const std::string& texto,
                         const plat::TRect& limites, plat::TNotifyEvent aoClicar)
{
    auto* botao = NovoControle<plat::TButton>(form, pai, nome, limites);
    botao->SetCaption(texto);
    botao->OnClick = std::move(aoClicar);
    return botao;
}

}  // namespace app
