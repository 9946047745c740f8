// The window walker on a real display: the set-up window and the daily-value editor,
// opened by the mouse as a person opens them, walked by seeded actions given as real
// X input (clicks, double and right clicks, the wheel, the tabs, keys where the focus
// is), each control checked after every action by the rules of its kind, as the
// offscreen walker checks them (tests/walker/Verificacoes.h). A window that the walk
// opens over the walked one is checked as it shows and sent away by Escape, as a
// person would. Faults known and being mended pass as the offscreen table lists them.
#include <QApplication>
#include <QPointer>
#include <QWidget>

#include <iostream>
#include <memory>
#include <optional>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "app/analysis/daily/Diario.h"
#include "app/analysis/results/Result.h"
#include "app/analysis/setup/Main.h"
#include "app/shell/mainwindow/Principal.h"
#include "grid/control/core/BaseGrid.h"
#include "grid/db/core/CustomDBGrid.h"
#include "platform/data/dataset/ADODataSet.h"
#include "platform/data/dataset/Field.h"
#include "platform/rtl/text/DateTime.h"
#include "platform/ui/controls/CheckBox.h"
#include "platform/ui/controls/Notebook.h"
#include "platform/ui/controls/StdCtrls.h"
#include "platform/ui/core/Forms.h"
#include "platform/ui/input/Input.h"
#include "tests/Seeds.h"
#include "tests/display/AnalysisSteps.h"
#include "tests/display/ProgramOnDisplay.h"
#include "tests/walker/Acoes.h"
#include "tests/walker/Controles.h"
#include "tests/walker/FalhasConhecidas.h"
#include "tests/walker/Verificacoes.h"

namespace display {
namespace {

using andarilho::TAcao;
using andarilho::TFalha;
using andarilho::TGesto;

// The actions of one walk on the display, where every one takes real time.
constexpr int Acoes = 25;

// Whether the window has closed (or gone: the daily editor is freed as it closes);
// asked on the program's thread.
bool Fechada(const QPointer<QWidget>& vivo, plat::TForm* form)
{
    return vivo.isNull() || form->ModalResult() != plat::mrNone || !form->Visible();
}

// A window over the walked one (a message, a side window), or none.
plat::TForm* JanelaPorCima(plat::TForm* form)
{
    QWidget* modal = QApplication::activeModalWidget();
    if (modal == nullptr || modal == form->Widget())
        return nullptr;
    return dynamic_cast<plat::TForm*>(plat::ControlOfWidget(modal));
}

// The action done by the person's hands; the control it went to, if any.
plat::TControl* Faz(Person& p, plat::TForm* form, const std::shared_ptr<QPointer<QWidget>>& vivo, const TAcao& a)
{
    plat::TControl* c = nullptr;
    if (!a.caminho.empty()) {
        c = p.Ask([form, vivo, a]() -> plat::TControl* {
            if (Fechada(*vivo, form))
                return nullptr;
            for (const andarilho::TControle& item : andarilho::Controles(*form))
                if (item.caminho == a.caminho && andarilho::Mostrado(*item.controle))
                    return item.controle;
            return nullptr;
        });
        if (c == nullptr)
            return nullptr;
    }
    const QPoint ponto = c != nullptr ? p.Ask([c] {
        return QPoint(dynamic_cast<plat::TCheckBox*>(c) != nullptr ? 7 : c->Width() / 2, c->Height() / 2);
    })
                                      : QPoint();
    switch (a.gesto) {
    case TGesto::Clique: p.Click(p.At(c, ponto)); break;
    case TGesto::DuploClique: p.DoubleClick(p.At(c, ponto)); break;
    case TGesto::CliqueDireito: p.Click(p.At(c, ponto), 3); break;
    case TGesto::CliqueNoFundo: p.Click(p.At(form, QPoint(2, 2))); break;
    case TGesto::Aba: {
        auto* pc = dynamic_cast<plat::TPageControl*>(c);
        const std::string legenda = p.Ask([pc, a] {
            return pc != nullptr && a.indice < pc->PageCount() ? pc->Pages(a.indice)->Caption() : std::string();
        });
        if (!legenda.empty())
            p.ClickTab(pc, legenda);
        break;
    }
    case TGesto::Tab: p.Key("Tab"); break;
    case TGesto::ShiftTab: p.Key("Tab", Person::kShift); break;
    case TGesto::Digita: p.Type("5"); break;
    case TGesto::DigitaDecimal: p.Type("1,5"); break;
    case TGesto::Esc: p.Key("Escape"); break;
    case TGesto::Enter: p.Key("Return"); break;
    case TGesto::Esquerda: p.Key("Left"); break;
    case TGesto::Direita: p.Key("Right"); break;
    case TGesto::Acima: p.Key("Up"); break;
    case TGesto::Abaixo: p.Key("Down"); break;
    case TGesto::Home: p.Key("Home"); break;
    case TGesto::End: p.Key("End"); break;
    case TGesto::CtrlHome: p.Key("Home", Person::kCtrl); break;
    case TGesto::CtrlEnd: p.Key("End", Person::kCtrl); break;
    case TGesto::RodaAbaixo: p.Click(p.At(c, ponto), 5); break;
    case TGesto::RodaAcima: p.Click(p.At(c, ponto), 4); break;
    case TGesto::SeguraDireita: {
        const int vezes = p.Ask([] {
            for (plat::TControl* f = plat::GetFocus(); f != nullptr; f = f->Parent())
                if (auto* g = dynamic_cast<grid::TtsBaseGrid*>(f))
                    return (g->ColCount() + 1) * 10;
            return 10;
        });
        for (int i = 0; i < vezes; ++i)
            p.Key("Right");
        break;
    }
    case TGesto::SeguraBarraDireita:
    case TGesto::BarraAoFim:
    case TGesto::Redimensiona:
        break;
    }
    return c;
}

// Walks the form by the seed's actions; the failures the checks saw.
std::vector<TFalha> Anda(Person& p, plat::TForm* form, std::uint32_t semente)
{
    auto verificador = std::make_shared<andarilho::TVerificador>(nullptr);
    auto sorte = std::make_shared<std::mt19937>(semente);
    const auto vivo = std::make_shared<QPointer<QWidget>>(p.Ask([form] { return QPointer<QWidget>(form->Widget()); }));
    p.Ask([=] { verificador->NaAbertura(*form); });
    for (int i = 0; i < Acoes && !p.Ask([=] { return Fechada(*vivo, form); }); ++i) {
        // The scroll bars and the window's frame are the window manager's and the
        // style's to place: the offscreen walker takes them.
        const std::optional<TAcao> sorteada = p.Ask([=]() -> std::optional<TAcao> {
            if (Fechada(*vivo, form))
                return std::nullopt;
            TAcao x = andarilho::Sorteia(*form, *sorte);
            while (x.gesto == TGesto::SeguraBarraDireita || x.gesto == TGesto::BarraAoFim ||
                   x.gesto == TGesto::Redimensiona)
                x = andarilho::Sorteia(*form, *sorte);
            verificador->Antes(*form, x);
            verificador->ContaPasso();
            return x;
        });
        if (!sorteada)
            break;
        const TAcao a = *sorteada;
        plat::TControl* alvo = Faz(p, form, vivo, a);
        p.Pause(150);
        p.Ask([=] {
            if (Fechada(*vivo, form))
                return;
            verificador->Depois(*form, a, alvo);
            if (plat::TForm* outra = JanelaPorCima(form))
                verificador->JanelaMostrada(*outra);
        });
        for (int k = 0; k < 4 && p.Ask([=] { return !Fechada(*vivo, form) && JanelaPorCima(form) != nullptr; }); ++k) {
            p.Key("Escape");
            p.Pause(300);
        }
    }
    return p.Ask([=] { return verificador->Falhas(); });
}

class WalkerTest : public ProgramOnDisplayTest {
protected:
    void Relata(const std::vector<TFalha>& falhas, std::uint32_t semente)
    {
        const ::testing::TestInfo& teste = *::testing::UnitTest::GetInstance()->current_test_info();
        for (const TFalha& f : falhas) {
            if (const andarilho::TFalhaConhecida* k = andarilho::Conhecida(f.janela, f.controle, f.verificacao)) {
                std::cout << "[conhecida] " << f.janela << " " << f.controle << " " << f.verificacao << ": "
                          << k->porque << "\n";
                continue;
            }
            ADD_FAILURE() << "janela " << f.janela << " (\"" << f.titulo << "\"), controle " << f.controle
                          << ", verificação " << f.verificacao << ", na ação " << f.passo << ":\n  " << f.detalhe
                          << "\nreplay: TORVANE_RANDOM_BASE=" << semente << " TORVANE_RANDOM_COUNT=1 test_display "
                          << "--gtest_filter=" << teste.test_suite_name() << "." << teste.name();
        }
    }
};

TEST_F(WalkerTest, TheSetUpWindowKeepsTheRulesOfEveryControl)
{
    for (const std::uint32_t semente : testsupport::Seeds({}, 1, 8100)) {
        std::vector<TFalha> falhas;
        Run([&](Person& p) {
            app::TFPrincipal* main = ChooseStation(p, *this, [this] { return Main(); });
            app::TfrmMain* setUp = OpenSetUp(p, main);
            falhas = Anda(p, setUp, semente);
        });
        Relata(falhas, semente);
    }
}

TEST_F(WalkerTest, TheDailyEditorKeepsTheRulesOfEveryControl)
{
    // A corrected month with daily values, one that lacks days where there is one.
    for (const std::uint32_t semente : testsupport::Seeds({}, 1, 8200)) {
        std::vector<TFalha> falhas;
        Run([&](Person& p) {
            app::TFPrincipal* main = ChooseStation(p, *this, [this] { return Main(); });
            app::TfrmMain* setUp = OpenSetUp(p, main);
            app::TfrmResult* r = Calculate(p, setUp);
            const std::string consulta =
                "SELECT r.Data FROM Resultado r JOIN ChuvasTemp t ON t.Data = r.Data AND t.EstacaoCodigo = 194802 "
                "WHERE r.A2 = '*' AND t.Chuva05 > 0 ";
            std::string mes = Sqlite(Base(), consulta + "AND CAST(strftime('%m', r.Data) AS INTEGER) IN "
                                                        "(2, 4, 6, 9, 11) ORDER BY r.Data LIMIT 1");
            if (mes.empty())
                mes = Sqlite(Base(), consulta + "ORDER BY r.Data LIMIT 1");
            ASSERT_FALSE(mes.empty());
            mes = mes.substr(0, 10);
            // The month's row reached in the corrections grid by the arrow keys.
            auto* grade = p.Ask([r] { return r->dbgResultado; });
            p.Click(p.At(grade, p.Ask([grade] { return CellCentre(grade, app::TfrmResult::colData, grade->Row()); })));
            p.WaitUntil("the click puts the focus into the grid", [grade] { return FocusWithin(grade); });
            const auto atual = [r] {
                return plat::DateToIso(r->adoqResultado->FieldByName("Data")->AsDateTime());
            };
            for (int guarda = 0; guarda < 400 && p.Ask(atual) != mes; ++guarda)
                p.Key(p.Ask(atual) < mes ? "Down" : "Up");
            ASSERT_EQ(p.Ask(atual), mes);
            p.ClickTab(p.Ask([r] { return r->pcResultado; }), "Dados Diários");
            p.Click(p.Ask([r] { return static_cast<plat::TControl*>(r->btnAlterarDadosDiarios); }));
            plat::TForm* diario = p.WaitForm("Dados Diários da Estação em Análise");
            const QPointer<QWidget> vivo = p.Ask([diario] { return QPointer<QWidget>(diario->Widget()); });
            falhas = Anda(p, diario, semente);
            // Whatever the walk left, the editor goes without a word written.
            for (int k = 0; k < 4 && p.Ask([&] { return !Fechada(vivo, diario); }); ++k) {
                p.ClickCloseBox(diario);
                p.Pause(300);
                for (int m = 0; m < 3 && p.Ask([&] { return !Fechada(vivo, diario) && JanelaPorCima(diario) != nullptr; });
                     ++m) {
                    p.Key("Escape");
                    p.Pause(300);
                }
            }
        });
        Relata(falhas, semente);
    }
}

}  // namespace
}  // namespace display
