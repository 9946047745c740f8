#include "engine/principal/UntTorvane.h"

#include <limits>

#include "platform/ui/dialogs/MessageBox.h"
#include "platform/ui/controls/StdCtrls.h"

namespace engine {

void MostrarAviso(const std::string& mensagem, const std::string& titulo)
{
    plat::MessageBox(mensagem, titulo, plat::MB_OK | plat::MB_ICONEXCLAMATION);
}

int ObterObjetoSelecionado(const plat::TComboBox& combo)
{
    const int indice = combo.ItemIndex();
    if (indice < 0)
        return std::numeric_limits<int>::min();
    return static_cast<int>(combo.Items().Objects(indice));
}

void SelecionarPorObjeto(plat::TComboBox& combo, int valor)
{
    combo.SetItemIndex(combo.Items().IndexOfObject(valor));
    if (combo.OnChange)
        combo.OnChange(&combo);
}

}  // namespace engine
