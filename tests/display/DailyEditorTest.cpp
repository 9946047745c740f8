// The daily-value editor on a real display, where its window is made as it shows:
// what is typed right after it opens replaces the first day's value; the days the
// month does not have look disabled and show nothing; a day's value refused and
// answered leaves no window being made behind it.
#include <QImage>
#include <QRect>

#include <string>

#include "app/analysis/daily/Diario.h"
#include "app/analysis/results/Result.h"
#include "app/analysis/setup/Main.h"
#include "app/shell/mainwindow/Principal.h"
#include "grid/db/columns/DBCol.h"
#include "grid/db/core/CustomDBGrid.h"
#include "platform/data/controls/DBEdit.h"
#include "platform/data/dataset/ADODataSet.h"
#include "platform/data/dataset/Field.h"
#include "platform/rtl/text/DateTime.h"
#include "platform/rtl/variant/Variant.h"
#include "platform/ui/controls/Notebook.h"
#include "platform/ui/controls/StdCtrls.h"
#include "platform/ui/graphics/Graphics.h"
#include "platform/ui/input/Input.h"
#include "tests/display/AnalysisSteps.h"
#include "tests/display/ProgramOnDisplay.h"

namespace display {
namespace {

const char* const kEditor = "Dados Diários da Estação em Análise";

class DailyEditorTest : public ProgramOnDisplayTest {
protected:
    // The month of the results marked as suggested, made the current row and shown on
    // the daily page.
    void ToTheDailyPage(Person& p, app::TfrmResult* r, int year, int month)
    {
        const std::string date = std::to_string(year) + "-" + (month < 10 ? "0" : "") + std::to_string(month) + "-01";
        Sqlite(Base(), "UPDATE Resultado SET A2 = '*' WHERE Data = '" + date + "'");
        ASSERT_TRUE(p.Ask([r, year, month] {
            r->adoqResultado->Requery();
            return r->adoqResultado->Locate("Data", plat::Variant(plat::EncodeDate(year, month, 1)));
        }));
        p.ClickTab(p.Ask([r] { return r->pcResultado; }), "Dados Diários");
        p.WaitUntil("the daily page shows its commands", [r] {
            return r->btnAlterarDadosDiarios->HasWidget() && r->btnAlterarDadosDiarios->Widget()->isVisible();
        });
        p.Pause(300);
    }

    // "&Compatibilizar..." clicked, until the editor is the active window.
    app::TfrmDiario* OpenEditor(Person& p, app::TfrmResult* r)
    {
        p.Click(p.Ask([r] { return static_cast<plat::TControl*>(r->btnAlterarDadosDiarios); }));
        auto* editor = static_cast<app::TfrmDiario*>(p.WaitForm(kEditor));
        p.WaitUntil("the editor is active", [editor] { return editor->Widget()->isActiveWindow(); });
        return editor;
    }

    // A box's inside, within its sunken frame.
    static QRect Inside(const QRect& box) { return box.adjusted(3, 3, -3, -3); }
};

// Typed at once, "1,5" is day 01's new value (not typed before its old text); the
// boxes of the days April lacks have the face colour and no text, the others the
// window's colour with their values.
TEST_F(DailyEditorTest, OpensWithTheFirstDaySelectedAndTheDaysTheMonthLacksLookingDisabled)
{
    Run([&](Person& p) {
        app::TFPrincipal* main = ChooseStation(p, *this, [this] { return Main(); });
        app::TfrmMain* setUp = OpenSetUp(p, main);
        app::TfrmResult* r = Calculate(p, setUp);
        ToTheDailyPage(p, r, 1990, 4);
        const QColor face = ScreenColour(p, plat::clBtnFace);
        const QColor window = ScreenColour(p, plat::clWindow);

        app::TfrmDiario* editor = OpenEditor(p, r);
        auto* day1 = p.Ask([editor] { return editor->DBEditDia(1); });
        p.WaitUntil("the first day has the focus", [day1] { return plat::GetFocus() == day1; });
        p.Type("1,5");
        p.WaitUntil("what is typed reaches day 01", [day1] { return day1->Text().find('5') != std::string::npos; },
                    5000);
        p.Pause(200);
        EXPECT_EQ(p.Ask([day1] { return day1->Text(); }), "1,5") << "the typing replaces day 01's value";

        const QRect box30 = Inside(p.Rect(p.Ask([editor] { return static_cast<plat::TControl*>(editor->DBEditDia(30)); })));
        const QRect box31 = Inside(p.Rect(p.Ask([editor] { return static_cast<plat::TControl*>(editor->DBEditDia(31)); })));
        const QImage shot = ScreenshotShowing(p, "daily-editor-april", [&](const QImage& s) {
            return Count(s, box31, face.red(), face.green(), face.blue()) > box31.width() * box31.height() / 2;
        });
        EXPECT_GT(Count(shot, box31, face.red(), face.green(), face.blue()), box31.width() * box31.height() / 2)
            << "the box of 31 April in the face colour";
        EXPECT_EQ(Count(shot, box31, 0, 0, 0), 0) << "and empty";
        EXPECT_GT(Count(shot, box30, window.red(), window.green(), window.blue()), box30.width() * box30.height() / 2)
            << "the box of 30 April in the window's colour";
        EXPECT_GT(Count(shot, box30, 0, 0, 0), 3) << "with its value";

        p.ClickButton(editor, "Cancelar");
        p.WaitWindowGone(kEditor);
        CloseResultsAndSetUp(p, r, setUp);
    });
}

// Day 02 of a February clicked, End, ",5" typed after its "0,0" and "Recalcular": the
// field's refusal, answered by Return, is the last window made; none keeps being made
// after it (a loop of refusals would make one every few tenths of a second).
TEST_F(DailyEditorTest, ARefusedDayAnsweredByReturnLeavesNoWindowsBeingMadeAfterIt)
{
    const std::string refusal = "'0,0,5' não é um número válido para o campo \"dia 02\".";
    Run([&](Person& p) {
        app::TFPrincipal* main = ChooseStation(p, *this, [this] { return Main(); });
        app::TfrmMain* setUp = OpenSetUp(p, main);
        app::TfrmResult* r = Calculate(p, setUp);
        Sqlite(Base(), "UPDATE ChuvasTemp SET Chuva02 = 0 WHERE EstacaoCodigo = 194802 AND Data = '1990-02-01'");
        ToTheDailyPage(p, r, 1990, 2);

        app::TfrmDiario* editor = OpenEditor(p, r);
        auto* day2 = p.Ask([editor] { return editor->DBEditDia(2); });
        ASSERT_EQ(p.Ask([day2] { return day2->Text(); }), "0,0");
        p.Click(day2);
        p.WaitUntil("day 02 has the focus", [day2] { return plat::GetFocus() == day2; });
        p.Key("End");
        p.Type(",5");
        p.WaitUntil("day 02 reads 0,0,5", [day2] { return day2->Text() == "0,0,5"; }, 5000);
        p.WatchWindowsMade();
        p.ClickButton(editor, "Recalcular");
        WaitMessage(p, refusal);
        EXPECT_GE(p.NewWindows(), 1) << "the refusal's own window is seen made";
        p.Key("Return");
        p.WaitUntil("the refusal is answered", [&refusal] { return MessageShown(refusal) == nullptr; });
        p.Pause(300);
        p.NewWindows();
        p.Pause(2000);
        const int made = p.NewWindows();
        p.StopWatchingWindows();
        EXPECT_LE(made, 2) << "windows made in the 2 s after the answer";
        EXPECT_EQ(p.Ask([] { return MessageShown("não é um número") == nullptr; }), true) << "no refusal shows";
        p.WaitUntil("the editor is active again", [editor] { return editor->Widget()->isActiveWindow(); });

        p.ClickButton(editor, "Cancelar");
        p.WaitWindowGone(kEditor);
        CloseResultsAndSetUp(p, r, setUp);
    });
}

}  // namespace
}  // namespace display
