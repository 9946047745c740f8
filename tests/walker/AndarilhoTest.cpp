// The window walker's parts: each opens one window of the program as a person opens
// it (from the program's start, through the connection dialog, the map and the
// buttons and menus that lead there), walks it with a seed's actions and closes it
// by its close box. A seed opens the window again while a control a person can reach
// in it was never shown, so a walk that closed it early does not leave a page
// unwalked; after its seeds a part fails if any such control is left. A failure names
// the window, the control, the check and the shortest sequence of actions that still
// shows it, with the line that replays it in this part; every seed of the part runs,
// whatever failed before. Faults known and being mended are listed once, in
// FalhasConhecidas.cpp.
#include <QApplication>

#include <algorithm>
#include <deque>
#include <filesystem>
#include <iostream>
#include <set>
#include <sstream>

#include <gtest/gtest.h>

#include "app/analysis/daily/Diario.h"
#include "app/analysis/results/Result.h"
#include "app/analysis/setup/Main.h"
#include "app/analysis/stationmap/Mapa.h"
#include "app/shell/mainwindow/Principal.h"
#include "app/shell/startup/Inicio.h"
#include "platform/ui/controls/Menus.h"
#include "platform/ui/controls/Notebook.h"
#include "platform/ui/controls/Panel.h"
#include "platform/ui/controls/StdCtrls.h"
#include "platform/ui/controls/ToolButton.h"
#include "platform/ui/core/Forms.h"
#include "platform/ui/core/application/Application.h"
#include "reports/shared/RpVisualizar.h"
#include "tests/Seeds.h"
#include "tests/app/PastaDemo.h"
#include "tests/endtoend/Estrada.h"
#include "tests/reports/PilotoVisualizacao.h"
#include "tests/walker/Andarilho.h"
#include "tests/walker/FalhasConhecidas.h"

namespace andarilho {
namespace {

namespace fs = std::filesystem;

using NaJanela = std::function<void(plat::TForm&)>;

// The actions of one walk: enough to reach most controls of a window twice.
constexpr int Acoes = 40;
// The openings of a window a seed may take to show every control a person can reach.
constexpr int Aberturas = 5;

class Andarilho : public endtoend::EstradaTest {
protected:
    // The program started anew on fresh copies of the bases and connected to the
    // analyst's file through the connection dialog.
    void Reinicia()
    {
        Mensagens();
        if (principal_ != nullptr) {
            plat::Application().SetMainForm(nullptr);
            delete principal_;
            principal_ = nullptr;
            for (int i = 0; i < 5; ++i)
                QApplication::processEvents();
        }
        fs::copy_file(original_, dados_, fs::copy_options::overwrite_existing);
        fs::copy_file(testsupport::PastaDemo("full") / "Vazel.mdb", pasta_ / "programa" / "Vazel.mdb",
                      fs::copy_options::overwrite_existing);
        // The program's own start asks about the map of the base it last used.
        prompter.Answer(plat::ClickButton("Não"));
        plat::GuardedCall([this] { principal_ = app::IniciaPrograma(); });
        ASSERT_NE(principal_, nullptr);
        Mensagens();
        Conecta();
    }

    // Previews that open during a walk are checked and closed from inside their wait.
    std::unique_ptr<reportstest::PilotoVisualizacao> Piloto(const NaJanela& naVisualizacao = {})
    {
        std::deque<reportstest::PassoVisualizacao> passos;
        for (int i = 0; i < 40; ++i)
            // The first preview is walked; one the walk opens again (a new setting
            // previews the report anew) is checked and closed.
            passos.push_back([this, naVisualizacao, i](reports::TRepVisualizar& v) {
                if (naVisualizacao && i == 0) {
                    naVisualizacao(v);
                } else {
                    TVerificador verificador(&prompter);
                    verificador.NaAbertura(v);
                    for (const TFalha& f : verificador.Falhas())
                        extras_.push_back(f);
                }
                if (reports::RepVisualizar == &v && v.ModalResult() == plat::mrNone && v.Visible())
                    maos.Clica(*v.tbFechar);
            });
        return std::make_unique<reportstest::PilotoVisualizacao>(std::move(passos), 4000);
    }

    // A modal window that the next control used opens: naJanela runs on it, then it is
    // ended if still open.
    void Modal(const NaJanela& naJanela)
    {
        prompter.Answer([naJanela](plat::TForm& f) {
            naJanela(f);
            if (f.ModalResult() == plat::mrNone)
                f.EndModal(plat::mrCancel);
        });
    }

    // The modal window a click on the control opens, of the kind asked, handed to
    // naJanela; the part fails if none opened.
    template <class Janela>
    void AbrePor(plat::TControl& controle, const std::function<void(Janela&)>& naJanela, const char* qual)
    {
        bool aberta = false;
        Modal([&](plat::TForm& f) {
            auto* j = dynamic_cast<Janela*>(&f);
            ASSERT_NE(j, nullptr) << f.Caption();
            aberta = true;
            naJanela(*j);
        });
        maos.Clica(controle);
        ASSERT_TRUE(aberta) << qual << " did not open";
    }

    void Configuracao(const std::function<void(app::TfrmMain&)>& acao)
    {
        Reinicia();
        EscolheEstacao("194802");
        BuscaPorRaio(150);
        ASSERT_FALSE(HasFatalFailure());
        AbrePor(*principal_->btnCalcular, acao, "the set-up window");
    }

    void Resultados(const std::function<void(app::TfrmResult&)>& acao)
    {
        Configuracao([&](app::TfrmMain& j) {
            maos.Clica(*j.btnAddCorrel);
            AbrePor(*j.btnCalcular, acao, "the results window");
        });
    }

    // The failures of one walk: a known one printed once, any other failing the part
    // with its shortest sequence (the first two of a walk shrunk; each replay opens
    // the window again) and the line that replays its seed here.
    void Relata(const std::vector<TFalha>& falhas, const std::vector<TAcao>& feitas, const TAbertura& abertura,
                std::set<const TFalhaConhecida*>& conhecidas, std::uint32_t semente, const std::string& parte)
    {
        int encurtadas = 0;
        for (const TFalha& falha : falhas) {
            if (const TFalhaConhecida* k = Conhecida(falha.janela, falha.controle, falha.verificacao)) {
                if (conhecidas.insert(k).second)
                    std::cout << "[conhecida] " << falha.janela << " " << falha.controle << " " << falha.verificacao
                              << ": " << k->porque << "\n";
                continue;
            }
            const std::vector<TAcao> curta =
                encurtadas++ < 2 ? Encurta(abertura, maos, prompter, feitas, falha)
                                 : std::vector<TAcao>(feitas.begin(),
                                                      feitas.begin() + static_cast<std::ptrdiff_t>(
                                                                           std::min(falha.passo, feitas.size())));
            std::ostringstream sequencia;
            for (std::size_t i = 0; i < curta.size(); ++i)
                sequencia << "\n  " << i + 1 << ". " << Descreve(curta[i]);
            ADD_FAILURE() << "janela " << falha.janela << " (\"" << falha.titulo << "\"), controle " << falha.controle
                          << ", verificação " << falha.verificacao << ":\n  " << falha.detalhe
                          << "\nsequência mais curta (" << curta.size() << " ações, de " << feitas.size()
                          << "):" << (curta.empty() ? std::string("\n  (na abertura da janela)") : sequencia.str())
                          << "\nreplay: TORVANE_RANDOM_BASE=" << semente
                          << " TORVANE_RANDOM_COUNT=1 test_walker --gtest_filter=" << parte;
        }
    }

    // Walks the window each seed opens; a failure not known fails the part, with the
    // shortest sequence that still shows it.
    // The seeds that once failed run first, then the fresh ones; desvio sets parts of
    // one window apart, so a base given to all walks each its own way.
    void Percorre(const std::function<void(const NaJanela&)>& abre, std::uint32_t base,
                  const std::vector<std::uint32_t>& fixas = {}, std::uint32_t desvio = 0)
    {
        const ::testing::TestInfo& teste = *::testing::UnitTest::GetInstance()->current_test_info();
        const std::string parte = std::string(teste.test_suite_name()) + "." + teste.name();
        const TAbertura abertura = [&](const NaJanela& naJanela) {
            piloto_ = Piloto();
            abre(naJanela);
            piloto_.reset();
        };
        std::set<const TFalhaConhecida*> conhecidas;
        bool andou = false;
        TCobertura daParte;
        for (const std::uint32_t semente : testsupport::Seeds(fixas, 1, base)) {
            // The seed's own record draws its pages, so the seed alone replays its walks.
            TCobertura daSemente;
            std::string janela;
            for (int vez = 0; vez < Aberturas && (vez == 0 || !daSemente.Faltam(janela).empty()); ++vez) {
                std::vector<TAcao> feitas;
                std::vector<TFalha> falhas;
                extras_.clear();
                abertura([&](plat::TForm& f) {
                    andou = true;
                    janela = f.Name();
                    TAndarilho andarilho(maos, prompter, &daSemente);
                    feitas = andarilho.Anda(f, semente + desvio + static_cast<std::uint32_t>(vez) * 7919u, Acoes);
                    andarilho.Fecha(f);
                    falhas = andarilho.Falhas();
                });
                falhas.insert(falhas.end(), extras_.begin(), extras_.end());
                Relata(falhas, feitas, abertura, conhecidas, semente, parte);
            }
            daParte.Junta(daSemente);
        }
        for (const std::string& janela : daParte.Janelas()) {
            std::ostringstream faltam;
            for (const std::string& caminho : daParte.Faltam(janela))
                faltam << "\n  " << caminho;
            EXPECT_TRUE(faltam.str().empty()) << "a janela " << janela << " tem controles ao alcance que nenhuma "
                                              << "volta mostrou:" << faltam.str();
        }
        EXPECT_TRUE(andou) << "the window of " << parte << " never opened";
    }

    std::vector<TFalha> extras_;
    std::unique_ptr<reportstest::PilotoVisualizacao> piloto_;
};

TEST_F(Andarilho, JanelaPrincipal)
{
    Percorre([&](const NaJanela& naJanela) {
        Reinicia();
        naJanela(*principal_);
    }, 7100);
}

TEST_F(Andarilho, Conexao)
{
    Percorre([&](const NaJanela& naJanela) {
        Reinicia();
        Modal(naJanela);
        maos.Menu(*principal_->MainMenu1, {endtoend::SemAtalho(principal_->mnuBancoDados->Caption()),
                                           endtoend::SemAtalho(principal_->Conectar2->Caption())});
    }, 7200);
}

TEST_F(Andarilho, Configuracao)
{
    Percorre([&](const NaJanela& naJanela) {
        Configuracao([&](app::TfrmMain& j) { naJanela(j); });
    }, 7300, {73120005, 88200001});
}

TEST_F(Andarilho, MapaDaAnalise)
{
    Percorre([&](const NaJanela& naJanela) {
        Configuracao([&](app::TfrmMain& j) {
            maos.Clica(*j.btnAddCorrel);
            maos.Clica(*j.btnMapa);
            ASSERT_NE(app::FMapa(), nullptr) << "the map did not open";
            naJanela(*app::FMapa());
            app::FecharMapa();
        });
    }, 7400);
}

TEST_F(Andarilho, DiagramaDeBarras)
{
    Percorre([&](const NaJanela& naJanela) {
        Configuracao([&](app::TfrmMain& j) {
            maos.Clica(*j.btnAddCorrel);
            Modal(naJanela);
            maos.Clica(*j.btnGrafEstacao);
        });
    }, 7500, {73120002});
}

// The walker's record of what it reached names what no walk showed: the results
// window opened and left alone lacks every page but the one it opens on, and none of
// the report panels it hides until "Relatório..." is pressed; a tab clicked takes
// its page off the list.
TEST_F(Andarilho, ACoberturaNomeiaAsPaginasQueNenhumaVoltaMostrou)
{
    Resultados([&](app::TfrmResult& r) {
        TCobertura cobertura;
        TAndarilho andarilho(maos, prompter, &cobertura);
        andarilho.Repete(r, {});
        const auto falta = [&](const std::string& caminho) {
            const std::vector<std::string> faltam = cobertura.Faltam(r.Name());
            return std::find(faltam.begin(), faltam.end(), caminho) != faltam.end();
        };
        for (const char* pagina : {"tsDadosEstatisticos", "tsDadosDiarios", "tsGrafDiario", "tsDuploAcul",
                                   "tsHietograma", "tsIndicePlu", "tsGrafDadosMensais", "tsDadosConsistidos"})
            EXPECT_TRUE(falta(std::string("pcResultado/") + pagina)) << pagina;
        for (const std::string& caminho : cobertura.Faltam(r.Name())) {
            EXPECT_NE(caminho.rfind("pcResultado/tsCorrecao", 0), 0u) << caminho << " was shown on opening";
            EXPECT_NE(caminho.rfind("pnlRelat", 0), 0u) << caminho << " is hidden until asked for";
        }
        andarilho.Repete(r, {TAcao{TGesto::Aba, "pcResultado", r.tsDadosConsistidos->PageIndex()}});
        EXPECT_FALSE(falta("pcResultado/tsDadosConsistidos"));
        EXPECT_TRUE(falta("pcResultado/tsIndicePlu"));
        andarilho.Fecha(r);
    });
}

// The results window, three parts of their own seeds: each walk draws the window's
// pages itself, from the one it opens on.
class AndarilhoResultados : public Andarilho, public ::testing::WithParamInterface<int> {};

TEST_P(AndarilhoResultados, Paginas)
{
    const auto desvio = static_cast<std::uint32_t>(GetParam());
    Percorre([&](const NaJanela& naJanela) { Resultados([&](app::TfrmResult& r) { naJanela(r); }); }, 7600 + desvio,
             desvio == 0 ? std::vector<std::uint32_t>{73120005, 73120008, 88200003} : std::vector<std::uint32_t>{}, desvio * 1000);
}

INSTANTIATE_TEST_SUITE_P(Resultados, AndarilhoResultados, ::testing::Values(0, 3, 6));

TEST_F(Andarilho, Diario)
{
    Percorre([&](const NaJanela& naJanela) {
        Resultados([&](app::TfrmResult& r) {
            // A corrected month with daily values, one that lacks days where there is one.
            const std::string base = "SELECT r.Data FROM Resultado r JOIN ChuvasTemp t ON t.Data = r.Data AND "
                                     "t.EstacaoCodigo = 194802 WHERE r.A2 = '*' AND t.Chuva05 > 0 ";
            std::string mes = Sql(base + "AND CAST(strftime('%m', r.Data) AS INTEGER) IN (2, 4, 6, 9, 11) "
                                         "ORDER BY r.Data LIMIT 1");
            if (mes.empty())
                mes = Sql(base + "ORDER BY r.Data LIMIT 1");
            ASSERT_FALSE(mes.empty());
            VaiParaData(r, mes.substr(0, 10));
            maos.Aba(*r.pcResultado, 2);
            AbrePor(*r.btnAlterarDadosDiarios, naJanela, "the daily editor");
        });
    }, 7700);
}

TEST_F(Andarilho, EscolhaDeMeses)
{
    Percorre([&](const NaJanela& naJanela) {
        Resultados([&](app::TfrmResult& r) {
            maos.Aba(*r.pcResultado, 2);
            maos.Clica(*r.btnRelatorio);
            AbrePor(*r.pnlButton1, naJanela, "the month chooser");
        });
    }, 7800);
}

TEST_F(Andarilho, Visualizacao)
{
    Percorre([&](const NaJanela& naJanela) {
        Resultados([&](app::TfrmResult& r) {
            maos.Aba(*r.pcResultado, 0);
            piloto_ = Piloto(naJanela);
            maos.Clica(*r.btnRelatorio);
            maos.Clica(*r.pnlSeries);
        });
    }, 7900);
}

}  // namespace
}  // namespace andarilho
