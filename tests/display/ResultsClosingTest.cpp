// The results window closed by the window manager on a real display, with a value
// typed into a kept month's "2a. Corr." cell and left there: Alt+F4 and a click on
// the title bar's close box post the value before anything is asked, so the change
// since the last save is asked about, saved on "Sim", and Chuvas receives the value
// as typed; and "&Fechar" pressed by its Alt+F, the window system's short-cut. A
// click on "&Fechar" is taken by the offscreen tests.
#include <QApplication>
#include <QWidget>

#include <functional>
#include <string>

#include "app/analysis/results/Result.h"
#include "app/analysis/setup/Main.h"
#include "app/shell/mainwindow/Principal.h"
#include "engine/mensagens/MensagemDlgs.h"
#include "grid/db/core/CustomDBGrid.h"
#include "platform/data/dataset/ADODataSet.h"
#include "platform/data/dataset/Field.h"
#include "platform/rtl/text/DateTime.h"
#include "platform/rtl/variant/Variant.h"
#include "platform/ui/controls/StdCtrls.h"
#include "platform/ui/core/Forms.h"
#include "platform/ui/dialogs/ScriptedPrompter.h"
#include "tests/display/AnalysisSteps.h"
#include "tests/display/ProgramOnDisplay.h"

namespace display {
namespace {

const char* const kChangedSinceSaved =
    "As correções marcadas na tabela foram alteradas depois de salvas.\n Deseja salvá-las antes de gravar a "
    "consistência?\n (Não: grava as correções salvas antes; Cancelar: volta à tabela.)";

class ResultsClosingTest : public ProgramOnDisplayTest {
protected:
    // A calculation run to its results window; there, the month kept at 86,3 alone and
    // saved by the mouse, then typed over and left in its cell, and the window closed
    // by close(p, r); the questions answered by the mouse, the write-back said.
    void CloseWithAValueLeftInItsCell(const std::function<void(Person&, app::TfrmResult*)>& close,
                                      const std::string& typed, const std::string& written);
    // A click on the current month's date, Right to its second correction, and typed
    // over it, left in the cell.
    static void TypeIntoTheSecondCorrection(Person& p, app::TfrmResult* r, const std::string& typed);
};

void ResultsClosingTest::TypeIntoTheSecondCorrection(Person& p, app::TfrmResult* r, const std::string& typed)
{
    auto* grid = p.Ask([r] { return r->dbgResultado; });
    p.Click(p.At(grid, p.Ask([grid] { return CellCentre(grid, app::TfrmResult::colData, grid->Row()); })));
    p.WaitUntil("the click puts the focus into the grid", [grid] { return FocusWithin(grid); });
    for (int guard = 0; guard < 20 && p.Ask([grid] { return grid->CurrentDataCol(); }) != app::TfrmResult::colOcorr2;
         ++guard)
        p.Key("Right");
    ASSERT_EQ(p.Ask([grid] { return grid->CurrentDataCol(); }), app::TfrmResult::colOcorr2);
    p.Type(typed);
    p.WaitUntil("the typed value is being edited",
                [r] { return r->adoqResultado->State() == plat::TDataSetState::dsEdit; }, 5000);
    p.Pause(300);
}

void ResultsClosingTest::CloseWithAValueLeftInItsCell(const std::function<void(Person&, app::TfrmResult*)>& close,
                                                       const std::string& typed, const std::string& written)
{
    const std::string month = "1990-04-01";
    Sqlite(Base(), "DELETE FROM Chuvas WHERE EstacaoCodigo = 194802 AND NivelConsistencia = 2");
    Run([&](Person& p) {
        app::TFPrincipal* main = ChooseStation(p, *this, [this] { return Main(); });
        app::TfrmMain* setUp = OpenSetUp(p, main);
        app::TfrmResult* r = Calculate(p, setUp);
        const std::string caption = p.Ask([r] { return r->Caption(); });
        Sqlite(Base(), "UPDATE Resultado SET Gravar = 0");
        Sqlite(Base(), "UPDATE Resultado SET A2 = '*', Gravar = 1, Ocorr2 = 86.3 WHERE Data = '" + month + "'");
        ASSERT_TRUE(p.Ask([r] {
            r->adoqResultado->Requery();
            return r->adoqResultado->Locate("Data", plat::Variant(plat::EncodeDate(1990, 4, 1)));
        }));
        p.Click(p.Ask([r] { return static_cast<plat::TControl*>(r->btnSalvarCorrecoes); }));
        p.ClickButton(WaitMessage(p, "Confirmar a gravação das correções marcadas na tabela?"), "Sim");
        p.ClickButton(WaitMessage(p, "Correções gravadas com sucesso."), "OK");
        ASSERT_EQ(p.Ask([r] { return plat::DateToIso(r->adoqResultado->FieldByName("Data")->AsDateTime()); }), month);
        TypeIntoTheSecondCorrection(p, r, typed);
        ASSERT_EQ(Sqlite(Base(), "SELECT Ocorr2 FROM Resultado WHERE Data = '" + month + "'"), "86.3")
            << "the value is still in its cell only";
        close(p, r);
        // Written back, the change since the save saved first, and said.
        p.ClickButton(WaitMessage(p, "Confirmar a gravação da consistência realizada?"), "Sim");
        p.ClickButton(WaitMessage(p, kChangedSinceSaved), "Sim");
        p.WaitUntil("the write-back is said", [] { return MessageShown("Consistência gravada: ") != nullptr; }, 60000);
        p.ClickButton(p.Ask([] { return static_cast<plat::TForm*>(MessageShown("Consistência gravada: ")); }), "OK");
        p.WaitWindowGone(caption, 20000);
        CloseSetUp(p, setUp);
    });
    EXPECT_EQ(Sqlite(Base(), "SELECT Total || '/' || TotalStatus FROM Chuvas WHERE EstacaoCodigo = 194802 AND "
                             "NivelConsistencia = 2 AND Data = '" + month + "'"),
              written);
}

TEST_F(ResultsClosingTest, AValueLeftInItsCellReachesChuvasWhenAltF4ClosesTheWindow)
{
    CloseWithAValueLeftInItsCell([](Person& p, app::TfrmResult*) { p.Key("F4", Person::kAlt); }, "90", "90.0/2");
}

TEST_F(ResultsClosingTest, AValueLeftInItsCellReachesChuvasWhenTheCloseBoxClosesTheWindow)
{
    CloseWithAValueLeftInItsCell([](Person& p, app::TfrmResult* r) { p.ClickCloseBox(r); }, "91,5", "91.5/2");
}

// "&Fechar" pressed by its Alt+F, the window system's short-cut of the button.
TEST_F(ResultsClosingTest, AValueLeftInItsCellReachesChuvasWhenAltFPressesFechar)
{
    CloseWithAValueLeftInItsCell([](Person& p, app::TfrmResult*) { p.Key("f", Person::kAlt); }, "92", "92.0/2");
}

// A value the cell refuses, left there: Alt+F4, the close box and Alt+F each meet
// the refusal and leave the window open, with the value still in its cell and
// nothing asked; none of these moves the focus out of the grid, so the window's own
// check of the pending edit is all that keeps it open. Esc then takes the value
// back, and the window closes writing nothing.
TEST_F(ResultsClosingTest, AValueLeftInItsCellAndRefusedKeepsTheWindowOpenByEveryWayOfClosing)
{
    const std::string month = "1990-04-01";
    Sqlite(Base(), "DELETE FROM Chuvas WHERE EstacaoCodigo = 194802 AND NivelConsistencia = 2");
    struct Road {
        const char* name;
        std::function<void(Person&, app::TfrmResult*)> close;
    };
    const Road roads[] = {
        {"Alt+F4", [](Person& p, app::TfrmResult*) { p.Key("F4", Person::kAlt); }},
        {"the close box", [](Person& p, app::TfrmResult* r) { p.ClickCloseBox(r); }},
        {"Alt+F", [](Person& p, app::TfrmResult*) { p.Key("f", Person::kAlt); }},
    };
    const auto shown = [](const std::string& part) -> plat::TForm* {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* f = dynamic_cast<plat::TForm*>(plat::ControlOfWidget(w));
                f != nullptr && w->isVisible() && f->Modal() && plat::DescribeForm(*f).Text().find(part) != std::string::npos)
                return f;
        return nullptr;
    };
    const std::string confirm = "Confirmar a gravação da consistência realizada?";
    Run([&](Person& p) {
        app::TFPrincipal* main = ChooseStation(p, *this, [this] { return Main(); });
        app::TfrmMain* setUp = OpenSetUp(p, main);
        app::TfrmResult* r = Calculate(p, setUp);
        const std::string caption = p.Ask([r] { return r->Caption(); });
        ASSERT_TRUE(p.Ask([r] { return r->adoqResultado->Locate("Data", plat::Variant(plat::EncodeDate(1990, 4, 1))); }));
        const std::string before = Sqlite(Base(), "SELECT Ocorr2 FROM Resultado WHERE Data = '" + month + "'");
        TypeIntoTheSecondCorrection(p, r, "-5");
        for (const Road& road : roads) {
            SCOPED_TRACE(road.name);
            road.close(p, r);
            p.WaitUntil("the refusal naming the column", [&] { return shown("2a. Corr.") != nullptr; }, 20000);
            EXPECT_EQ(p.Ask([&] { return shown(confirm); }), nullptr) << "asked before the refusal was answered";
            p.ClickButton(p.Ask([&] { return shown("2a. Corr."); }), "OK");
            p.WaitUntil("the refusal answered", [&] { return shown("2a. Corr.") == nullptr; });
            p.Pause(1000);
            EXPECT_EQ(p.Ask([&] { return shown(confirm); }), nullptr) << "the write-back asked about";
            EXPECT_TRUE(p.WindowShown(caption)) << "the window closed";
            EXPECT_EQ(p.Ask([r] { return r->adoqResultado->State(); }), plat::TDataSetState::dsEdit)
                << "the value left its cell";
            if (p.Ask([&] { return shown(confirm); }) != nullptr || !p.WindowShown(caption))
                return;
        }
        EXPECT_EQ(Sqlite(Base(), "SELECT Ocorr2 FROM Resultado WHERE Data = '" + month + "'"), before);
        p.Key("Escape");
        p.Pause(300);
        p.Key("F4", Person::kAlt);
        p.ClickButton(WaitMessage(p, confirm), "Não");
        p.WaitWindowGone(caption, 20000);
        CloseSetUp(p, setUp);
    });
    EXPECT_EQ(Sqlite(Base(), "SELECT count(*) FROM Chuvas WHERE EstacaoCodigo = 194802 AND NivelConsistencia = 2"), "0");
}

}  // namespace
}  // namespace display
