// Row properties set by record key on a bound grid: the base grid's reads by
// window row, and so the painting, show them at whatever window row the record is
// in, through scrolling, a refresh, a reopen of the dataset and the deletion of
// another record; each property's pair of operations by key; the rows' fixed
// answers of a record window; the hooks the record selection fills later; and a
// row's own list, which the next drop-down loads when the row is current.
#include <QCoreApplication>
#include <QImage>
#include <functional>
#include <string>
#include <vector>

#include "tests/grid/db/DBGridFixture.h"
#include "tests/grid/db/GridKeyboard.h"
#include "grid/db/columns/DBCol.h"
#include "platform/ui/core/Forms.h"
#include "platform/ui/core/Messages.h"
#include "platform/ui/input/Input.h"
#include "platform/ui/input/InputSimulator.h"
#include "grid/control/dropdown/Combo.h"
#include "grid/control/props/Columns.h"
#include "grid/control/props/PropIds.h"
#include "grid/support/common/GridErrors.h"
#include "platform/rtl/text/SysUtils.h"

using namespace grid;
using namespace grid::testing;

namespace {

constexpr plat::TColor NoColor = 0x1FFFFFFF;
constexpr plat::TColor Yellow = 0x0000FFFF;

// Notes what the editor and the combo are asked, and the selection's notices;
// the grid does what it is asked all the same.
class RowGrid : public WindowGrid {
public:
    explicit RowGrid(plat::TComponent* owner) : WindowGrid(owner)
    {
        OnSelectChanged = [this](plat::TObject*, TtsSelectType, bool byUser) { userSelectNotices += byUser ? 1 : 0; };
    }
    using WindowGrid::DropDownGrid;
    std::vector<std::string> calls;
    int userSelectNotices = 0;

    void CellMaskChanged(int dataCol, const plat::Variant& dataRow) override
    {
        calls.push_back("mask " + std::to_string(dataCol) + " " + plat::VarToStr(dataRow));
        WindowGrid::CellMaskChanged(dataCol, dataRow);
    }
    void SetComboGridColWidth(TtsCombo& combo, int width) override
    {
        calls.push_back("combo width " + std::to_string(width));
        WindowGrid::SetComboGridColWidth(combo, width);
    }
};

class RowPropsTest : public DBGridTest {
protected:
    void Bind()
    {
        rows.SetName("dbgChuvas");
        OpenTable();
        rows.SetDataSourceProp(&source);
    }

    plat::Variant Key(int record) const { return plat::Variant(marks[static_cast<std::size_t>(record - 1)]); }

    // The window rows as "RegistroID=colour" for the coloured ones, by the base
    // grid's read of each window row.
    std::string ColouredRows()
    {
        std::string text;
        for (int r = 1; r <= rows.GridData().GetRecordCount(); ++r) {
            if (rows.GetRowColor(r) == NoColor)
                continue;
            text += (text.empty() ? "" : " ") + Name(rows.GridData().GetRowBookmark(r)) + "@" + std::to_string(r);
        }
        return text;
    }

    // The painted colour inside the data cell of window row, off its text.
    QColor PaintedAt(int row)
    {
        rows.Invalidate();
        rows.Update();
        const plat::TRect cell = rows.CellRect(1, row);
        return rows.WindowImage().pixelColor(cell.Right - 3, cell.Bottom - 3);
    }

    RowGrid rows{nullptr};
};

}  // namespace

TEST_F(RowPropsTest, ARowColourByKeyFollowsItsRecordThroughTheWindow)
{
    Bind();
    rows.SetRowColorByKey(Key(4), Yellow);
    EXPECT_EQ(ColouredRows(), "") << "record 4 is not in the window";

    table.Last();
    EXPECT_EQ(ColouredRows(), "4@1") << "scrolled to the end";
    EXPECT_EQ(PaintedAt(1), QColor(255, 255, 0));
    EXPECT_NE(PaintedAt(2), QColor(255, 255, 0));
    EXPECT_TRUE(rows.WindowImage().save(QCoreApplication::applicationDirPath() + "/row-colour-by-key-end.png"));

    table.First();
    EXPECT_EQ(ColouredRows(), "") << "scrolled back to the top";
    table.MoveBy(2);
    table.MoveBy(1);
    EXPECT_EQ(ColouredRows(), "4@3") << "one row down";
    EXPECT_EQ(PaintedAt(3), QColor(255, 255, 0));

    rows.Refresh(false);
    EXPECT_EQ(ColouredRows(), "4@3") << "refreshed";

    table.Close();
    EXPECT_EQ(ColouredRows(), "") << "closed";
    table.Open();
    EXPECT_EQ(ColouredRows(), "") << "reopened at the top";
    table.Last();
    EXPECT_EQ(ColouredRows(), "4@1") << "reopened, at the end";

    // Deleting record 5 moves record 6 up; record 4 keeps its colour.
    table.Prior();
    ASSERT_EQ(table.FieldByName("RegistroID")->AsInteger(), 5);
    table.Delete();
    table.Last();
    const int row = rows.GridData().BookmarkRow(marks[3]);
    ASSERT_GT(row, 0);
    EXPECT_EQ(ColouredRows(), "4@" + std::to_string(row)) << "after deleting another record";
    EXPECT_EQ(rows.GetRowColorByKey(Key(4)), Yellow);
    EXPECT_EQ(rows.GetRowColorByKey(Key(6)), NoColor);
    if (row != rows.Row()) {
        EXPECT_EQ(PaintedAt(row), QColor(255, 255, 0));
    }
}

TEST_F(RowPropsTest, RecordIdsKeepARowColourThroughAReopen)
{
    Bind();
    rows.SetOnGetRecordID([this](plat::TObject*, const plat::Variant&, plat::Variant& id) {
        id = table.FieldByName("RegistroID")->Value();
    });
    rows.SetUseRecordIds(true);
    rows.SetRowColorByKey(plat::Variant(5), Yellow);
    table.Last();
    EXPECT_EQ(ColouredRows(), "5@2");
    table.Close();
    table.Open();
    table.Last();
    EXPECT_EQ(ColouredRows(), "5@2") << "the id names the same record after a reopen";
    rows.SetUseRecordIds(false);
    EXPECT_EQ(rows.RecordRowProps().Count(), 0) << "a change of key kind empties the set";
    EXPECT_EQ(ColouredRows(), "");
}

// Each property: the default by key, a value set by key read back by key and by
// the window row of its record, and the element gone again with the default.
TEST_F(RowPropsTest, EveryRowPropertyByKeyAndByWindowRow)
{
    Bind();
    table.Last();
    const plat::Variant key = Key(5);
    const int row = 2;
    ASSERT_EQ(rows.KeyRow(key), row);
    plat::TFont font;
    font.SetSize(14);
    TtsCombo combo(&rows);
    combo.SetDropDownStyle(ddDropDownList);
    struct Case {
        const char* name;
        std::function<void(bool)> set;  // true: the value, false: the default
        std::function<std::string()> byKey;
        std::function<std::string()> byRow;
        std::string byDefault;
        std::string value;
    };
    auto& g = rows;
    const auto str = [](auto v) { return std::to_string(static_cast<long long>(v)); };
    const std::vector<Case> cases = {
        {"Color", [&](bool on) { g.SetRowColorByKey(key, on ? Yellow : NoColor); },
         [&] { return str(g.GetRowColorByKey(key)); }, [&] { return str(g.GetRowColor(row)); }, str(NoColor),
         str(Yellow)},
        {"Font", [&](bool on) { g.SetRowFontByKey(key, on ? &font : nullptr); },
         [&] { return str(g.GetRowFontByKey(key) ? g.GetRowFontByKey(key)->Size() : 0); },
         [&] { return str(g.GetRowFont(row) ? g.GetRowFont(row)->Size() : 0); }, "0", "14"},
        {"Alignment", [&](bool on) { g.SetRowAlignmentByKey(key, on ? 2 : 0); },
         [&] { return str(g.GetRowAlignmentByKey(key)); }, [&] { return str(g.GetRowAlignment(row)); }, "0", "2"},
        {"AlignSet", [&](bool on) { g.SetRowAlignSetByKey(key, on); }, [&] { return str(g.GetRowAlignSetByKey(key)); },
         [&] { return str(g.GetRowAlignSet(row)); }, "0", "1"},
        {"HorzAlignment", [&](bool on) { g.SetRowHorzAlignmentByKey(key, on ? htaRight : htaDefault); },
         [&] { return str(g.GetRowHorzAlignmentByKey(key)); }, [&] { return str(g.GetRowHorzAlignment(row)); },
         str(htaDefault), str(htaRight)},
        {"VertAlignment", [&](bool on) { g.SetRowVertAlignmentByKey(key, on ? vtaBottom : vtaDefault); },
         [&] { return str(g.GetRowVertAlignmentByKey(key)); }, [&] { return str(g.GetRowVertAlignment(row)); },
         str(vtaDefault), str(vtaBottom)},
        {"ReadOnly", [&](bool on) { g.SetRowReadOnlyByKey(key, on); }, [&] { return str(g.GetRowReadOnlyByKey(key)); },
         [&] { return str(g.GetRowReadOnly(row)); }, "0", "1"},
        {"Is3D", [&](bool on) { g.SetRowIs3DByKey(key, on); }, [&] { return str(g.GetRowIs3DByKey(key)); },
         [&] { return str(g.GetRowIs3D(row)); }, "0", "1"},
        {"WordWrap", [&](bool on) { g.SetRowWordWrapByKey(key, on ? wwOn : wwDefault); },
         [&] { return str(g.GetRowWordWrapByKey(key)); }, [&] { return str(g.GetRowWordWrap(row)); },
         str(wwDefault), str(wwOn)},
        {"ButtonType", [&](bool on) { g.SetRowButtonTypeByKey(key, on ? btCombo : btDefault); },
         [&] { return str(g.GetRowButtonTypeByKey(key)); }, [&] { return str(g.GetRowButtonType(row)); },
         str(btDefault), str(btCombo)},
        {"DropDownStyle", [&](bool on) { g.SetRowDropDownStyleByKey(key, on ? ddDropDownList : ddDropDown); },
         [&] { return str(g.GetRowDropDownStyleByKey(key)); }, [&] { return str(g.GetRowDropDownStyle(row)); },
         str(ddDropDown), str(ddDropDownList)},
        // A combo of its own stops the row following its parent's; following it again drops the combo.
        {"Combo", [&](bool on) { on ? g.SetRowComboByKey(key, &combo) : g.SetRowParentComboByKey(key, true); },
         [&] { return str(g.GetRowComboByKey(key) ? g.GetRowComboByKey(key)->DropDownStyle() + 10 : 0); },
         [&] { return str(g.GetRowCombo(row) ? g.GetRowCombo(row)->DropDownStyle() + 10 : 0); }, "0",
         str(ddDropDownList + 10)},
        {"StretchPicture", [&](bool on) { g.SetRowStretchPictureByKey(key, on ? dopOn : dopDefault); },
         [&] { return str(g.GetRowStretchPictureByKey(key)); }, [&] { return str(g.GetRowStretchPicture(row)); },
         str(dopDefault), str(dopOn)},
        {"ShrinkPicture", [&](bool on) { g.SetRowShrinkPictureByKey(key, on ? dopOff : dopDefault); },
         [&] { return str(g.GetRowShrinkPictureByKey(key)); }, [&] { return str(g.GetRowShrinkPicture(row)); },
         str(dopDefault), str(dopOff)},
        {"CenterPicture", [&](bool on) { g.SetRowCenterPictureByKey(key, on ? dopOn : dopDefault); },
         [&] { return str(g.GetRowCenterPictureByKey(key)); }, [&] { return str(g.GetRowCenterPicture(row)); },
         str(dopDefault), str(dopOn)},
        {"KeepAspectRatio", [&](bool on) { g.SetRowKeepAspectRatioByKey(key, on ? dopOn : dopDefault); },
         [&] { return str(g.GetRowKeepAspectRatioByKey(key)); }, [&] { return str(g.GetRowKeepAspectRatio(row)); },
         str(dopDefault), str(dopOn)},
        {"ControlType", [&](bool on) { g.SetRowControlTypeByKey(key, on ? ctCheck : ctDefault); },
         [&] { return str(g.GetRowControlTypeByKey(key)); }, [&] { return str(g.GetRowControlType(row)); },
         str(ctDefault), str(ctCheck)},
        {"SpinOptions", [&](bool on) { g.SetRowSpinOptionsByKey(key, on ? TtsSpinOptions{} : AllSpinOptions); },
         [&] { return str(g.GetRowSpinOptionsByKey(key).ToBits()); },
         [&] { return str(g.GetRowSpinOptions(row).ToBits()); }, str(AllSpinOptions.ToBits()), "0"},
        {"SpinIncrement", [&](bool on) { g.SetRowSpinIncrementByKey(key, on ? 2.5 : 1.0); },
         [&] { return std::to_string(g.GetRowSpinIncrementByKey(key)); },
         [&] { return std::to_string(g.GetRowSpinIncrement(row)); }, std::to_string(1.0), std::to_string(2.5)},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.byKey(), c.byDefault) << c.name << " without an element";
        EXPECT_EQ(c.byRow(), c.byDefault) << c.name << " without an element";
        c.set(true);
        EXPECT_EQ(c.byKey(), c.value) << c.name;
        EXPECT_EQ(c.byRow(), c.value) << c.name << " at the record's window row";
        EXPECT_EQ(rows.GetRowColor(1), NoColor) << c.name << ": another record's row";
        c.set(false);
        EXPECT_EQ(c.byKey(), c.byDefault) << c.name << " back to the default";
        EXPECT_EQ(rows.RecordRowProps().Count(), 0) << c.name << ": the element went with its last property";
    }
    // The mask name has no window-row read; it goes to the editor of the current cell.
    rows.calls.clear();
    rows.SetRowMaskNameByKey(key, "Data");
    EXPECT_EQ(rows.GetRowMaskNameByKey(key), "Data");
    EXPECT_EQ(rows.calls, (std::vector<std::string>{"mask 1 " + marks[4]}));
    rows.SetRowMaskNameByKey(key, "Data");
    EXPECT_EQ(rows.calls.size(), 1U) << "unchanged: nothing to tell";
}

TEST_F(RowPropsTest, ParentFontAndAFontChangedInPlace)
{
    Bind();
    const plat::Variant key = Key(2);
    EXPECT_TRUE(rows.GetRowParentFontByKey(key));
    rows.SetRowParentFontByKey(key, false);
    ASSERT_NE(rows.GetRowFontByKey(key), nullptr) << "a copy of the grid's font";
    EXPECT_EQ(rows.GetRowFontByKey(key)->Size(), rows.Font().Size());
    EXPECT_FALSE(rows.GetRowParentFontByKey(key));
    EXPECT_FALSE(rows.GetRowParentFont(2));
    rows.SetRowParentFontByKey(key, true);
    EXPECT_EQ(rows.GetRowFontByKey(key), nullptr);
    EXPECT_EQ(rows.RecordRowProps().Count(), 0) << "back to following its parent: no element";

    // A font changed in place keeps the element's ParentFont as it was, here true.
    plat::TFont font;
    rows.SetRowFontByKey(key, &font);
    TtsCustomPropElement* element = rows.FindRowElement(key);
    const plat::Variant searchKey[] = {key};
    rows.RecordRowProps().SetPropValue(searchKey, element, plat::Variant(true), prParentFont, 0, false);
    ASSERT_TRUE(rows.GetRowParentFontByKey(key));
    rows.GetRowFontByKey(key)->SetSize(20);
    EXPECT_TRUE(rows.GetRowParentFontByKey(key));
    EXPECT_EQ(rows.GetRowFont(2)->Size(), 20);
}

TEST_F(RowPropsTest, RowsOfARecordWindowAndOfAnUnboundGrid)
{
    // Unbound, the key is a data row number and the plain grid answers.
    rows.SetRowHeightByKey(plat::Variant(2), 40);
    EXPECT_EQ(rows.GetRowHeightByKey(plat::Variant(2)), 40);
    rows.SetRowColorByKey(plat::Variant(1), Yellow);
    EXPECT_EQ(rows.GetRowColor(1), Yellow);
    EXPECT_THROW(rows.GetRowColorByKey(plat::Variant("x")), std::exception) << "no row number";
    rows.SetRowVisibleByKey(plat::Variant(3), false);
    EXPECT_FALSE(rows.GetRowVisibleByKey(plat::Variant(3)));

    Bind();
    EXPECT_EQ(rows.GetRowColor(1), NoColor) << "binding reset the plain grid's rows";
    const plat::Variant key = Key(2);
    rows.SetRowHeightByKey(key, 40);
    EXPECT_EQ(rows.GetRowHeightByKey(key), rows.DefaultRowHeight());
    EXPECT_EQ(rows.GetRowHeightProp(2), rows.DefaultRowHeight());
    rows.SetRowVisibleByKey(key, false);
    EXPECT_TRUE(rows.GetRowVisibleByKey(key));
    EXPECT_TRUE(rows.GetRowVisible(2));
    EXPECT_EQ(rows.GetRowDisplayRowByKey(key), 2);
    EXPECT_EQ(rows.GetRowDisplayRowByKey(Key(6)), -1) << "not in the window";
    EXPECT_EQ(rows.GetRowDisplayIndexByKey(key), -1);
    rows.SetRowChangedByKey(key, true);
    EXPECT_FALSE(rows.GetRowChangedByKey(key));
    EXPECT_FALSE(rows.RowChangedBit(2));
    EXPECT_EQ(rows.RecordRowProps().Count(), 0) << "none of these makes an element";

    // A key that is no bookmark outside record-id mode.
    try {
        rows.SetRowColorByKey(plat::Variant(2), Yellow);
        ADD_FAILURE() << "no error";
    } catch (const EInvalidGridOperation& error) {
        EXPECT_STREQ(error.what(), "dbgChuvas: Invalid bookmark value");
    }
}

// A window row reads selected when its record is in the record selection store,
// at whatever row the record stands after the window moved.
TEST_F(RowPropsTest, TheSelectedStateOfAWindowRowIsItsRecords)
{
    Bind();
    rows.SetRowSelectedByKey(Key(2), true);
    ASSERT_TRUE(rows.RecordSelection().IsSelected(Key(2)));
    EXPECT_FALSE(rows.GetRowSelected(1));
    EXPECT_TRUE(rows.GetRowSelected(2));
    EXPECT_TRUE(rows.GetRowSelected(2));
    EXPECT_FALSE(rows.GetRowSelected(4)) << "beyond the window's records";
    table.MoveBy(3);
    for (int r = 1; r <= rows.GridData().GetRecordCount(); ++r)
        EXPECT_EQ(rows.GetRowSelected(r), rows.GridData().GetRowBookmark(r) == marks[1]) << "row " << r;
    rows.SetRowSelectedByKey(Key(2), false);
    for (int r = 1; r <= rows.GridData().GetRecordCount(); ++r)
        EXPECT_FALSE(rows.GetRowSelected(r)) << "row " << r;
    table.Close();
    EXPECT_FALSE(rows.GetRowSelected(1)) << "bound, not active";
}

TEST_F(RowPropsTest, ResetsBindingAndTheEmptyKey)
{
    rows.SetFieldState(fsCustomized);
    Bind();
    rows.SetRowColorByKey(Key(1), Yellow);
    rows.SetRowIs3DByKey(Key(2), true);
    rows.SetRowIs3DByKey(Key(3), true);
    rows.SetRowSelectedByKey(Key(2), true);
    rows.SetRowSelectedByKey(Key(6), true);
    rows.userSelectNotices = 0;
    rows.ResetRowProps({prIs3D, prSelected});
    EXPECT_FALSE(rows.RecordSelection().HasSelection()) << "every record deselected, those outside the window too";
    EXPECT_FALSE(rows.GetRowSelected(2));
    EXPECT_EQ(rows.userSelectNotices, 0) << "quietly: not told as the user's";
    EXPECT_EQ(rows.RecordRowProps().Count(), 1) << "only the colour is left";
    EXPECT_EQ(rows.GetRowColorByKey(Key(1)), Yellow);

    // Properties set under the empty key (a record not yet posted) go at the end of its insert.
    rows.SetRowColorByKey(plat::Variant(std::string()), Yellow);
    EXPECT_EQ(rows.RecordRowProps().Count(), 2);
    rows.ClearRowChangedMarks();
    EXPECT_EQ(rows.RecordRowProps().Count(), 1);
    EXPECT_EQ(rows.GetRowColorByKey(Key(1)), Yellow);

    // A new binding starts the record-keyed properties afresh.
    plat::TDataSource other{nullptr};
    other.SetDataSet(&table);
    rows.SetDataSourceProp(&other);
    EXPECT_EQ(rows.RecordRowProps().Count(), 0);
    EXPECT_EQ(ColouredRows(), "");

    // So does a binding of a default layout: no record's colour may pass to the
    // records of another dataset that share its bookmark.
    rows.SetFieldState(fsDefault);
    rows.SetRowColorByKey(Key(1), Yellow);
    rows.SetDataSourceProp(&source);
    EXPECT_EQ(rows.RecordRowProps().Count(), 0);
}

// Scaling the rows scales the fonts of their own and the default row height once;
// a scale of 1 changes nothing.
TEST_F(RowPropsTest, ScalingTheRowsScalesTheirOwnFontsAndTheDefaultHeight)
{
    Bind();
    const plat::Variant key = Key(1);
    plat::TFont font;
    font.SetSize(10);
    rows.SetRowFontByKey(key, &font);
    rows.CreateRowCombo(key);
    TtsBaseGrid& list = *rows.GetRowComboByKey(key)->ComboGrid();
    const int listFont = list.Font().Size();
    const int height = rows.DefaultRowHeight();
    rows.ScaleRows(3, 2, TScalingFlags{sfFont, sfHeight});
    EXPECT_EQ(rows.GetRowFontByKey(key)->Size(), 15);
    EXPECT_EQ(rows.DefaultRowHeight(), plat::MulDiv(height, 3, 2));
    EXPECT_EQ(list.Font().Size(), plat::MulDiv(listFont, 3, 2)) << "the row's list scales with it";
    rows.ScaleRows(2, 2, TScalingFlags{sfFont, sfHeight});
    EXPECT_EQ(rows.GetRowFontByKey(key)->Size(), 15);
    EXPECT_EQ(rows.DefaultRowHeight(), plat::MulDiv(height, 3, 2));
}

namespace {

// The bound grid on a shown form, the keyboard on it, on the Total of the first
// record; the Total column has a list of its own (11, 12) and the first record's
// row shows a combo button, without a list of its own yet. Rows or columns
// draw on top as the case says.
struct RowComboCase {
    const char* name;
    TtsDrawOverlap overlap;
    const char* entries;  // the list F4 drops down once the row has its own
    const char* shown;    // the Total the list's second entry shows in the cell
    const char* taken;    // and gives the file
};
void PrintTo(const RowComboCase& c, std::ostream* out) { *out << c.name; }

class RowComboTest : public DBGridTest, public ::testing::WithParamInterface<RowComboCase> {
protected:
    void SetUp() override
    {
        DBGridTest::SetUp();
        OpenTable();
        form.SetBounds(100, 100, 480, 320);
        rows.SetName("dbgChuvas");
        rows.SetParent(&form);
        rows.SetDataSourceProp(&source);
        rows.SetGridMode(gmEdit);
        rows.SetDrawOverlap(GetParam().overlap);
        TtsDBCol& total = *rows.DBCol(2);
        total.SetButtonType(btCombo);
        total.CreateCombo();
        Fill(*total.Combo(), {"11", "12"});
        rows.SetRowButtonTypeByKey(Key(1), btCombo);
        rows.OnComboInit = [this](plat::TObject*, TtsBaseGrid*, int, const plat::Variant&) { ++loads; };
        form.SetVisible(true);
        sim.Focus(&rows);
        Press(plat::VK_TAB);
        ASSERT_EQ(rows.CurrentDataCol(), 2);
    }
    void TearDown() override { rows.SetParent(nullptr); }

    plat::Variant Key(int record) const { return plat::Variant(marks[static_cast<std::size_t>(record - 1)]); }
    static void Fill(TtsCombo& combo, const std::vector<std::string>& entries)
    {
        TtsBaseGrid& list = *combo.ComboGrid();
        list.SetStoreData(true);
        list.SetRows(static_cast<int>(entries.size()));
        for (std::size_t i = 0; i < entries.size(); ++i)
            list.SetCell(1, static_cast<int>(i) + 1, plat::Variant(entries[i]));
    }
    void Press(std::uint16_t vk, plat::TShiftState shift = 0)
    {
        rows.Invalidate();
        rows.Update();
        plat::TWinControl* focus = plat::GetFocus();
        sim.PressKey(focus != nullptr ? focus : &rows, vk, shift);
        plat::DispatchPendingMessages();
    }
    // The entries of the list F4 drops down, as its cells hold them; the list is
    // left open.
    std::string Dropped()
    {
        Press(plat::VK_F4);
        if (!rows.ComboDropDownVisible())
            return "closed";
        TtsBaseGrid& list = *rows.DropDownGrid();
        std::string entries;
        for (int r = 1; r <= list.Rows(); ++r)
            entries += (r > 1 ? " " : "") + plat::VarToStr(list.Cell(1, r));
        return entries;
    }
    // The list's rows that show text, counted on its painted pixels.
    int PaintedEntries()
    {
        TtsBaseGrid& list = *rows.DropDownGrid();
        list.Invalidate();
        list.Update();
        const QImage& image = list.WindowImage();
        const int height = list.DefaultRowHeight();
        int shown = 0;
        for (int top = 0; top + height <= image.height(); top += height) {
            int dark = 0;
            for (int y = top; y < top + height; ++y)
                for (int x = 0; x < image.width(); ++x)
                    dark += qGray(image.pixel(x, y)) < 100 ? 1 : 0;
            shown += dark > 5 ? 1 : 0;
        }
        return shown;
    }

    plat::FakeClock clock;
    plat::TForm form{nullptr};
    RowGrid rows{nullptr};
    plat::InputSimulator sim{&clock};
    int loads = 0;
};

}  // namespace

// A row given a list of its own while the current record's list is loaded: the
// grid lets the loaded list go when the row is the current one, so F4 then loads
// the list that applies, the row's where rows draw on top and still the
// column's where columns do; another record's row leaves the current one the
// column's list. The value taken from the list is the one the file gets.
TEST_P(RowComboTest, ARowsOwnListLoadsAtTheNextDropDownWhenItsRowIsCurrent)
{
    const RowComboCase& c = GetParam();
    EXPECT_EQ(Dropped(), "11 12") << "no row has a list yet";
    EXPECT_EQ(PaintedEntries(), 2);
    Press(plat::VK_ESCAPE);
    ASSERT_FALSE(rows.ComboDropDownVisible());

    rows.CreateRowCombo(Key(2));
    EXPECT_EQ(Dropped(), "11 12") << "another record's row";
    Press(plat::VK_ESCAPE);

    rows.CreateRowCombo(Key(1));
    ASSERT_NE(rows.GetRowComboByKey(Key(1)), nullptr);
    EXPECT_FALSE(rows.GetRowParentComboByKey(Key(1)));
    const int loaded = loads;
    EXPECT_EQ(Dropped(), c.overlap == doDrawRowOnTop ? "" : "11 12") << "the row's new list is empty";
    EXPECT_EQ(loads, loaded + 1) << "the current row's list loads anew";
    Press(plat::VK_ESCAPE);

    // The row's list filled: the second entry taken by the keys goes into the
    // cell and, the row left, to the file.
    Fill(*rows.GetRowComboByKey(Key(1)), {"21", "22", "23"});
    EXPECT_EQ(Dropped(), c.entries);
    EXPECT_EQ(PaintedEntries(), c.overlap == doDrawRowOnTop ? 3 : 2);
    Press(plat::VK_DOWN);
    Press(plat::VK_RETURN);
    EXPECT_FALSE(rows.ComboDropDownVisible()) << "taking a value closes the list";
    Press(plat::VK_DOWN);
    EXPECT_EQ(plat::VarToStr(rows.GetCell(2, 1)), c.shown);
    EXPECT_EQ(FileText(db.FileName(), "SELECT Total FROM Chuvas WHERE RegistroID = 1"), c.taken);
}

INSTANTIATE_TEST_SUITE_P(RowProps, RowComboTest,
                         ::testing::Values(RowComboCase{"RowsOnTop", doDrawRowOnTop, "21 22 23", "22", "22.0"},
                                           RowComboCase{"ColumnsOnTop", doDrawColOnTop, "11 12", "12", "12.0"}),
                         [](const ::testing::TestParamInfo<RowComboCase>& param) { return param.param.name; });

// A font changed in place repaints the record's row by itself, and the cell set
// hands a mask to the editor and sizes a cell combo's list by its column.
TEST_F(RowPropsTest, AFontChangedInPlaceRepaintsItsRowAndCellPropertiesReachTheEditor)
{
    Bind();
    table.Last();
    const plat::Variant key = Key(5);
    rows.SetRowFontByKey(key, &rows.Font());
    rows.Invalidate();
    rows.Update();
    const QImage before = rows.WindowImage().copy();
    rows.GetRowFontByKey(key)->SetStyle(plat::fsBold);
    rows.Update();  // only what the change invalidated
    const QImage after = rows.WindowImage().copy();
    const auto band = [this](const QImage& image, int row) {
        const plat::TRect r = rows.CellRect(1, row);
        return image.copy(r.Left, r.Top, r.Width(), r.Height());
    };
    EXPECT_NE(band(before, 2), band(after, 2)) << "record 5's row shows the bold font";
    EXPECT_EQ(band(before, 1), band(after, 1));
    EXPECT_FALSE(rows.GetRowParentFontByKey(key));

    rows.calls.clear();
    TtsDBCellPropSet& cells = rows.RecordCellProps();
    const plat::Variant cellKey[] = {plat::Variant(2), key};
    TtsCustomPropElement* element = nullptr;
    EXPECT_TRUE(cells.SetPropValue(cellKey, element, plat::Variant(std::string("Data")), prMaskName, 0, true));
    EXPECT_EQ(rows.calls, (std::vector<std::string>{"mask 2 " + marks[4]}));
    element = static_cast<TtsCustomPropElement*>(cells.Find(cellKey));
    ASSERT_NE(element, nullptr);
    rows.calls.clear();
    element->CreateCombo();
    const int width = rows.GridCols().Item(2)->Width() + 10;
    EXPECT_EQ(rows.calls, (std::vector<std::string>{"combo width " + std::to_string(width)}));
    ASSERT_NE(rows.GetCellComboByKey(2, key), nullptr);
    EXPECT_EQ(rows.GetCellComboByKey(2, key)->ComboGrid()->DefaultColWidth(), width) << "the list is as wide";
}
