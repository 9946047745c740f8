// The table of known faults. Keep it short: a line goes as soon as the mend is on
// the main line and the part passes without it.
#include "tests/walker/FalhasConhecidas.h"

namespace andarilho {

const std::vector<TFalhaConhecida>& FalhasConhecidas()
{
    static const std::vector<TFalhaConhecida> tabela = {
        // The results window.
        {"frmResult", "pcResultado/tsGrafDiario/edtDataGraf", "foco-no-clique",
         "a caixa \"Mês\" do gráfico diário não toma o mês digitado, mas parece uma caixa que toma"},
        // Columns the browse grids do not reach (and the corrections grid by Right).
        {"frmResult", "", "grade-colunas-barra", "colunas das grades de consulta fora do alcance da barra"},
        {"frmResult", "", "grade-colunas-teclas", "colunas das grades fora do alcance de Direita"},
        {"frmMain", "", "grade-colunas-barra", "colunas da grade de candidatas fora do alcance da barra"},
        {"frmMain", "", "grade-colunas-teclas", "colunas da grade de candidatas fora do alcance de Direita"},
        // Found by the walker, not yet mended.
        {"FormConectarBanco", "gbArquivo/edtArquivoNome", "selecao-na-entrada",
         "o nome do arquivo abre sem o texto selecionado: digitar junta ao nome"},
        {"FPrincipal", "(janela)", "corta-controles",
         "no tamanho mínimo, a janela principal corta um rótulo da barra de estado"},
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
