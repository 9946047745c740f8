// "&Calcular" runs the engine to its end. While the engine lets window messages
// through, the set-up window takes no input (only the calculation window's cancel
// works) and refuses to close; afterwards its buttons come back with "&Resultados",
// the results hook has been called, and closing drops the four working tables.
// From the main window the whole road runs on the full demo: the candidates
// correlated into Apoios, the nine best chosen, and Resultado as the engine driver
// gives it for the same choices.
#include <QTimer>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <sqlite3.h>
#include <sys/wait.h>

#include <chrono>
#include <thread>

#include "app/analysis/hooks/RegistroAnalise.h"
#include "app/analysis/results/Result.h"
#include "app/shell/mainwindow/Principal.h"
#include "app/shell/mainwindow/Registro.h"
#include "engine/janelas/FrmCalculo.h"
#include "engine/base/Registros.h"
#include "engine/principal/ServicosPrincipal.h"
#include "grid/db/core/CustomDBGrid.h"
#include "platform/data/dataset/ADODataSet.h"
#include "platform/data/controls/DBLookupComboBox.h"
#include "platform/map/TMap.h"
#include "platform/rtl/text/SysUtils.h"
#include "platform/ui/controls/CheckListBox.h"
#include "platform/ui/controls/Edit.h"
#include "platform/ui/controls/RadioGroup.h"
#include "platform/ui/controls/SpeedButton.h"
#include "platform/ui/controls/SpinEdit.h"
#include "platform/ui/controls/StdCtrls.h"
#include "platform/ui/core/application/Application.h"
#include "platform/ui/input/VirtualKeys.h"
#include "tests/app/analysis/shared/JanelaAnalise.h"
#include "tools/engine-driver/Csv.h"

namespace app::test {
namespace {

using MainCalculoTest = JanelaAnaliseTest;

const char* const TabelasDeTrabalho =
    "SELECT count(*) FROM sqlite_master WHERE name IN ('Correl', 'Chuva', 'Resultado', 'Apoios')";

std::vector<std::string> Itens(const TfrmMain& j)
{
    std::vector<std::string> itens;
    for (int i = 0; i < j.lbEstApoio->Items().Count(); ++i)
        itens.push_back(j.lbEstApoio->Items().Strings(i) + (j.lbEstApoio->Checked(i) ? " [x]" : " [ ]"));
    return itens;
}

class Resultados {
public:
    Resultados()
    {
        RegistrarResultados([this](TfrmMain& main, plat::TComponent* owner) {
            donos.push_back(owner == &main ? "set-up window" : owner == &plat::Application() ? "application" : "?");
        });
    }
    ~Resultados() { RegistrarResultados(nullptr); }
    Resultados(const Resultados&) = delete;
    Resultados& operator=(const Resultados&) = delete;

    std::vector<std::string> donos;
};

TEST_F(MainCalculoTest, DuringARunTheWindowTakesNoInputAndDoesNotClose)
{
    const Resultados resultados;
    TfrmMain janela(nullptr);
    Roda(janela, 194802, "194701,194801,194803,204801,204802", Mes(1989, 1), Mes(2000, 12), [&](TfrmMain& j) {
        j.btnAddCorrelClick(&j);
        j.btnResultadosClick(&j);
        EXPECT_FALSE(j.btnResultados->Enabled());
        EXPECT_TRUE(resultados.donos.empty()) << "no completed run yet";
        const std::vector<std::string> itens = Itens(j);
        std::vector<std::string> desabilitados;
        bool cancelar = false;
        bool durante = false;
        QTimer::singleShot(0, [&] {
            durante = j.Calculando();
            for (plat::TControl* c : std::initializer_list<plat::TControl*>{
                     j.btnCalcular, j.btnFechar, j.btnAjuda, j.btnGrafEstacao, j.btnApagar, j.btnAdicionar,
                     j.btnAddCorrel, j.btnCorrelacao, j.btnSugeridos, j.btnMapa, j.btnMoverUp, j.btnMoverDown,
                     j.btnResultados, j.lbEstApoio, j.rgTipoCalculo, j.cbTipoCalculo, j.SpinEdit1, j.dbgApoios,
                     j.G1, j.MinPerCent, j.AnoFim})
                if (!c->Enabled())
                    desabilitados.push_back(c->Name());
            cancelar = engine::frmCalculo != nullptr && engine::frmCalculo->btnCancelar->Enabled();
            // What the analyst or the program might do meanwhile changes nothing.
            j.lbEstApoio->SetItemIndex(0);
            std::uint16_t tecla = plat::VK_DELETE;
            j.lbEstApoioKeyDown(j.lbEstApoio, tecla, 0);
            j.btnApagarClick(&j);
            j.miApagarTodasClick(&j);
            j.btnAddCorrelClick(&j);
            j.btnMoverDownClick(&j);
            j.lbEstApoio->UserToggle(4);
            j.SpinEdit1->SetValue(5);
            j.rgTipoCalculo->SetItemIndex(1);
            j.btnCorrelacaoClick(&j);
            j.dbgApoios->OnDblClick(j.dbgApoios);
            j.btnResultadosClick(&j);
            j.btnCalcularClick(&j);
            j.Close();
        });
        j.btnCalcularClick(&j);
        EXPECT_TRUE(durante);
        EXPECT_EQ(desabilitados.size(), 21u);
        EXPECT_TRUE(cancelar) << "the calculation window's cancel stays usable";
        EXPECT_EQ(j.ModalResult(), plat::mrNone) << "the close asked during the run was refused";
        EXPECT_EQ(Itens(j), itens);
        EXPECT_EQ(j.rgTipoCalculo->ItemIndex(), 0);
        EXPECT_EQ(j.SpinEdit1->Value(), 2);
        EXPECT_EQ(resultados.donos, std::vector<std::string>{"application"}) << "one run, one results window";
        for (plat::TControl* c : std::initializer_list<plat::TControl*>{j.btnCalcular, j.btnFechar, j.btnMapa,
                                                                        j.btnMoverDown, j.lbEstApoio, j.btnResultados})
            EXPECT_TRUE(c->Enabled()) << c->Name();
        EXPECT_EQ(Sqlite(Banco(), "SELECT count(*) FROM Resultado"), "144");
        EXPECT_EQ(Sqlite(Banco(), "SELECT count(*) FROM Apoios"), "5");
        EXPECT_EQ(ListaParaVetor(*j.Participantes), (std::vector<std::string>{"True", "True", "False", "False", "False"}));
        ASSERT_EQ(j.Distancias->Count(), 5);
        EXPECT_EQ(j.Distancias->Strings(0),
                  Sqlite(Banco(), "SELECT printf('%.1f', Distancia) FROM Apoios WHERE EstacaoCodigo = '" +
                                      j.Apoios->Strings(0) + "'"));
        j.btnResultadosClick(&j);
        EXPECT_EQ(resultados.donos, (std::vector<std::string>{"application", "set-up window"}));
        EXPECT_EQ(Sqlite(Banco(), TabelasDeTrabalho), "4");
    });
    EXPECT_EQ(Sqlite(Banco(), TabelasDeTrabalho), "0") << "closing dropped the working tables";
    EXPECT_EQ(janela.Apoios->Count(), 0);
}

TEST_F(MainCalculoTest, AFailingEngineGivesTheWindowBack)
{
    TfrmMain janela(nullptr);
    Roda(janela, 194802, "194701,194801", Mes(1989, 1), Mes(2000, 12), [&](TfrmMain& j) {
        j.btnAddCorrelClick(&j);
        // A support code the engine's statements cannot take.
        j.Apoios->SetStrings(1, "0x");
        Mensagens();
        plat::GuardedCall([&] { j.btnCalcularClick(&j); });
        EXPECT_EQ(Mensagens().size(), 1u) << "the failure is said";
        EXPECT_FALSE(j.Calculando());
        EXPECT_TRUE(j.btnCalcular->Enabled());
        EXPECT_TRUE(j.lbEstApoio->Enabled());
        EXPECT_FALSE(j.btnResultados->Enabled());
        EXPECT_EQ(engine::frmCalculo, nullptr);
    });
}

// Another program that holds a write on the base for a while, as this one would:
// its commit waits for the calculation's reads.
class OutroPrograma {
public:
    OutroPrograma(const std::string& banco, int escritaMs)
    {
        if (sqlite3_open(banco.c_str(), &db_) != SQLITE_OK ||
            sqlite3_exec(db_, "BEGIN IMMEDIATE; UPDATE Estacao SET Nome = Nome WHERE Codigo = 1", nullptr, nullptr,
                         nullptr) != SQLITE_OK)
            ADD_FAILURE() << "the other program could not write";
        sqlite3_busy_timeout(db_, 10000);
        escrita_ = std::thread([db = db_, escritaMs] {
            std::this_thread::sleep_for(std::chrono::milliseconds(escritaMs));
            sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr);
        });
    }
    ~OutroPrograma() { Termina(); }
    OutroPrograma(const OutroPrograma&) = delete;
    OutroPrograma& operator=(const OutroPrograma&) = delete;
    void Termina()
    {
        if (escrita_.joinable())
            escrita_.join();
        sqlite3_close(db_);
        db_ = nullptr;
    }

private:
    sqlite3* db_ = nullptr;
    std::thread escrita_;
};

// Another program writing the base when "&Calcular" is pressed: the calculation
// waits for it a moment, as every write of the program does, and runs once the
// other program is done; one that keeps the base longer is said in the analyst's
// words, without the statement that met it.
TEST_F(MainCalculoTest, ACalculationWaitsForAnotherProgramsWriteAndSaysSoWhenItLasts)
{
    struct Caso {
        int escritaMs;  // how long the other program holds its write
        bool completa;
    };
    for (const Caso c : {Caso{700, true}, Caso{6000, false}}) {
        SCOPED_TRACE(c.escritaMs);
        TfrmMain janela(nullptr);
        Roda(janela, 194802, "194701,194801", Mes(1989, 1), Mes(2000, 12), [&](TfrmMain& j) {
            j.btnAddCorrelClick(&j);
            Mensagens();
            OutroPrograma outro(Banco().string(), c.escritaMs);
            plat::GuardedCall([&] { j.btnCalcularClick(&j); });
            outro.Termina();
            EXPECT_FALSE(j.Calculando());
            EXPECT_EQ(j.btnResultados->Enabled(), c.completa);
            const std::vector<std::string> mensagens = Mensagens();
            if (c.completa) {
                EXPECT_EQ(mensagens, std::vector<std::string>{});
            } else {
                ASSERT_EQ(mensagens.size(), 1u);
                EXPECT_NE(mensagens[0].find("em uso por outro programa."), std::string::npos) << mensagens[0];
                EXPECT_EQ(mensagens[0].find('['), std::string::npos) << mensagens[0];
            }
        });
    }
}

// The correlation of the candidates ("Correlação") waits for another program's
// write alike and lists the candidates once it is done; one that keeps the base
// longer is said without the statement, and no candidate is listed.
TEST_F(MainCalculoTest, TheCorrelationWaitsForAnotherProgramsWriteAndSaysSoWhenItLasts)
{
    for (const int escritaMs : {700, 6000}) {
        SCOPED_TRACE(escritaMs);
        const bool completa = escritaMs < 3000;
        TfrmMain janela(nullptr);
        Roda(janela, 194802, "194701,194801", Mes(1989, 1), Mes(2000, 12), [&](TfrmMain& j) {
            const int candidatas = j.adoqApoios->RecordCount();
            ASSERT_GT(candidatas, 0);
            Mensagens();
            OutroPrograma outro(Banco().string(), escritaMs);
            bool falhou = false;
            plat::GuardedCall([&] {
                try {
                    j.btnCorrelacaoClick(&j);
                } catch (const std::exception& e) {
                    falhou = true;
                    ADD_FAILURE() << e.what();
                }
            });
            outro.Termina();
            EXPECT_FALSE(falhou);
            const std::vector<std::string> mensagens = Mensagens();
            if (completa) {
                EXPECT_EQ(mensagens, std::vector<std::string>{});
                EXPECT_EQ(j.adoqApoios->RecordCount(), candidatas);
            } else {
                ASSERT_EQ(mensagens.size(), 1u);
                EXPECT_NE(mensagens[0].find("em uso por outro programa."), std::string::npos) << mensagens[0];
                EXPECT_EQ(mensagens[0].find('['), std::string::npos) << mensagens[0];
                EXPECT_FALSE(j.adoqApoios->Active());
            }
        });
    }
}

// The full demo from the main window ----------------------------------------------------

class CaminhoTest : public JanelaAnaliseTest {
protected:
    CaminhoTest() : JanelaAnaliseTest("full") { RegistrarJanelaAnalise(); }
    ~CaminhoTest() override { RegistrarAbreAnalise(nullptr); }

    // Goes to level 2 at the station's sub-basin by clicks on the map at its point.
    static void ClicaNaEstacao(TFPrincipal& principal, const std::string& codigo)
    {
        for (int nivel = 0; nivel < 2; ++nivel) {
            const auto estacoes = principal.Map1->Layers().Item(principal.CamadaDeEstacoes());
            const plat::Recordset r = estacoes->SearchExpression("CODIGO = " + codigo);
            ASSERT_FALSE(r.Eof()) << codigo;
            double x = 0, y = 0;
            principal.Map1->FromMapPoint(r.Shape().AsPoint(), x, y);
            principal.Map1MouseDown(principal.Map1, plat::moLeftButton, 0, static_cast<int>(x + 0.5),
                                    static_cast<int>(y + 0.5));
        }
    }

    static std::string ResultadoCsv(plat::TADOConnection& conexao)
    {
        plat::TADOQuery consulta(nullptr);
        consulta.SetConnection(&conexao);
        consulta.SetSQL("SELECT * FROM Resultado ORDER BY Data");
        consulta.Open();
        std::ostringstream saida;
        tools::ImprimirTabela(saida, "Resultado", engine::LerRegistros(consulta));
        return saida.str();
    }
};

TEST_F(CaminhoTest, FromTheMainWindowTheNineBestSupportsRunToTheEngineDriversResult)
{
    prompter.Answer(plat::ClickButton("Não"));
    TFPrincipal principal(nullptr);
    ClicaNaEstacao(principal, "194802");
    ASSERT_EQ(principal.DBLookupComboBox1->Text(), "194802");
    principal.SpinEdit1->SetValue(150);
    principal.BSelecionarRaioClick(&principal);
    ASSERT_GE(principal.Candidatas().Count(), 10);
    principal.RadioNivelConsistencia->SetItemIndex(0);

    std::string janela;
    std::string argumentos;
    int mensagensDeCorrelacao = 0;
    bool aberta = false;
    // The engine may first say which candidates it left out; then the window shows.
    // The completed run opens the results window, closed with "&Fechar" and nothing
    // written back.
    std::vector<std::string> resultados;
    for (int i = 0; i < 5; ++i)
        prompter.Answer([&](plat::TForm& form) {
            if (auto* r = dynamic_cast<TfrmResult*>(&form)) {
                resultados.push_back(r->Caption());
                r->btnFecharClick(r);
                return;
            }
            if (plat::DescribeForm(form).Text() == "Confirmar a gravação da consistência realizada?") {
                plat::ClickButton("Não")(form);
                return;
            }
            TfrmMain* j = frmMain();
            if (j == nullptr || &form != j || aberta) {
                ++mensagensDeCorrelacao;
                form.SetModalResult(plat::mrOk);
                return;
            }
            aberta = true;
            EXPECT_EQ(j->CamadaEstacoes, principal.CamadaDeEstacoes());
            EXPECT_EQ(j->CodigoEstacao, "0194802");
            const int candidatas = std::stoi(Sqlite(Banco(), "SELECT count(*) FROM Apoios"));
            EXPECT_GE(candidatas, 10) << "the candidates with enough paired totals";
            EXPECT_EQ(j->adoqApoios->RecordCount(), candidatas);
            j->btnAddCorrelClick(j);
            std::vector<std::string> melhores;
            for (int k = 0; k < 9; ++k)
                melhores.push_back(Sqlite(Banco(), "SELECT EstacaoCodigo FROM Apoios WHERE R0 IS NOT NULL "
                                                   "ORDER BY R0 DESC LIMIT 1 OFFSET " + std::to_string(k)));
            EXPECT_EQ(ListaParaVetor(*j->Apoios), melhores);
            // A tenth is refused.
            j->adoqApoios->Last();
            j->btnAdicionarClick(j);
            EXPECT_EQ(prompter.Last().Text(), MensagemNoveEstacoes());
            j->SpinEdit1->SetFocus();
            j->SpinEdit1->SetValue(9);
            j->btnCalcularClick(j);
            ASSERT_TRUE(j->btnResultados->Enabled()) << "the calculation completed";
            janela = ResultadoCsv(engine::ConexaoTrabalho());
            std::string apoios;
            for (const std::string& codigo : melhores)
                apoios += (apoios.empty() ? "" : ",") + codigo.substr(1);
            argumentos = " --level 1 --station 194802 --supports " + apoios +
                         " --tested 1,1,1,1,1,1,1,1,1 --from " + plat::DateToIso(j->DataInicial) + " --to " +
                         plat::DateToIso(j->DataFinal) +
                         " --type 0 --g1 1.3 --g2 1.2 --g5 0.5 --lim-percent 10 --lim-value 10";
            j->btnFecharClick(j);
        });
    principal.btnCalcularClick(&principal);
    ASSERT_TRUE(aberta);
    EXPECT_EQ(resultados, std::vector<std::string>{"Resultados das correções mensais (médias de longo período). Estação em análise: 0194802 - " +
                                                   Sqlite(Banco(), "SELECT Nome FROM Estacao WHERE Codigo = 194802")});
    EXPECT_EQ(Sqlite(Banco(), "SELECT count(*) FROM Chuvas WHERE NivelConsistencia = 2 AND EstacaoCodigo = 194802"),
              "0")
        << "nothing written back";
    EXPECT_EQ(Sqlite(Banco(), "SELECT count(*) FROM sqlite_master WHERE name = 'ChuvasTemp'"), "0")
        << "closing the set-up window dropped it";
    EXPECT_EQ(Sqlite(Banco(), TabelasDeTrabalho), "0") << "closing dropped the working tables";
    EXPECT_EQ(frmMain(), nullptr) << "the main window freed the set-up window";

    // The driver on a copy of the same base, with the same choices.
    const fs::path copia = Pasta() / "copia.mdb";
    fs::copy_file(Banco(), copia);
    const fs::path saida = Pasta() / "driver.txt";
    const int estado = std::system((std::string(TORVANE_ENGINE_EXE) + " calculate --db " + copia.string() +
                                    argumentos + " >" + saida.string() + " 2>/dev/null")
                                       .c_str());
    ASSERT_TRUE(WIFEXITED(estado) && WEXITSTATUS(estado) == 0) << argumentos;
    std::ifstream arquivo(saida);
    const std::string driver((std::istreambuf_iterator<char>(arquivo)), std::istreambuf_iterator<char>());
    ASSERT_NE(janela.find("Resultado\nData,"), std::string::npos);
    EXPECT_GT(std::count(janela.begin(), janela.end(), '\n'), 300) << "thirty years of months";
    EXPECT_EQ(driver.substr(0, driver.find("\n\nCorrel")), janela.substr(0, janela.size() - 1));
}

}  // namespace
}  // namespace app::test
