#include <gtest/gtest.h>

#include "engine/mensagens/LayoutMensagem.h"
#include "engine/mensagens/MensagemTipos.h"

using namespace engine;

TEST(MensagemTipos, ButtonKindsCarryNamesCaptionsAndResults)
{
    struct Caso {
        TBotaoMensagem botao;
        const char* nome;
        const char* portugues;
        const char* espanhol;
        int resultado;
    };
    const Caso casos[] = {
        {bmSim, "Yes", "Sim", "Sí", 6},
        {bmNao, "No", "Não", "No", 7},
        {bmOK, "OK", "OK", "OK", 1},
        {bmCancelar, "Cancel", "Cancelar", "Cancelar", 2},
        {bmAbortar, "Abort", "Abortar", "Abortar", 3},
        {bmRepetir, "Retry", "Tentar Novamente", "Reintento", 4},
        {bmIgnorar, "Ignore", "Ignorar", "Ignorar", 5},
        {bmTodos, "All", "Todos", "Todos", 8},
        {bmNaoParaTodos, "NoToAll", "Não para Todos", "No para Todos", 9},
        {bmSimParaTodos, "YesToAll", "Sim para Todos", "Sí para Todos", 10},
        {bmAjuda, "Help", "Ajuda", "Ayuda", 0},
    };
    for (const auto& c : casos) {
        EXPECT_EQ(NomeBotao(c.botao), c.nome);
        EXPECT_EQ(LegendaBotao(c.botao, "Português"), c.portugues);
        EXPECT_EQ(LegendaBotao(c.botao, "Espanhol"), c.espanhol);
        EXPECT_EQ(LegendaBotao(c.botao, "Inglês"), c.portugues);
        EXPECT_EQ(ResultadoBotao(c.botao), c.resultado);
        EXPECT_EQ(TBotoesMensagem({c.botao}).Bits(), 1u << c.botao);
    }
    EXPECT_EQ(LegendaTipo(tmConfirmacao, "Português"), "Confirmação");
    EXPECT_EQ(LegendaTipo(tmInformacao, "Espanhol"), "Información");
    EXPECT_EQ(LegendaTipo(tmErro, "Espanhol"), "Error");
    EXPECT_EQ(LegendaTipo(tmPersonalizada, "Português"), "");
    EXPECT_EQ(TBotoesMensagem::DeBits(0xFFFF).Quantidade(), 11);
}

TEST(MensagemTipos, DefaultAndCancelButtonsFollowTheSet)
{
    struct Caso {
        TBotoesMensagem botoes;
        TBotaoMensagem padrao;
        TBotaoMensagem cancelar;
    };
    const Caso casos[] = {
        {{bmSim, bmNao}, bmSim, bmNao},
        {{bmOK, bmCancelar}, bmOK, bmCancelar},
        {{bmSim, bmNao, bmCancelar}, bmSim, bmCancelar},
        {{bmOK}, bmOK, bmOK},
        // Esc then names OK, which is not in the set: it presses nothing.
        {{bmAbortar, bmRepetir, bmIgnorar}, bmRepetir, bmOK},
    };
    for (const auto& c : casos) {
        EXPECT_EQ(BotaoPadrao(c.botoes), c.padrao) << c.botoes.Bits();
        EXPECT_EQ(BotaoCancelar(c.botoes), c.cancelar) << c.botoes.Bits();
    }
}

TEST(LayoutMensagem, PlacesIconTextAndButtonsInDialogUnits)
{
    const MetricasMensagem m = CalcularMetricas(6, 13);
    EXPECT_EQ(m.margemHorizontal, 12);
    EXPECT_EQ(m.margemVertical, 13);
    EXPECT_EQ(m.espacoHorizontal, 15);
    EXPECT_EQ(m.espacoVertical, 16);
    EXPECT_EQ(m.larguraBotao, 75);
    EXPECT_EQ(m.alturaBotao, 23);
    EXPECT_EQ(m.espacoBotoes, 6);

    EntradaLayoutMensagem e;
    e.metricas = m;
    e.larguraTexto = 200;
    e.alturaTexto = 26;
    e.temIcone = true;
    e.botoes = {bmNao, bmSim};
    e.larguraBotao = 75;
    const LayoutMensagem l = CalcularLayoutMensagem(e);
    EXPECT_EQ(l.larguraCliente, 200 + 32 + 15 + 2 * 12);
    EXPECT_EQ(l.alturaCliente, 32 + 23 + 16 + 2 * 13);
    EXPECT_EQ(l.icone.left, 12);
    EXPECT_EQ(l.icone.width, 32);
    EXPECT_EQ(l.texto.left, 59);
    EXPECT_EQ(l.texto.top, 13);
    ASSERT_EQ(l.botoes.size(), 2u);
    EXPECT_EQ(l.botoes[0].botao, bmSim);  // the kinds' order, not the caller's
    EXPECT_EQ(l.botoes[0].limites.left, (271 - 156) / 2);
    EXPECT_EQ(l.botoes[0].limites.top, 32 + 13 + 16);
    EXPECT_EQ(l.botoes[1].limites.left, 57 + 75 + 6);

    e.direitaParaEsquerda = true;
    EXPECT_EQ(CalcularLayoutMensagem(e).texto.left, 271 - 59 - 200);

    // Without an icon a wide button row sets the width and the text keeps the margin.
    e.direitaParaEsquerda = false;
    e.temIcone = false;
    e.larguraTexto = 10;
    e.alturaTexto = 13;
    e.botoes = {bmAbortar, bmRepetir, bmIgnorar};
    const LayoutMensagem semIcone = CalcularLayoutMensagem(e);
    EXPECT_EQ(semIcone.larguraCliente, 3 * 75 + 2 * 6 + 24);
    EXPECT_EQ(semIcone.alturaCliente, 13 + 23 + 16 + 26);
    EXPECT_EQ(semIcone.texto.left, 12);
    EXPECT_EQ(semIcone.icone.width, 0);
    EXPECT_EQ(semIcone.botoes[0].limites.left, 12);

    e.botoes = {};
    EXPECT_EQ(CalcularLayoutMensagem(e).larguraCliente, 10 + 24);
}

TEST(LayoutMensagem, MeasuresEachCaptionOncePerProcess)
{
    int medidas = 0;
    const auto medir = [&](const std::string& legenda) {
        ++medidas;
        return static_cast<int>(legenda.size()) * 10;
    };
    const int primeira = LarguraBotoes({bmNaoParaTodos}, "Português", 20, medir);
    const int antes = medidas;
    // Measured again it would be far wider; the cached width stands.
    const int segunda = LarguraBotoes({bmNaoParaTodos}, "Português", 20, [&](const std::string&) {
        ++medidas;
        return 1000;
    });
    EXPECT_EQ(segunda, primeira);
    EXPECT_EQ(medidas, antes);
    EXPECT_GE(primeira, 20);
    // A base width wider than every caption wins.
    EXPECT_EQ(LarguraBotoes({bmNaoParaTodos}, "Português", 5000, medir), 5000);
}
