#include "engine/mensagens/LayoutMensagem.h"

#include <algorithm>
#include <array>

#include "platform/rtl/text/SysUtils.h"

namespace engine {

namespace {
// Widths of the button captions, 0 until first measured; they never change while
// the program runs, whatever the language of later dialogs.
std::array<int, QuantidadeBotoesMensagem> larguraLegendas{};
}  // namespace

MetricasMensagem CalcularMetricas(int larguraMedia, int altura)
{
    MetricasMensagem m;
    m.margemHorizontal = plat::MulDiv(8, larguraMedia, 4);
    m.margemVertical = plat::MulDiv(8, altura, 8);
    m.espacoHorizontal = plat::MulDiv(10, larguraMedia, 4);
    m.espacoVertical = plat::MulDiv(10, altura, 8);
    m.larguraBotao = plat::MulDiv(50, larguraMedia, 4);
    m.alturaBotao = plat::MulDiv(14, altura, 8);
    m.espacoBotoes = plat::MulDiv(4, larguraMedia, 4);
    return m;
}

int LarguraBotoes(TBotoesMensagem botoes, const std::string& idioma, int larguraBase,
                  const std::function<int(const std::string& legenda)>& medir)
{
    int largura = larguraBase;
    for (int i = 0; i < QuantidadeBotoesMensagem; ++i) {
        const auto botao = static_cast<TBotaoMensagem>(i);
        if (!botoes.Contem(botao))
            continue;
        int& cache = larguraLegendas[static_cast<std::size_t>(i)];
        if (cache == 0)
            cache = medir(LegendaBotao(botao, idioma)) + 8;
        largura = std::max(largura, cache);
    }
    return largura;
}

LayoutMensagem CalcularLayoutMensagem(const EntradaLayoutMensagem& e)
{
    const MetricasMensagem& m = e.metricas;
    LayoutMensagem layout;

    int larguraIconeTexto = e.larguraTexto;
    int alturaIconeTexto = e.alturaTexto;
    if (e.temIcone) {
        larguraIconeTexto += TamanhoIconeMensagem + m.espacoHorizontal;
        alturaIconeTexto = std::max(alturaIconeTexto, TamanhoIconeMensagem);
    }
    const int n = e.botoes.Quantidade();
    const int larguraGrupo = n == 0 ? 0 : n * e.larguraBotao + (n - 1) * m.espacoBotoes;

    layout.larguraCliente = std::max(larguraIconeTexto, larguraGrupo) + 2 * m.margemHorizontal;
    layout.alturaCliente = alturaIconeTexto + m.alturaBotao + m.espacoVertical + 2 * m.margemVertical;

    if (e.temIcone)
        layout.icone = {m.margemHorizontal, m.margemVertical, TamanhoIconeMensagem, TamanhoIconeMensagem};

    int esquerdaTexto = larguraIconeTexto - e.larguraTexto + m.margemHorizontal;
    if (e.direitaParaEsquerda)
        esquerdaTexto = layout.larguraCliente - esquerdaTexto - e.larguraTexto;
    layout.texto = {esquerdaTexto, m.margemVertical, e.larguraTexto, e.alturaTexto};

    int x = (layout.larguraCliente - larguraGrupo) / 2;
    const int y = alturaIconeTexto + m.margemVertical + m.espacoVertical;
    for (int i = 0; i < QuantidadeBotoesMensagem; ++i) {
        const auto botao = static_cast<TBotaoMensagem>(i);
        if (!e.botoes.Contem(botao))
            continue;
        layout.botoes.push_back({botao, {x, y, e.larguraBotao, m.alturaBotao}});
        x += e.larguraBotao + m.espacoBotoes;
    }
    return layout;
}

}  // namespace engine
