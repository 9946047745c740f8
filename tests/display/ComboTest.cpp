// A grid's combo on a real display: a person opens a cell's list with the
// mouse on the cell's button and picks an entry with a click, then presses the
// button, drags into the list and lets go on an entry. The list is a pop-up
// window of its own: the window manager must leave it where the grid put it,
// and the grid's window keeps the activation and the grid the focus.
#include <QApplication>

#include <memory>

#include "grid/control/dropdown/Combo.h"
#include "grid/control/plain/Grid.h"
#include "grid/control/props/Columns.h"
#include "platform/ui/core/application/Activation.h"
#include "platform/ui/core/Forms.h"
#include "platform/ui/input/Input.h"
#include "platform/ui/graphics/Graphics.h"
#include "tests/display/ProgramOnDisplay.h"

namespace display {
namespace {

using ComboTest = ProgramOnDisplayTest;

// The plain grid, with the list it shows and the value being edited in view.
class ShownGrid : public grid::TtsGrid {
public:
    using TtsGrid::TtsGrid;
    using TtsBaseGrid::CurrentCellValue;
    using TtsBaseGrid::DropDownGrid;
};

// A form with a grid whose first column offers the list alpha, beta, gamma.
struct ComboWindow {
    std::unique_ptr<plat::TForm> form = std::make_unique<plat::TForm>(nullptr);
    ShownGrid* grid = new ShownGrid(form.get());

    ComboWindow()
    {
        form->SetCaption("Lista");
        form->SetBounds(120, 120, 360, 260);
        grid->SetParent(form.get());
        grid->SetBounds(10, 10, 300, 180);
        grid->SetCols(2);
        grid->SetRows(4);
        grid->SetDefaultColWidth(90);
        grid->SetDefaultRowHeight(22);
        grid->SetStoreData(true);
        grid->SetCell(1, 1, plat::Variant("beta"));
        grid::TtsCol& col = *grid->GridCols().Item(1);
        col.SetButtonType(grid::btCombo);
        col.CreateCombo();
        grid::TtsBaseGrid& list = *col.Combo()->ComboGrid();
        list.SetStoreData(true);
        list.SetRows(3);
        list.SetCell(1, 1, plat::Variant("alpha"));
        list.SetCell(1, 2, plat::Variant("beta"));
        list.SetCell(1, 3, plat::Variant("gamma"));
    }

    // The value the current cell (1, 1) shows, taken or still being edited.
    std::string Value() const { return plat::VarToStr(grid->CurrentCellValue()); }
    bool Open() const { return grid->ComboDropDownVisible(); }
    grid::TtsBaseGrid* List() const { return grid->DropDownGrid(); }
    bool GridHasFocus() const
    {
        for (const plat::TWinControl* w = plat::GetFocus(); w != nullptr; w = w->Parent())
            if (w == grid)
                return true;
        return false;
    }
};

// The middle of the right end of cell (1, 1): its combo button.
QPoint ButtonOf(Person& p, ComboWindow& w)
{
    const QPoint right = p.Ask([&w] {
        const plat::TRect cell = w.grid->CellBounds(1, 1);
        return QPoint(cell.Right - 6, (cell.Top + cell.Bottom) / 2);
    });
    return p.At(w.grid, right);
}

// The middle of list row `row`, on the screen.
QPoint EntryOf(Person& p, ComboWindow& w, int row)
{
    plat::TControl* list = p.Ask([&w] { return static_cast<plat::TControl*>(w.List()); });
    const QPoint at = p.Ask([list, row] {
        const int height = static_cast<grid::TtsComboGrid*>(list)->DefaultRowHeight();
        return QPoint(20, (row - 1) * height + height / 2);
    });
    return p.At(list, at);
}

TEST_F(ComboTest, APersonOpensACellsListByItsButtonAndPicksAnEntryByClickAndByDrag)
{
    ComboWindow w;
    w.form->Show();
    RunWithoutProgram([&](Person& p) {
        const unsigned long window = p.WaitWindow("Lista");
        // The first click makes the cell current and focuses the grid; the
        // button then opens the list under the cell.
        p.Click(p.At(w.grid, p.Ask([&w] {
            const plat::TRect cell = w.grid->CellBounds(1, 1);
            return QPoint(cell.Left + 10, (cell.Top + cell.Bottom) / 2);
        })));
        p.WaitUntil("the grid has the focus", [&w] { return w.GridHasFocus(); });
        p.Click(ButtonOf(p, w));
        p.WaitUntil("the list opens", [&w] { return w.Open(); });
        const QPoint gamma = EntryOf(p, w, 3);
        const QRect cell = p.Rect(w.grid);
        EXPECT_GT(gamma.y(), cell.top()) << "the list lies below the grid's top";
        EXPECT_TRUE(p.Ask([&w] { return w.GridHasFocus(); })) << "the open list leaves the focus on the grid";
        const QImage shot = p.Screenshot("combo-open");
        const QRect listArea = p.Rect(p.Ask([&w] { return static_cast<plat::TControl*>(w.List()); }));
        // The entries are drawn where the grid put the list: dark text on the third row.
        EXPECT_GT(Count(shot, QRect(gamma - QPoint(15, 6), QSize(60, 12)), 0, 0, 0), 3) << "the entry's text";
        // The list does not search (AutoSearch asNone): it opens on its first
        // entry, alpha, drawn selected, while the cell holds beta.
        EXPECT_EQ(p.Ask([&w] { return w.List()->CurrentDataRow(); }), 1);
        EXPECT_EQ(p.Ask([&w] { return w.Value(); }), "beta");
        const auto rowColour = [&](int row) { return shot.pixel(EntryOf(p, w, row) + QPoint(50, 0)) & 0xFFFFFF; };
        EXPECT_NE(rowColour(1), rowColour(2)) << "alpha is drawn selected";
        EXPECT_EQ(rowColour(2), rowColour(3)) << "beta and gamma are not";
        p.Click(gamma);
        p.WaitUntil("a click on gamma takes it and closes the list", [&w] { return !w.Open(); });
        p.WaitUntil("gamma is in the cell", [&w] { return w.Value() == "gamma"; });
        EXPECT_TRUE(p.Ask([&w] { return w.GridHasFocus(); }));
        EXPECT_TRUE(p.Ask([&w] { return plat::FormActive(w.form.get()); })) << "the grid's window stays active";

        // Press on the button, drag into the list, let go on alpha.
        p.Click(ButtonOf(p, w));
        p.WaitUntil("the list opens again", [&w] { return w.Open(); });
        const QPoint alpha = EntryOf(p, w, 1);
        p.Key("Escape");
        p.WaitUntil("Esc closes it", [&w] { return !w.Open(); });
        p.Drag(ButtonOf(p, w), alpha);
        p.WaitUntil("the release on alpha takes it", [&w] { return !w.Open(); });
        p.WaitUntil("alpha is in the cell", [&w] { return w.Value() == "alpha"; });
        EXPECT_TRUE(p.Ask([&w] { return w.GridHasFocus(); }));
        // The cell shows the entry taken, and the list's texts are gone from the screen.
        const QPoint cellAt = p.At(w.grid, p.Ask([&w] {
            const plat::TRect cell = w.grid->CellBounds(1, 1);
            return QPoint(cell.Left, cell.Top);
        }));
        const QSize cellSize = p.Ask([&w] {
            const plat::TRect cell = w.grid->CellBounds(1, 1);
            return QSize(cell.Right - cell.Left - 16, cell.Bottom - cell.Top);
        });
        // The editor shows the text taken selected: the highlight behind it.
        const QRect cellArea(cellAt, cellSize);
        const QColor highlight = ScreenColour(p, plat::clHighlight);
        const auto marked = [&](const QImage& s) {
            return Count(s, cellArea, highlight.red(), highlight.green(), highlight.blue());
        };
        const QImage taken = ScreenshotShowing(p, "combo-taken", [&](const QImage& s) { return marked(s) > 20; });
        EXPECT_GT(marked(taken), 20) << "the cell shows the entry taken";
        // The open list's selected row was dark; closed, the grid's light cells show there.
        EXPECT_LT(Count(taken, listArea, 0, 0, 0), Count(shot, listArea, 0, 0, 0) / 2)
            << "the closed list's entries are still on the screen";
        (void)window;
    });
}

}  // namespace
}  // namespace display
