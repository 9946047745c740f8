// Every message a window shows on the road's refusals, in a table of cases by
// window: each case drives the window as the analyst does into a refusal, and the
// texts the scripted prompter was shown must be Portuguese, with none of the
// platform's English (its own or the system's reasons) and no component's name.
// The class library's own texts that the program keeps as they stand (the grid
// menu's items) are not messages and are not read here.
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "app/analysis/daily/Diario.h"
#include "app/analysis/results/Result.h"
#include "app/analysis/setup/Main.h"
#include "app/analysis/stationchart/GrafEstacao.h"
#include "app/shell/connection/FrmConectarBanco.h"
#include "app/shell/mainwindow/Principal.h"
#include "grid/db/core/CustomDBGrid.h"
#include "platform/data/controls/DBEdit.h"
#include "platform/ui/controls/CheckBox.h"
#include "platform/ui/controls/Edit.h"
#include "platform/ui/controls/Menus.h"
#include "platform/ui/controls/Notebook.h"
#include "platform/ui/controls/Panel.h"
#include "platform/ui/controls/SpeedButton.h"
#include "platform/ui/controls/SpinEdit.h"
#include "platform/ui/controls/StdCtrls.h"
#include "platform/ui/controls/ToolButton.h"
#include "platform/ui/core/Forms.h"
#include "tests/app/TextosLegiveis.h"
#include "tests/endtoend/Estrada.h"

namespace endtoend {
namespace {

using testsupport::PareceIngles;
using testsupport::TemNomeInterno;

TEST(MensagensDetector, TellsEnglishAndInternalNamesFromThePortugueseMessages)
{
    EXPECT_TRUE(PareceIngles("Could not convert variant of type (String) into type (Double)"));
    EXPECT_TRUE(PareceIngles("Não foi possível criar o arquivo \"/x/y.txt\". No such file or directory"));
    EXPECT_TRUE(PareceIngles("Não foi possível abrir o banco de dados \"a.mdb\": file is not a database"));
    EXPECT_FALSE(PareceIngles("Não foi possível criar o arquivo \"/x/y.txt\". Arquivo ou pasta inexistente."));
    EXPECT_FALSE(PareceIngles("O valor do dia 05 (\"0,6,5\") não é um número."));
    EXPECT_TRUE(TemNomeInterno("adoqApoios: registro não encontrado"));
    EXPECT_TRUE(TemNomeInterno("file is not a database [SELECT count(*) FROM sqlite_master]"));
    EXPECT_FALSE(TemNomeInterno("Estação já selecionada."));
}

class MensagensTest : public EstradaTest {
protected:
    struct Caso {
        const char* janela;
        const char* recusa;
        std::function<void()> acao;
    };

    // Each case shows at least one message, and every one it shows is Portuguese.
    void Confere(const std::vector<Caso>& casos)
    {
        for (const Caso& c : casos) {
            SCOPED_TRACE(std::string(c.janela) + ": " + c.recusa);
            Mensagens();
            c.acao();
            const std::vector<std::string> textos = Mensagens();
            EXPECT_FALSE(textos.empty()) << "the refusal shows a message";
            for (const std::string& t : textos) {
                EXPECT_FALSE(PareceIngles(t)) << t;
                EXPECT_FALSE(TemNomeInterno(t)) << t;
            }
            ++conferidos_;
        }
    }

    // A path in a folder that does not exist.
    std::string SemPasta(const std::string& nome) const { return (saida_ / "nao-existe" / nome).string(); }

    int conferidos_ = 0;
};

TEST_F(MensagensTest, EveryRefusalOfEveryWindowIsSaidInPortuguese)
{
    const fs::path pastaAnterior = fs::current_path();
    fs::current_path(saida_);
    Inicia();
    ASSERT_FALSE(HasFatalFailure());
    app::TFPrincipal& p = *principal_;
    const fs::path lixo = saida_ / "lixo.mdb";
    std::ofstream(lixo) << "isto não é um banco";

    // The main window and its connection dialog.
    const auto conectaA = [&](const fs::path& arquivo) {
        prompter.Answer([&, arquivo](plat::TForm& f) {
            auto* d = dynamic_cast<app::TFormConectarBanco*>(&f);
            ASSERT_NE(d, nullptr) << f.Caption();
            maos.Digita(*d->edtArquivoNome, arquivo.string());
            maos.Clica(*d->btnOk);
        });
        prompter.Answer(plat::ClickButton("OK"));
        maos.Menu(*p.MainMenu1, {SemAtalho(p.mnuBancoDados->Caption()), SemAtalho(p.Conectar2->Caption())});
    };
    const auto buscaNaTabela = [&](const std::string& texto) {
        maos.Clica(*p.btTabela);
        prompter.Answer(plat::ClickButton("OK"));
        maos.Digita(*p.EBusca, texto);
        maos.Tecla(*p.EBusca, plat::VK_RETURN);
        maos.Clica(*p.btMapa);
    };
    Confere({
        {"conexão", "um arquivo que não é banco de dados", [&] { conectaA(lixo); }},
        {"conexão", "um arquivo que não existe", [&] { conectaA(SemPasta("Hidro.mdb")); }},
        {"principal", "um código que não é número", [&] { buscaNaTabela("abc"); }},
        {"principal", "um código que nenhuma estação tem", [&] { buscaNaTabela("999999"); }},
        {"principal", "nenhuma entidade marcada",
         [&] {
             prompter.Answer(plat::ClickButton("OK"));
             for (int i = 1; i <= 9; ++i)
                 if (p.CheckBox[i]->Checked())
                     maos.Clica(*p.CheckBox[i]);
         }},
    });
    ASSERT_FALSE(HasFatalFailure());

    Conecta();
    ASSERT_FALSE(HasFatalFailure());
    EscolheEstacao("194802");
    ASSERT_FALSE(HasFatalFailure());
    BuscaPorRaio(150);
    ASSERT_FALSE(HasFatalFailure());
    const int anoFim = p.AnoFim->Value();
    Confere({{"principal", "um ano que o período não comporta", [&] {
                  maos.Digita(*p.AnoFim, "99999");
                  prompter.Answer(plat::ClickButton("OK"));
                  maos.Clica(*p.btnCalcular);
                  maos.Digita(*p.AnoFim, std::to_string(anoFim));
              }}});

    bool analisou = false;
    AbreAnalise([&](app::TfrmMain& j) {
        analisou = true;
        Confere({
            {"ajuste", "calcular sem estação de apoio", [&] {
                 prompter.Answer(plat::ClickButton("OK"));
                 maos.Clica(*j.btnCalcular);
             }},
        });
        maos.Clica(*j.btnAddCorrel);
        maos.Digita(*j.SpinEdit1, "9");
        const std::string g1 = j.G1->Text();
        Confere({
            {"ajuste", "um parâmetro fora do intervalo", [&] {
                 maos.Digita(*j.G1, "2,5");
                 prompter.Answer(plat::ClickButton("OK"));
                 maos.Clica(*j.btnCalcular);
                 maos.Digita(*j.G1, g1);
             }},
            {"gráfico das estações", "uma data fora do período", [&] {
                 prompter.Answer([&](plat::TForm& f) {
                     auto& g = dynamic_cast<app::TfrmGrafEstacoes&>(f);
                     g.pcChuvas->UserSelectTab(g.tsTabela);
                     maos.Digita(*g.AnoLoc, "1900");
                     prompter.Answer(plat::ClickButton("OK"));
                     maos.Clica(*g.btnLocalizar);
                     maos.Clica(*g.btnFechar);
                 });
                 maos.Clica(*j.btnGrafEstacao);
             }},
        });

        // The results window and the windows it opens.
        prompter.Answer([&](plat::TForm& f) {
            auto& r = dynamic_cast<app::TfrmResult&>(f);
            const std::string semCorrecao =
                Sql("SELECT Data FROM Resultado WHERE A2 IS NULL OR A2 NOT IN ('*', 'd') ORDER BY Data LIMIT 1");
            const std::string corrigido = Sql("SELECT Data FROM Resultado WHERE A2 = '*' ORDER BY Data LIMIT 1");
            const auto exportaTexto = [&](const std::string& arquivo) {
                maos.Aba(*r.pcResultado, 0);
                prompter.AnswerFile(arquivo);
                prompter.Answer(plat::ClickButton("OK"));
                maos.ClicaDireito(*r.dbgResultado, 60, 40);
                ASSERT_TRUE(maos.EntradaDoPopup("Salvar Resultados em Arquivo Texto (*.TXT)"));
            };
            const auto exportaAccess = [&](const std::string& arquivo) {
                prompter.AnswerFile(arquivo);
                prompter.Answer(plat::ClickButton("OK"));
                maos.Clica(*r.btnExportar);
            };
            Confere({
                {"resultados", "compatibilizar um mês sem correção", [&] {
                     VaiParaData(r, semCorrecao);
                     maos.Aba(*r.pcResultado, 2);
                     prompter.Answer(plat::ClickButton("OK"));
                     maos.Clica(*r.btnAlterarDadosDiarios);
                 }},
                {"dados diários", "um valor que não é número", [&] {
                     VaiParaData(r, corrigido);
                     maos.Aba(*r.pcResultado, 2);
                     prompter.Answer([&](plat::TForm& f) {
                         auto& d = dynamic_cast<app::TfrmDiario&>(f);
                         maos.Digita(*d.DBEditDia(5), "0,6,5");
                         prompter.Answer(plat::ClickButton("OK"));
                         maos.Clica(*d.btnRecalcular);
                         maos.Clica(*d.btnCancelar);
                     });
                     maos.Clica(*r.btnAlterarDadosDiarios);
                 }},
                {"relatório diário", "nenhum mês escolhido", [&] {
                     maos.Aba(*r.pcResultado, 2);
                     maos.Clica(*r.btnRelatorio);
                     prompter.Answer([&](plat::TForm& f) {
                         prompter.Answer(plat::ClickButton("OK"));
                         maos.Clica(*dynamic_cast<plat::TControl*>(f.FindComponent("btnRelatResult")));
                         f.EndModal(plat::mrCancel);
                     });
                     maos.Clica(*r.pnlButton1);
                 }},
                {"resultados", "texto numa pasta que não existe", [&] { exportaTexto(SemPasta("serie.txt")); }},
                {"resultados", "Access num arquivo que não é banco", [&] { exportaAccess(lixo.string()); }},
                {"resultados", "Access numa pasta que não existe", [&] { exportaAccess(SemPasta("novo.mdb")); }},
                {"menu da grade", "exportar a grade numa pasta que não existe", [&] {
                     maos.Aba(*r.pcResultado, 0);
                     prompter.AnswerFile(SemPasta("grade.csv"));
                     prompter.Answer(plat::ClickButton("OK"));
                     maos.ClicaDireito(*r.dbgResultado, 60, 40);
                     ASSERT_TRUE(maos.EntradaDoPopup("Exportar grade..."));
                 }},
            });
            // Closing without writing back.
            prompter.Answer(plat::ClickButton("Não"));
            maos.Clica(*r.btnFechar);
        });
        maos.Clica(*j.btnCalcular);
        Mensagens();
        maos.Clica(*j.btnFechar);
    });
    EXPECT_TRUE(analisou);
    EXPECT_EQ(conferidos_, 16);
    std::error_code erro;
    fs::current_path(pastaAnterior, erro);
}

}  // namespace
}  // namespace endtoend
