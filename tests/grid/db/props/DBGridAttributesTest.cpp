// The attributes a cell of a bound grid shows, resolved by record: one table over
// the attribute families (font, word wrap, legacy alignment, button type, mask
// name, control type, read-only, check-box values) and the levels (cell and row by
// record key, column, grid) in both DrawOverlap orders.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "tests/grid/db/DBGridFixture.h"
#include "platform/ui/graphics/Font.h"
#include "tests/grid/control/GridTestSupport.h"

namespace grid::testing {

namespace {

constexpr int Unset = -1;

// One attribute family: how each level is given a value (as an int of the
// family's own coding), and how the resolution answers for cell (2, record 3).
struct Family {
    std::string name;
    std::function<void(TtsCustomDBGrid&, const plat::Variant&, int)> cell;
    std::function<void(TtsCustomDBGrid&, const plat::Variant&, int)> row;
    std::function<void(TtsDBCol&, int)> col;
    std::function<int(TtsCustomDBGrid&, const plat::Variant&)> read;
};

std::vector<Family> Families()
{
    // Fonts are told apart by their size: cell 20, row 16, column 12, the grid's own otherwise.
    const auto sized = [](int size) {
        auto font = std::make_shared<plat::TFont>();
        font->SetSize(size);
        return font;
    };
    return {
        {"font",
         [](TtsCustomDBGrid& g, const plat::Variant& k, int size) {
             g.AssignCellFont(2, k);
             g.GetCellFontByKey(2, k)->SetSize(size);
         },
         [sized](TtsCustomDBGrid& g, const plat::Variant& k, int size) { g.SetRowFontByKey(k, sized(size).get()); },
         [sized](TtsDBCol& c, int size) { c.SetFont(sized(size).get()); },
         [](TtsCustomDBGrid& g, const plat::Variant& k) { return g.EffectiveCellFont(g.DisplayColOf(2), k).Size(); }},
        {"word wrap",
         [](TtsCustomDBGrid& g, const plat::Variant& k, int v) { g.SetCellWordWrapByKey(2, k, TtsWordWrap(v)); },
         [](TtsCustomDBGrid& g, const plat::Variant& k, int v) { g.SetRowWordWrapByKey(k, TtsWordWrap(v)); },
         [](TtsDBCol& c, int v) { c.SetWordWrap(TtsWordWrap(v)); },
         [](TtsCustomDBGrid& g, const plat::Variant& k) { return int(g.EffectiveWordWrap(g.DisplayColOf(2), k)); }},
        {"alignment",
         [](TtsCustomDBGrid& g, const plat::Variant& k, int v) {
             g.SetCellAlignmentByKey(2, k, v);
             g.SetCellAlignSetByKey(2, k, true);
         },
         [](TtsCustomDBGrid& g, const plat::Variant& k, int v) {
             g.SetRowAlignmentByKey(k, v);
             g.SetRowAlignSetByKey(k, true);
         },
         [](TtsDBCol& c, int v) {
             c.SetAlignment(v);
             c.SetAlignSet(true);
         },
         [](TtsCustomDBGrid& g, const plat::Variant& k) { return g.EffectiveAlignment(g.DisplayColOf(2), k); }},
        {"button type",
         [](TtsCustomDBGrid& g, const plat::Variant& k, int v) { g.SetCellButtonTypeByKey(2, k, TtsButtonType(v)); },
         [](TtsCustomDBGrid& g, const plat::Variant& k, int v) { g.SetRowButtonTypeByKey(k, TtsButtonType(v)); },
         [](TtsDBCol& c, int v) { c.SetButtonType(TtsButtonType(v)); },
         [](TtsCustomDBGrid& g, const plat::Variant& k) {
             TtsDropDownStyle style = ddDropDown;
             return int(g.EffectiveButtonType(g.DisplayColOf(2), k, style));
         }},
        {"mask name",
         [](TtsCustomDBGrid& g, const plat::Variant& k, int v) {
             g.SetCellMaskNameByKey(2, k, "m" + std::to_string(v));
         },
         [](TtsCustomDBGrid& g, const plat::Variant& k, int v) { g.SetRowMaskNameByKey(k, "m" + std::to_string(v)); },
         [](TtsDBCol& c, int v) { c.SetMaskName("m" + std::to_string(v)); },
         [](TtsCustomDBGrid& g, const plat::Variant& k) {
             const std::string name = g.EffectiveMaskName(2, k);
             return name.empty() ? Unset : std::stoi(name.substr(1));
         }},
        {"control type",
         [](TtsCustomDBGrid& g, const plat::Variant& k, int v) { g.SetCellControlTypeByKey(2, k, TtsControlType(v)); },
         [](TtsCustomDBGrid& g, const plat::Variant& k, int v) { g.SetRowControlTypeByKey(k, TtsControlType(v)); },
         [](TtsDBCol& c, int v) { c.SetControlType(TtsControlType(v)); },
         [](TtsCustomDBGrid& g, const plat::Variant& k) { return int(g.EffectiveControlType(2, k)); }},
        {"read-only",
         [](TtsCustomDBGrid& g, const plat::Variant& k, int v) { g.SetCellReadOnlyByKey(2, k, TtsReadOnly(v)); },
         [](TtsCustomDBGrid& g, const plat::Variant& k, int v) { g.SetRowReadOnlyByKey(k, v != 0); },
         [](TtsDBCol& c, int v) { c.SetReadOnly(v != 0); },
         [](TtsCustomDBGrid& g, const plat::Variant& k) { return int(g.EffectiveReadOnly(2, k)); }},
    };
}

struct Case {
    const char* family;
    int cell;
    int row;
    int col;
    TtsDrawOverlap overlap;
    int expected;
};

}  // namespace

TEST_F(DBGridTest, EachAttributeIsResolvedByRecordFromCellRowColumnAndGrid)
{
    OpenTable();
    grid.SetDataSourceProp(&source);
    const int gridSize = grid.Font().Size();
    const Case cases[] = {
        // Font: cell beats both; otherwise DrawOverlap orders row and column.
        {"font", 20, 16, 12, doDrawColOnTop, 20},
        {"font", Unset, 16, 12, doDrawColOnTop, 12},
        {"font", Unset, 16, 12, doDrawRowOnTop, 16},
        {"font", Unset, 16, Unset, doDrawColOnTop, 16},
        {"font", Unset, Unset, Unset, doDrawColOnTop, gridSize},
        // Word wrap: a level at wwDefault passes on; the grid's wwDefault is the last answer.
        {"word wrap", wwOff, wwOn, wwOn, doDrawColOnTop, wwOff},
        {"word wrap", Unset, wwOff, wwOn, doDrawColOnTop, wwOn},
        {"word wrap", Unset, wwOff, wwOn, doDrawRowOnTop, wwOff},
        {"word wrap", Unset, Unset, Unset, doDrawRowOnTop, wwDefault},
        // Legacy alignment, by AlignSet flags; an unset column follows its field (a number: right).
        {"alignment", 2, 0, 0, doDrawColOnTop, 2},
        {"alignment", Unset, 2, 0, doDrawColOnTop, 0},
        {"alignment", Unset, 2, 0, doDrawRowOnTop, 2},
        {"alignment", Unset, 2, Unset, doDrawColOnTop, 2},
        {"alignment", Unset, Unset, Unset, doDrawColOnTop, 1},
        // Button type: btNone when no level sets one.
        {"button type", btVertSpin, btNormal, btCombo, doDrawColOnTop, btVertSpin},
        {"button type", Unset, btNormal, btCombo, doDrawColOnTop, btCombo},
        {"button type", Unset, btNormal, btCombo, doDrawRowOnTop, btNormal},
        {"button type", Unset, Unset, Unset, doDrawRowOnTop, btNone},
        // Mask name: empty passes on.
        {"mask name", 1, 2, 3, doDrawRowOnTop, 1},
        {"mask name", Unset, 2, 3, doDrawColOnTop, 3},
        {"mask name", Unset, 2, 3, doDrawRowOnTop, 2},
        {"mask name", Unset, Unset, Unset, doDrawRowOnTop, Unset},
        // Control type: ctDefault everywhere is text.
        {"control type", ctPicture, ctCheck, ctNone, doDrawColOnTop, ctPicture},
        {"control type", Unset, ctCheck, ctNone, doDrawColOnTop, ctNone},
        {"control type", Unset, ctCheck, ctNone, doDrawRowOnTop, ctCheck},
        {"control type", Unset, Unset, Unset, doDrawColOnTop, ctText},
        // Read-only: the cell's own setting decides; by default the row or the column makes it so.
        {"read-only", roOn, 0, 0, doDrawColOnTop, 1},
        {"read-only", roOff, 1, 1, doDrawColOnTop, 0},
        {"read-only", Unset, 1, 0, doDrawColOnTop, 1},
        {"read-only", Unset, 0, 1, doDrawRowOnTop, 1},
        {"read-only", Unset, Unset, Unset, doDrawRowOnTop, 0},
    };
    const plat::Variant key(marks[2]);
    const plat::Variant other(marks[3]);
    for (const Case& c : cases) {
        // A grid of its own for each case: every level starts at its default.
        WindowGrid g(nullptr);
        g.SetName("dbgCase");
        g.SetDataSourceProp(&source);
        g.SetDrawOverlap(c.overlap);
        for (const Family& f : Families()) {
            if (f.name != c.family)
                continue;
            const int unsetAnswer = f.read(g, key);
            if (c.col != Unset)
                f.col(*g.DBCol(2), c.col);
            const int columnAnswer = f.read(g, key);
            if (c.row != Unset)
                f.row(g, key, c.row);
            if (c.cell != Unset)
                f.cell(g, key, c.cell);
            const std::string name = std::string(c.family) + " cell " + std::to_string(c.cell) + " row " +
                                     std::to_string(c.row) + " col " + std::to_string(c.col) + " overlap " +
                                     std::to_string(c.overlap);
            EXPECT_EQ(f.read(g, key), c.expected) << name;
            EXPECT_EQ(f.read(g, other), columnAnswer) << name << ": another record has only the column";
            if (c.col == Unset && c.row == Unset && c.cell == Unset) {
                EXPECT_EQ(unsetAnswer, c.expected) << name;
            }
        }
    }
}

TEST_F(DBGridTest, CheckBoxValuesComeFromTheColumnOrTheGridWhereTheFieldUsesThem)
{
    OpenTable();
    grid.SetDataSourceProp(&source);
    grid.SetCheckBoxValues("S|N");
    const plat::Variant key(marks[0]);
    EXPECT_EQ(grid.EffectiveCheckBoxValues(2, key), "S|N") << "a real field, the column's strings empty";
    grid.DBCol(2)->SetCheckBoxValues("Y|N");
    EXPECT_EQ(grid.EffectiveCheckBoxValues(2, key), "Y|N");
    grid.DBCol(1)->SetCheckBoxValues("Y|N");
    EXPECT_EQ(grid.EffectiveCheckBoxValues(1, key), "") << "an integer field ignores them";
}

TEST_F(DBGridTest, TheByKeyQuestionsOfTheBaseGridCheckColumnAndKey)
{
    OpenTable();
    grid.SetDataSourceProp(&source);
    EXPECT_EQ(Raised([&] { grid.CellControlTypeByKey(1, plat::Variant(2)); }),
              "grid: dbgChuvas: Invalid bookmark value");
    EXPECT_EQ(Raised([&] { grid.CellComboByKey(3, plat::Variant(marks[0])); }),
              "grid: dbgChuvas: Column index 3 out of range");
    EXPECT_EQ(grid.CellControlTypeByKey(2, plat::Variant(marks[0])), ctText);
    EXPECT_EQ(grid.CellComboByKey(2, plat::Variant(marks[0])), nullptr);
    // Out of range the resolutions answer their neutral values without an error.
    EXPECT_EQ(grid.EffectiveControlType(0, plat::Variant(marks[0])), ctNone);
    EXPECT_FALSE(grid.EffectiveReadOnly(3, plat::Variant(marks[0])));
    EXPECT_EQ(grid.EffectiveMaskName(9, plat::Variant(marks[0])), "");
    EXPECT_FALSE(grid.EffectiveSelected(0, plat::Variant(marks[0])));
    EXPECT_FALSE(grid.HasDrawInfoHandler());
}

}  // namespace grid::testing
