// The daily-value editor on a real display, where its window is made as it shows:
// what is typed right after it opens replaces the first day's value; the days the
// month does not have look disabled and show nothing.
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

}  // namespace
}  // namespace display
