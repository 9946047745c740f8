// The set-up and results windows as a new user meets them on a real display: a
// year typed with a letter and a period beyond the station's data are both stopped
// before anything is calculated, and "Anual" over a short period names the period's
// rule; the corrections grid scrolls back to its first columns; the results window
// lays its pages out again when it is resized; and the keyboard reaches every
// control of the set-up window by Tab, shows where the focus is on a push button,
// presses the support list's buttons by their Alt letters, leaves the corrections
// grid by Ctrl+Tab and turns the results window's pages by Ctrl+Tab and
// Ctrl+PgDn/PgUp.
#include <QApplication>
#include <QImage>
#include <QLineEdit>
#include <QSpinBox>

#include <algorithm>
#include <string>
#include <vector>

#include "app/analysis/results/Result.h"
#include "app/analysis/setup/Main.h"
#include "app/shell/mainwindow/Principal.h"
#include "engine/mensagens/MensagemDlgs.h"
#include "grid/db/columns/DBCol.h"
#include "grid/db/core/CustomDBGrid.h"
#include "platform/chart/Chart.h"
#include "platform/data/dataset/ADODataSet.h"
#include "platform/ui/controls/CheckBox.h"
#include "platform/ui/controls/CheckListBox.h"
#include "platform/ui/controls/Edit.h"
#include "platform/ui/controls/GroupBox.h"
#include "platform/ui/controls/Notebook.h"
#include "platform/ui/controls/RadioGroup.h"
#include "platform/ui/controls/SpinEdit.h"
#include "platform/ui/controls/StdCtrls.h"
#include "platform/ui/core/Forms.h"
#include "platform/ui/core/QtConvert.h"
#include "platform/ui/input/Input.h"
#include "tests/display/AnalysisSteps.h"
#include "tests/display/ProgramOnDisplay.h"
#include "tests/display/TabCycle.h"

namespace display {
namespace {

class AnalysisByKeyboardTest : public ProgramOnDisplayTest {
protected:
    // The calculation has run: its working table is in the base.
    bool Calculated() const
    {
        return !Sqlite(Base(), "SELECT name FROM sqlite_master WHERE name = 'Resultado'").empty();
    }
};

// The year box's text as the screen shows it.
std::string ShownYear(plat::TSpinEdit* year)
{
    auto* box = qobject_cast<QSpinBox*>(year->Widget());
    QLineEdit* edit = box != nullptr ? box->findChild<QLineEdit*>() : nullptr;
    return edit != nullptr ? plat::FromQ(edit->text()) : std::string("<no edit>");
}

void TypeYear(Person& p, plat::TSpinEdit* year, const std::string& text)
{
    p.Click(year);
    p.Key("a", Person::kCtrl);
    p.Type(text);
    p.WaitUntil("the year is typed", [year, text] { return year->Text() == text; }, 5000);
}

// The platform's own message box shown now with text; none when no such box shows.
plat::TForm* BoxMessageShown(const std::string& text)
{
    for (QWidget* w : QApplication::topLevelWidgets()) {
        auto* f = dynamic_cast<plat::TForm*>(plat::ControlOfWidget(w));
        if (f == nullptr || !w->isVisible() || f->Name() != "MessageBox")
            continue;
        for (int i = 0; i < f->ComponentCount(); ++i)
            if (auto* label = dynamic_cast<plat::TLabel*>(f->Components(i));
                label != nullptr && label->Caption().find(text) != std::string::npos)
                return f;
    }
    return nullptr;
}

// Clicks OK on the message showing text.
void Acknowledge(Person& p, const std::string& text, const Where& where = Where::current())
{
    p.WaitUntil("the message \"" + text + "\" shows", [text] { return MessageShown(text) != nullptr; }, 10000, where);
    p.ClickButton(p.Ask([text] { return static_cast<plat::TForm*>(MessageShown(text)); }, where), "OK", where);
    p.WaitUntil("the message goes", [text] { return MessageShown(text) == nullptr; }, 10000, where);
}

TEST_F(AnalysisByKeyboardTest, TheSetUpWindowStopsAYearThatIsNoYearAndAsksAboutAPeriodBeyondTheData)
{
    Run([&](Person& p) {
        app::TFPrincipal* main = ChooseStation(p, *this, [this] { return Main(); });
        app::TfrmMain* setUp = OpenSetUp(p, main);
        p.Click(p.Ask([setUp] { return static_cast<plat::TControl*>(setUp->btnAddCorrel); }));
        p.WaitUntil("the best candidates become supports", [setUp] { return setUp->lbEstApoio->Items().Count() > 0; });
        plat::TSpinEdit* start = p.Ask([setUp] { return setUp->AnoIni; });

        // A letter in the year: refused with a message, the box keeps the text.
        TypeYear(p, start, "19x1");
        EXPECT_EQ(p.Ask([start] { return ShownYear(start); }), "19x1") << "the box shows what was typed";
        // Leaving the box for "Calcular" refuses the text before anything runs.
        p.ClickButton(setUp, "&Calcular");
        const std::string refusal = "O valor \"19x1\" não é válido";
        p.WaitUntil("the box's message shows", [refusal] { return BoxMessageShown(refusal) != nullptr; });
        p.ClickButton(p.Ask([refusal] { return BoxMessageShown(refusal); }), "OK");
        p.WaitUntil("the box's message goes", [refusal] { return BoxMessageShown(refusal) == nullptr; });
        EXPECT_EQ(p.Ask([start] { return ShownYear(start); }), "19x1") << "the box keeps the text";
        EXPECT_FALSE(p.Ask([this] { return Calculated(); })) << "a year with a letter was calculated";

        // A start before the station's data: the main window's question; "Não" runs nothing.
        TypeYear(p, start, "1950");
        p.ClickButton(setUp, "&Calcular");
        plat::TForm* question = p.WaitForm("Confirmação");
        EXPECT_NE(p.Ask([] {
            return MessageShown("O período escolhido (01/1950 a 12/2000) vai além dos dados da estação (01/1989 a "
                                "12/2000): os meses sem dados serão estimados. Deseja continuar?");
        }),
                  nullptr);
        p.ClickButton(question, "Não");
        p.WaitWindowGone("Confirmação");
        p.Pause(500);
        EXPECT_FALSE(p.Ask([this] { return Calculated(); })) << "\"Não\" calculated";
        EXPECT_TRUE(p.Ask([setUp] { return !setUp->Calculando() && setUp->btnCalcular->Enabled(); }));

        // "Anual" over six years of a station with twelve: the period's rule speaks.
        TypeYear(p, start, "1995");
        plat::TControl* tipo = p.Ask([setUp] { return static_cast<plat::TControl*>(setUp->rgTipoCalculo); });
        const QRect caixa = p.Rect(tipo);
        p.Click(QPoint(caixa.left() + caixa.width() * 3 / 4 - 20, caixa.top() + caixa.height() * 2 / 3));
        Acknowledge(p, "O período de análise deve ter um período mínimo de 10 anos.");
        EXPECT_EQ(p.Ask([setUp] { return setUp->rgTipoCalculo->ItemIndex(); }), 0) << "back to \"Mensal\"";
        CloseSetUp(p, setUp);
    });
}

// The bluish pixels of a push button, where the style draws its focus mark.
int FocusInk(const QImage& shot, const QRect& button)
{
    int n = 0;
    for (int y = button.top(); y <= button.bottom(); ++y)
        for (int x = button.left(); x <= button.right(); ++x) {
            const QColor c = shot.pixelColor(x, y);
            if (c.blue() > c.red() + 40 && c.blue() > c.green() + 10)
                ++n;
        }
    return n;
}

TEST_F(AnalysisByKeyboardTest, TabReachesEveryControlOfTheSetUpWindowAndShowsWhereTheFocusIsOnAButton)
{
    Run([&](Person& p) {
        app::TFPrincipal* main = ChooseStation(p, *this, [this] { return Main(); });
        app::TfrmMain* setUp = OpenSetUp(p, main);
        // Alt+9 chooses the best supports; Alt+E drops the last one chosen (not tested,
        // so the number tested stays), and Alt+I adds it again from the candidate
        // grid, which stands on it.
        p.Click(p.Ask([setUp] { return static_cast<plat::TControl*>(setUp->G1); }));
        p.Key("9", Person::kAlt);
        p.WaitUntil("Alt+9 chose the supports", [setUp] { return setUp->lbEstApoio->Items().Count() > 2; });
        const int escolhidas = p.Ask([setUp] { return setUp->lbEstApoio->Items().Count(); });
        p.Ask([setUp, escolhidas] { setUp->lbEstApoio->SetItemIndex(escolhidas - 1); });
        p.Key("e", Person::kAlt);
        p.WaitUntil("Alt+E dropped a support",
                    [setUp, escolhidas] { return setUp->lbEstApoio->Items().Count() == escolhidas - 1; });
        p.Key("i", Person::kAlt);
        p.WaitUntil("Alt+I added it again",
                    [setUp, escolhidas] { return setUp->lbEstApoio->Items().Count() == escolhidas; });

        // Every control a person uses, as the window shows it now.
        const std::vector<plat::TWinControl*> wanted = p.Ask([setUp] {
            std::vector<plat::TWinControl*> all = {
                setUp->dbgApoios, setUp->lbEstApoio, setUp->btnAdicionar, setUp->btnApagar,    setUp->btnAddCorrel,
                setUp->btnMoverUp, setUp->btnMoverDown, setUp->SpinEdit1, setUp->btnGrafEstacao, setUp->btnMapa,
                setUp->MesIni,     setUp->AnoIni,      setUp->MesFim,      setUp->AnoFim,       setUp->btnCorrelacao,
                setUp->G1,         setUp->G2,          setUp->G5,          setUp->cbG5,         setUp->btnSugeridos,
                setUp->rgTipoCalculo, setUp->cbTipoCalculo, setUp->MinPerCent, setUp->LimValue, setUp->btnCalcular,
                setUp->btnResultados, setUp->btnFechar, setUp->btnAjuda};
            std::vector<plat::TWinControl*> enabled;
            for (plat::TWinControl* c : all)
                if (c->CanFocus())
                    enabled.push_back(c);
            return enabled;
        });
        // Round the Tab cycle from "mm" back to it, and back again by Shift+Tab.
        plat::TWinControl* mm = p.Ask([setUp] { return static_cast<plat::TWinControl*>(setUp->LimValue); });
        p.Click(mm);
        p.WaitUntil("the focus is in \"mm\"", [mm] { return plat::GetFocus() == mm; });
        const TabCycle cycle = WalkTabCycle(p, setUp);
        EXPECT_TRUE(cycle.faults.empty()) << Told(cycle);
        for (plat::TWinControl* c : wanted) {
            const std::string name = p.Ask([c] { return c->Name(); });
            EXPECT_NE(std::find(cycle.forward.begin(), cycle.forward.end(), name), cycle.forward.end())
                << name << " is not in the Tab cycle";
        }
        p.WaitUntil("the walk ends back in \"mm\"", [mm] { return plat::GetFocus() == mm; });

        // From "mm", Tab comes to "&Calcular", which shows the focus mark.
        plat::TControl* calcular = p.Ask([setUp] { return static_cast<plat::TControl*>(setUp->btnCalcular); });
        const QRect button = p.Rect(calcular);
        const int before = FocusInk(p.Screenshot("setup-focus-in-mm"), button);
        p.Key("Tab");
        p.WaitUntil("Tab went to \"&Calcular\"", [setUp] { return plat::GetFocus() == setUp->btnCalcular; });
        p.Pause(300);
        const int after = FocusInk(p.Screenshot("setup-focus-on-calcular"), button);
        EXPECT_LE(before, 2) << "the button shows a mark without the focus";
        EXPECT_GE(after, 20) << "the focused button shows no mark (" << after << " pixels)";
        CloseSetUp(p, setUp);
    });
}

TEST_F(AnalysisByKeyboardTest, TheCorrectionsGridScrollsBackAndThePagesTurnByKeysAndFollowTheWindow)
{
    Run([&](Person& p) {
        app::TFPrincipal* main = ChooseStation(p, *this, [this] { return Main(); });
        app::TfrmMain* setUp = OpenSetUp(p, main);
        app::TfrmResult* r = Calculate(p, setUp);
        grid::TtsCustomDBGrid* grade = p.Ask([r] { return r->dbgResultado; });
        const int mes = p.Ask([grade] { return grade->DBCol(2)->DisplayCol(); });
        const int gravar = p.Ask([grade] { return grade->DBCol(10)->DisplayCol(); });
        // The keep column is in view as the window opens.
        EXPECT_EQ(p.Ask([grade] { return grade->LeftCol(); }), mes);
        const QPoint keep = p.Ask([grade, gravar] { return QPoint(grade->ColLeft(gravar), grade->DBCol(10)->Width()); });
        const int client = p.Ask([grade] { return grade->ClientWidth(); });
        EXPECT_TRUE(keep.x() >= 0 && keep.x() + keep.y() <= client)
            << "the keep column (at " << keep.x() << ", " << keep.y() << " wide) is cut off at " << client;

        // Right to the supports and back by Left: "Mês" comes back.
        const int ano = p.Ask([grade] { return grade->DBCol(3)->DisplayCol(); });
        p.Click(p.At(grade, QPoint(p.Ask([grade, ano] { return grade->ColLeft(ano) + 10; }), 30)));
        for (int i = 0; i < 20; ++i)
            p.Key("Right");
        const int right = p.Ask([grade] { return grade->LeftCol(); });
        EXPECT_GT(right, mes) << "the view did not scroll right";
        const int editando = p.Ask([grade] { return grade->Col(); });
        // The value being edited takes Left first, its caret going to its start.
        for (int i = 0; i < 160 && p.Ask([grade] { return grade->LeftCol(); }) != mes; ++i)
            p.Key("Left");
        EXPECT_EQ(p.Ask([grade] { return grade->LeftCol(); }), mes)
            << "Left stopped short of \"Mês\" (from " << right << ", the current column " << editando << ")";

        // Ctrl+PgDn and Ctrl+PgUp turn the pages from anywhere, the grid too; there
        // Ctrl+Tab leaves the grid for the next control, from which Ctrl+Tab and
        // Ctrl+Shift+Tab turn the pages.
        plat::TPageControl* paginas = p.Ask([r] { return r->pcResultado; });
        const auto naGrade = [grade] {
            for (const plat::TWinControl* w = plat::GetFocus(); w != nullptr; w = w->Parent())
                if (w == grade)
                    return true;
            return false;
        };
        struct Turn {
            const char* key;
            unsigned modifiers;
            int page;
        };
        const auto turn = [&](const Turn& t) {
            p.Key(t.key, t.modifiers);
            p.WaitUntil(std::string("the page turns to ") + std::to_string(t.page),
                        [paginas, t] { return paginas->ActivePageIndex() == t.page; }, 5000);
        };
        for (const Turn& t : {Turn{"Next", Person::kCtrl, 1}, Turn{"Prior", Person::kCtrl, 0}})
            turn(t);
        p.WaitUntil("the focus is back in the grid of the page shown", naGrade, 5000);
        p.Key("Tab", Person::kCtrl);
        p.WaitUntil("Ctrl+Tab leaves the grid", [naGrade] { return !naGrade(); }, 5000);
        EXPECT_EQ(p.Ask([paginas] { return paginas->ActivePageIndex(); }), 0) << "leaving the grid turned no page";
        for (const Turn& t : {Turn{"Tab", Person::kCtrl, 1}, Turn{"Tab", Person::kCtrl | Person::kShift, 0}})
            turn(t);

        // A larger window: the pages, the grid and the charts grow with it, the
        // commands keep to the right edge.
        const unsigned long janela = p.ShownWindow(p.Ask([r] { return r->Caption(); }));
        ASSERT_NE(janela, 0UL);
        const QRect antes = p.ClientRect(janela);
        const QSize gradeAntes = p.Ask([grade] { return QSize(grade->Width(), grade->Height()); });
        const int fecharAntes = p.Ask([r] { return r->ClientWidth() - r->btnFechar->Left(); });
        plat::TControl* grafico = p.Ask([r] { return static_cast<plat::TControl*>(r->dbcIndicePlu); });
        const QSize graficoAntes = p.Ask([grafico] { return QSize(grafico->Width(), grafico->Height()); });
        p.Ask([r] { r->Widget()->resize(r->Widget()->width() + 160, r->Widget()->height() + 120); });
        p.WaitUntil("the window manager shows the window larger",
                    [&p, janela, antes] { return p.ClientRect(janela).width() >= antes.width() + 150; }, 5000);
        p.WaitUntil("the corrections grid follows the window", [grade, gradeAntes] {
            return QSize(grade->Width(), grade->Height()) == gradeAntes + QSize(160, 120);
        }, 5000);
        EXPECT_EQ(p.Ask([r] { return r->ClientWidth() - r->btnFechar->Left(); }), fecharAntes)
            << "\"&Fechar\" keeps to the right edge";
        // The grid paints its cells into the band the window gained: little of it
        // is the bare face of the window, which shows between the pages and the
        // commands. The screen is read again until the cells show, or a while.
        const QRect grid = p.Rect(grade);
        const QRect ganho(grid.right() - 150, grid.top() + 30, 120, 60);
        const QPoint vao = p.At(r, QPoint(p.Ask([r] { return r->pcResultado->Left() + r->pcResultado->Width() + 3; }),
                                           p.Ask([r] { return r->gbLegenda->Top() + r->gbLegenda->Height() + 20; })));
        QImage shot = p.Screenshot("results-larger");
        for (int look = 0; look < 30 && Count(shot, ganho, 255, 255, 255) <= 120 * 60 / 5; ++look) {
            p.Pause(100);
            shot = p.Screenshot("results-larger");
        }
        const QColor face = shot.pixelColor(vao);
        EXPECT_LT(Count(shot, ganho, face.red(), face.green(), face.blue()), 120 * 60 / 5)
            << "the grid's new band shows the window's face";
        EXPECT_GT(Count(shot, ganho, 255, 255, 255), 120 * 60 / 5) << "no white cells in the grid's new band";
        // The index chart stretches too.
        p.ClickTab(paginas, "Índice Pluviométrico");
        EXPECT_EQ(p.Ask([grafico] { return QSize(grafico->Width(), grafico->Height()); }), graficoAntes + QSize(160, 120))
            << "the index chart follows the window";
        CloseResultsAndSetUp(p, r, setUp);
    });
}

}  // namespace
}  // namespace display
