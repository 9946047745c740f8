// The table of known faults. Keep it short: a line goes as soon as the mend is on
// the main line and the part passes without it.
#include "tests/walker/FalhasConhecidas.h"

namespace andarilho {

const std::vector<TFalhaConhecida>& FalhasConhecidas()
{
    static const std::vector<TFalhaConhecida> tabela = {
        // The results window.
        {"frmResult", "pcResultado/tsGrafDiario/edtDataGraf", "foco-no-clique",
         "depois de Tab, Esc, o painel \"Relatório...\", um clique no fundo e a troca para a página do "
         "gráfico diário, o clique na caixa \"Mês\" deixa o foco noutro controle"},
        {"frmResult", "pnlRelat2", "popup-clique-fora",
         "o painel \"Relatório...\" fica aberto depois de um clique num rótulo da legenda: o clique num "
         "rótulo não chega a quem fecha o painel num clique fora"},
    };
    return tabela;
}

const TFalhaConhecida* Conhecida(const std::string& janela, const std::string& controle,
                                 const std::string& verificacao)
{
    for (const TFalhaConhecida& f : FalhasConhecidas())
        if (janela == f.janela && verificacao == f.verificacao && controle.rfind(f.controle, 0) == 0)
            return &f;
    return nullptr;
}

}  // namespace andarilho
