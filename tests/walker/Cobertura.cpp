// Reachable is judged from the control tree alone, never from a list of a window's
// pages: a page control shows one sheet and hides the others, so a sheet counts by
// its tab, and everything else by its own visibility and its parents'.
#include "tests/walker/Cobertura.h"

#include <algorithm>

#include "platform/ui/controls/Notebook.h"
#include "platform/ui/core/Forms.h"
#include "tests/walker/Controles.h"

namespace andarilho {

bool Alcancavel(plat::TControl& controle)
{
    for (plat::TControl* c = &controle; c != nullptr; c = c->Parent()) {
        if (dynamic_cast<plat::TForm*>(c) != nullptr)
            return true;
        if (auto* pagina = dynamic_cast<plat::TTabSheet*>(c); pagina != nullptr && pagina->PageControl() != nullptr) {
            if (!pagina->TabVisible())
                return false;
        } else if (!c->Visible()) {
            return false;
        }
    }
    return true;
}

void TCobertura::Olha(plat::TForm& form)
{
    std::set<std::string>& alcancados = alcancados_[form.Name()];
    std::vector<std::string>& alcancaveis = alcancaveis_[form.Name()];
    for (const TControle& c : Controles(form)) {
        if (Mostrado(*c.controle))
            alcancados.insert(c.caminho);
        if (Alcancavel(*c.controle) && std::find(alcancaveis.begin(), alcancaveis.end(), c.caminho) == alcancaveis.end())
            alcancaveis.push_back(c.caminho);
    }
}

bool TCobertura::Alcancado(const std::string& janela, const std::string& caminho) const
{
    const auto it = alcancados_.find(janela);
    return it != alcancados_.end() && it->second.count(caminho) != 0;
}

std::vector<std::string> TCobertura::Faltam(const std::string& janela) const
{
    std::vector<std::string> faltam;
    const auto it = alcancaveis_.find(janela);
    if (it == alcancaveis_.end())
        return faltam;
    for (const std::string& caminho : it->second) {
        if (Alcancado(janela, caminho))
            continue;
        const bool sobOutro = std::any_of(faltam.begin(), faltam.end(), [&](const std::string& pai) {
            return caminho.rfind(pai + "/", 0) == 0;
        });
        if (!sobOutro)
            faltam.push_back(caminho);
    }
    return faltam;
}

std::vector<std::string> TCobertura::Janelas() const
{
    std::vector<std::string> janelas;
    for (const auto& [janela, _] : alcancaveis_)
        janelas.push_back(janela);
    return janelas;
}

void TCobertura::Junta(const TCobertura& outra)
{
    for (const auto& [janela, caminhos] : outra.alcancados_)
        alcancados_[janela].insert(caminhos.begin(), caminhos.end());
    for (const auto& [janela, caminhos] : outra.alcancaveis_) {
        std::vector<std::string>& alcancaveis = alcancaveis_[janela];
        for (const std::string& caminho : caminhos)
            if (std::find(alcancaveis.begin(), alcancaveis.end(), caminho) == alcancaveis.end())
                alcancaveis.push_back(caminho);
    }
}

}  // namespace andarilho
