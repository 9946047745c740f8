#include <gtest/gtest.h>

#include <QString>

#include <string>
#include <vector>

#include "engine/mensagens/LayoutMensagem.h"
#include "engine/mensagens/MensagemDlgs.h"
#include "platform/rtl/Exceptions.h"
#include "platform/ui/graphics/Canvas.h"
#include "platform/ui/graphics/Picture.h"
#include "platform/ui/core/application/Screen.h"
#include "platform/ui/controls/StdCtrls.h"
#include "platform/ui/dialogs/MessageBox.h"
#include "tests/platform/ui/UiTestSupport.h"

namespace engine {
namespace {

using plat::ClickButton;
using plat::PressCloseBox;
using plat::PressEnter;
using plat::PressEscape;

class MensagemDlgsTest : public plat::test::UiTest {};

std::string Padrao(const plat::ShownForm& f)
{
    for (const auto& b : f.buttons)
        if (b.isDefault)
            return b.caption;
    return "-";
}

std::string Cancelar(const plat::ShownForm& f)
{
    for (const auto& b : f.buttons)
        if (b.isCancel)
            return b.caption;
    return "-";
}

TEST_F(MensagemDlgsTest, EachTypeAndButtonSetShowsItsCaptionIconButtonsAndAnswers)
{
    struct Caso {
        TTipoMensagem tipo;
        TBotoesMensagem botoes;
        std::vector<plat::PromptAction> respostas;
        const char* legenda;
        int icone;
        const char* botoesVistos;
        const char* padrao;
        const char* cancelar;
        int resultado;
    };
    const Caso casos[] = {
        {tmConfirmacao, {bmSim, bmNao}, {ClickButton("Sim")}, "Confirmação", plat::IDI_QUESTION, "Sim|Não", "Sim",
         "Não", 6},
        {tmConfirmacao, {bmSim, bmNao}, {PressEscape()}, "Confirmação", plat::IDI_QUESTION, "Sim|Não", "Sim", "Não", 7},
        {tmAviso, {bmOK}, {PressEnter()}, "Aviso", plat::IDI_EXCLAMATION, "OK", "OK", "OK", 1},
        {tmErro, {bmCancelar, bmOK}, {PressEscape()}, "Erro", plat::IDI_HAND, "OK|Cancelar", "OK", "Cancelar", 2},
        {tmErro, {bmOK, bmCancelar}, {PressEnter()}, "Erro", plat::IDI_HAND, "OK|Cancelar", "OK", "Cancelar", 1},
        // Esc finds no cancel button and does nothing; the dialog waits for a button.
        {tmInformacao, {bmAbortar, bmRepetir, bmIgnorar}, {PressEscape(), ClickButton("Ignorar")}, "Informação",
         plat::IDI_ASTERISK, "Abortar|Tentar Novamente|Ignorar", "Tentar Novamente", "-", 5},
        {tmInformacao, {bmAbortar, bmRepetir, bmIgnorar}, {PressEnter()}, "Informação", plat::IDI_ASTERISK,
         "Abortar|Tentar Novamente|Ignorar", "Tentar Novamente", "-", 4},
        {tmAviso, {bmSim, bmNao, bmCancelar}, {PressCloseBox()}, "Aviso", plat::IDI_EXCLAMATION, "Sim|Não|Cancelar",
         "Sim", "Cancelar", 2},
        // Help does not close the dialog.
        {tmPersonalizada, TBotoesMensagem::DeBits(0x7FF), {ClickButton("Ajuda"), ClickButton("Não para Todos")},
         "Torvane", 0,
         "Sim|Não|OK|Cancelar|Abortar|Tentar Novamente|Ignorar|Todos|Não para Todos|Sim para Todos|Ajuda", "OK",
         "Cancelar", 9},
        {tmAviso, {bmTodos, bmSimParaTodos}, {ClickButton("Sim para Todos")}, "Aviso", plat::IDI_EXCLAMATION,
         "Todos|Sim para Todos", "-", "-", 10},
    };
    for (const auto& c : casos) {
        plat::ScriptedPrompter prompter;
        for (const auto& r : c.respostas)
            prompter.Answer(r);
        EXPECT_EQ(MensagemDlg("x", c.tipo, c.botoes, 0), c.resultado) << c.botoesVistos;
        ASSERT_EQ(prompter.Shown().size(), 1u);
        const plat::ShownForm& f = prompter.Last();
        EXPECT_EQ(f.caption, c.legenda);
        EXPECT_EQ(f.iconId, c.icone);
        EXPECT_EQ(f.hasImage, c.icone != 0);
        EXPECT_EQ(f.Text(), "x");
        EXPECT_EQ(f.ButtonCaptions(), c.botoesVistos);
        EXPECT_EQ(Padrao(f), c.padrao) << c.botoesVistos;
        EXPECT_EQ(Cancelar(f), c.cancelar) << c.botoesVistos;
        EXPECT_TRUE(f.answered);
        EXPECT_EQ(prompter.PendingAnswers(), 0);
    }
}

TEST_F(MensagemDlgsTest, ButtonsCarryTheirKindsNamesAndResults)
{
    prompter.Answer(ClickButton("Retry"));
    EXPECT_EQ(MensagemDlg2("x", tmErro, {bmAbortar, bmRepetir, bmIgnorar, bmAjuda}, 12), 4);
    const plat::ShownForm& f = prompter.Last();
    ASSERT_EQ(f.buttons.size(), 4u);
    const char* nomes[] = {"Abort", "Retry", "Ignore", "Help"};
    const int resultados[] = {3, 4, 5, 0};
    for (std::size_t i = 0; i < 4; ++i) {
        EXPECT_EQ(f.buttons[i].name, nomes[i]);
        EXPECT_EQ(f.buttons[i].modalResult, resultados[i]);
    }
}

TEST_F(MensagemDlgsTest, MostraMensagemUsesTheTitleNoIconAndOnlyOk)
{
    plat::Application().SetTitle("TORVANE");
    prompter.Answer(PressEscape());  // OK is the cancel button too
    MostraMensagem("Cálculo concluído & gravado");
    const plat::ShownForm& f = prompter.Last();
    EXPECT_EQ(f.caption, "TORVANE");
    EXPECT_FALSE(f.hasImage);
    EXPECT_EQ(f.ButtonCaptions(), "OK");
    EXPECT_EQ(f.result, 1);
    EXPECT_EQ(f.Text(), "Cálculo concluído & gravado");
}

TEST_F(MensagemDlgsTest, LongTextWrapsAtHalfTheScreenAndTheDialogIsLaidOutAroundIt)
{
    std::string longo;
    for (int i = 0; i < 60; ++i)
        longo += "precipitação ";
    plat::TRect texto{};
    int larguraLegenda = 0;
    MetricasMensagem m;
    prompter.OnShown([&](plat::TForm& form) {
        const auto* rotulo = dynamic_cast<plat::TLabel*>(form.FindComponent("Message"));
        ASSERT_NE(rotulo, nullptr);
        EXPECT_TRUE(rotulo->WordWrap());
        texto = rotulo->BoundsRect();
        larguraLegenda = form.Canvas().TextWidth("Tentar Novamente");
        const plat::TSize letras = form.Canvas().TextExtent("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz");
        m = CalcularMetricas(letras.cx / 52, letras.cy);
    });
    prompter.Answer(ClickButton("Sim"));
    EXPECT_EQ(MensagemDlg(longo, tmConfirmacao, {bmSim, bmNao, bmRepetir}, 0), 6);
    const plat::ShownForm& f = prompter.Last();

    EXPECT_LE(texto.Width(), 1024 / 2);
    EXPECT_GT(texto.Width(), 1024 / 2 - 120);
    EXPECT_GT(texto.Height(), 3 * m.margemVertical);  // several lines
    // Icon, spacing and text between the margins; the buttons below them.
    EXPECT_EQ(texto.Left, m.margemHorizontal + 32 + m.espacoHorizontal);
    EXPECT_EQ(texto.Top, m.margemVertical);
    EXPECT_EQ(f.clientWidth, texto.Right + m.margemHorizontal);
    EXPECT_EQ(f.buttons[0].bounds.Top, texto.Bottom + m.espacoVertical);
    EXPECT_EQ(f.clientHeight, f.buttons[0].bounds.Bottom + m.margemVertical);

    // Every button as wide as the widest caption needs, the row centred.
    for (const auto& b : f.buttons) {
        EXPECT_EQ(b.bounds.Width(), f.buttons[0].bounds.Width());
        EXPECT_GE(b.bounds.Width(), larguraLegenda + 8);
        EXPECT_EQ(b.bounds.Top, f.buttons[0].bounds.Top);
        EXPECT_EQ(b.bounds.Height(), m.alturaBotao);
    }
    const int grupo = f.buttons.back().bounds.Right - f.buttons.front().bounds.Left;
    EXPECT_EQ(f.buttons.front().bounds.Left, (f.clientWidth - grupo) / 2);
    EXPECT_EQ(f.buttons[1].bounds.Left, f.buttons[0].bounds.Right + m.espacoBotoes);

    // Centred on the screen.
    EXPECT_EQ(f.bounds.Left, 1024 / 2 - f.bounds.Width() / 2);
    EXPECT_EQ(f.bounds.Top, 768 / 2 - f.bounds.Height() / 2);
}

// A value pasted into a message can be a word of thousands of characters or run to
// thousands of lines: the window, the system's and the platform's alike, stays on
// the screen with its buttons, the text ends with an ellipsis where it was cut,
// and an ordinary text is shown as it was.
TEST_F(MensagemDlgsTest, AMessageWithAHugeValueStaysOnTheScreenWithItsButtonsAndEndsInAnEllipsis)
{
    const std::string palavra(10000, 'W');
    std::string linhas;
    for (int i = 0; i < 2000; ++i)
        linhas += "linha " + std::to_string(i) + "\n";
    std::string palavras;
    while (palavras.size() < 10000)
        palavras += "precipitação ";
    std::string longoAcentuado;
    for (int i = 0; i < 4000; ++i)
        longoAcentuado += "ç";
    const struct {
        const char* nome;
        std::string texto;
        bool cortado;
    } casos[] = {
        {"a 10,000-character value", "O valor \"" + palavra + "\" não é válido.", true},
        {"2,000 lines", linhas, true},
        {"10,000 characters of words", palavras, true},
        {"a long accented word", "Arquivo " + longoAcentuado, true},
        {"an ordinary text", "Não foi possível gravar o arquivo \"serie.txt\".", false},
    };
    const auto mostra = [&](const std::string& texto, bool doSistema) {
        prompter.Answer(ClickButton("OK"));
        if (doSistema)
            MensagemDlg(texto, tmErro, {bmOK}, 0);
        else
            plat::MessageBox(texto, "Torvane", plat::MB_OK | plat::MB_ICONSTOP);
        return prompter.Last();
    };
    for (const auto& c : casos)
        for (const bool doSistema : {true, false}) {
            SCOPED_TRACE(std::string(c.nome) + (doSistema ? " (MensagemDlg)" : " (MessageBox)"));
            const plat::ShownForm f = mostra(c.texto, doSistema);
            EXPECT_GE(f.bounds.Left, 0);
            EXPECT_GE(f.bounds.Top, 0);
            EXPECT_LE(f.bounds.Right, 1024);
            EXPECT_LE(f.bounds.Bottom, 768);
            ASSERT_FALSE(f.buttons.empty());
            for (const auto& b : f.buttons) {
                EXPECT_LE(b.bounds.Right, f.clientWidth);
                EXPECT_LE(b.bounds.Bottom, f.clientHeight);
            }
            const std::string visto = f.Text();
            if (c.cortado) {
                EXPECT_NE(visto.find("\xE2\x80\xA6"), std::string::npos) << visto.substr(0, 200);
                EXPECT_LT(visto.size(), c.texto.size());
                EXPECT_EQ(visto.substr(0, 8), c.texto.substr(0, 8));
                // A cut never splits a character: the text is still valid UTF-8.
                EXPECT_TRUE(QString::fromStdString(visto).toStdString() == visto);
            } else {
                EXPECT_EQ(visto, c.texto);
            }
        }
}

TEST_F(MensagemDlgsTest, PositionGivenByTheCallerAndSpanishCaptions)
{
    prompter.Answer(PressEnter());
    EXPECT_EQ(MensagemDlgPosAjuda("x", tmAviso, {bmOK}, "Português", "", 10, -1, 0), 1);
    EXPECT_EQ(prompter.Last().bounds.Left, 10);
    EXPECT_EQ(prompter.Last().bounds.Top, 768 / 2 - prompter.Last().bounds.Height() / 2);

    const auto form = CriarDialogoMensagem("x", tmConfirmacao, {bmSim, bmNao, bmAjuda}, "Espanhol");
    EXPECT_EQ(form->Caption(), "Confirmación");
    const auto* sim = dynamic_cast<plat::TButton*>(form->FindComponent("Yes"));
    ASSERT_NE(sim, nullptr);
    EXPECT_EQ(sim->Caption(), "Sí");
    EXPECT_EQ(dynamic_cast<plat::TButton*>(form->FindComponent("Help"))->Caption(), "Ayuda");
    EXPECT_EQ(form->Owner(), &plat::Application());
}

TEST_F(MensagemDlgsTest, AnExceptionInAClickHandlerIsShownAndTheDialogGoesOn)
{
    prompter.OnShown([](plat::TForm& form) {
        if (auto* ajuda = dynamic_cast<plat::TButton*>(form.FindComponent("Help")))
            ajuda->OnClick = [](plat::TObject*) { throw plat::EConvertError("'abc' não é um número válido"); };
    });
    prompter.Answer(ClickButton("Ajuda")).Answer(ClickButton("OK")).Answer(ClickButton("Não"));
    EXPECT_EQ(MensagemDlg("Gravar?", tmConfirmacao, {bmSim, bmNao, bmAjuda}, 0), 7);
    ASSERT_EQ(prompter.Shown().size(), 2u);
    EXPECT_EQ(prompter.Shown()[1].caption, "Torvane");
    EXPECT_EQ(prompter.Shown()[1].Text(), "'abc' não é um número válido");
    EXPECT_EQ(prompter.Shown()[0].result, 7);
    EXPECT_EQ(prompter.Unanswered(), 0);
}

}  // namespace
}  // namespace engine
