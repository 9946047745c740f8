#pragma once
// Small helpers the windows share: the warning box, and combo boxes whose items
// carry an integer (a code) as their object.
#include <string>

namespace plat {
class TComboBox;
}

namespace engine {

// The platform's message box with an exclamation icon and only OK.
void MostrarAviso(const std::string& mensagem, const std::string& titulo);

// The integer of the selected item, or -2147483648 when none is selected.
int ObterObjetoSelecionado(const plat::TComboBox& combo);
// Selects the first item carrying valor (none when no item does) and then fires
// the combo box's OnChange, whether or not the selection changed.
void SelecionarPorObjeto(plat::TComboBox& combo, int valor);

}  // namespace engine
