// What a cell shows when its cell, row, column and grid each may set an
// attribute: the order of the levels under both DrawOverlap settings, inherit
// values falling through, headings and the row bar, and the rules that tie
// spin settings, combos and buttons to the level whose button drops them.
#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <string>
#include <vector>

#include "tests/grid/control/CountingGrid.h"
#include "tests/grid/control/GridTestSupport.h"
#include "grid/control/props/Cell.h"
#include "grid/control/props/Columns.h"
#include "grid/control/dropdown/Combo.h"
#include "grid/control/incell/CheckGridControl.h"
#include "grid/control/incell/EditGridControl.h"
#include "grid/control/selection/CurrentCell.h"
#include "grid/control/plain/Grid.h"
#include "grid/control/props/PropIds.h"
#include "grid/control/props/PropSet.h"

namespace grid {
namespace {

using testing::CountingGrid;
using testing::Raised;

enum Level { kCell, kRow, kCol, kGrid };

// One attribute family: what each level sets, and how the effective value reads.
struct Family {
    std::string name;
    std::function<void(CountingGrid&, Level)> set;  // kGrid absent: no grid level
    bool hasGridLevel;
    std::function<std::string(CountingGrid&)> get;
    std::string cell, row, col, grid, end;
};

constexpr int kDataCol = 2;
constexpr int kDataRow = 3;

std::string FontName(const plat::TFont& font) { return font.Name(); }

struct Named : plat::TFont {
    explicit Named(const std::string& name) { SetName(name); }
};

std::vector<Family> Families(const std::string& defaultFont)
{
    const int c = kDataCol;
    const int r = kDataRow;
    return {
        {"colour",
         [=](CountingGrid& g, Level l) {
             switch (l) {
             case kCell: g.SetCellColor(c, r, 0x000001); break;
             case kRow: g.SetRowColor(r, 0x000002); break;
             case kCol: g.GridCols().Item(c)->SetColor(0x000003); break;
             case kGrid: g.SetColor(0x000004); break;
             }
         },
         true, [=](CountingGrid& g) { return std::to_string(g.CellColor(c, r, false)); }, "1", "2", "3", "4",
         std::to_string(plat::clWindow)},
        {"font",
         [=](CountingGrid& g, Level l) {
             switch (l) {
             case kCell: { const Named f("Cell"); g.SetCellFont(c, r, &f); break; }
             case kRow: { const Named f("Row"); g.SetRowFont(r, &f); break; }
             case kCol: { const Named f("Col"); g.GridCols().Item(c)->SetFont(&f); break; }
             case kGrid: g.Font().SetName("Grid"); break;
             }
         },
         true, [=](CountingGrid& g) { return FontName(g.CellFont(c, r)); }, "Cell", "Row", "Col", "Grid", defaultFont},
        {"horizontal alignment",
         [=](CountingGrid& g, Level l) {
             switch (l) {
             case kCell: g.SetCellHorzAlignment(c, r, htaRight); break;
             case kRow: g.SetRowHorzAlignment(r, htaCenter); break;
             case kCol: g.GridCols().Item(c)->SetHorzAlignment(htaLeft); break;
             case kGrid: g.SetHorzAlignment(htaRight); break;
             }
         },
         true, [=](CountingGrid& g) { return std::to_string(g.CellHorzAlignment(c, r)); },
         std::to_string(htaRight), std::to_string(htaCenter), std::to_string(htaLeft), std::to_string(htaRight),
         std::to_string(htaLeft)},
        {"vertical alignment",
         [=](CountingGrid& g, Level l) {
             switch (l) {
             case kCell: g.SetCellVertAlignment(c, r, vtaBottom); break;
             case kRow: g.SetRowVertAlignment(r, vtaCenter); break;
             case kCol: g.GridCols().Item(c)->SetVertAlignment(vtaTop); break;
             case kGrid: g.SetVertAlignment(vtaCenter); break;
             }
         },
         true, [=](CountingGrid& g) { return std::to_string(g.CellVertAlignment(c, r)); },
         std::to_string(vtaBottom), std::to_string(vtaCenter), std::to_string(vtaTop), std::to_string(vtaCenter),
         std::to_string(vtaTop)},
        {"word wrap",
         [=](CountingGrid& g, Level l) {
             switch (l) {
             case kCell: g.SetCellWordWrap(c, r, wwOn); break;
             case kRow: g.SetRowWordWrap(r, wwOff); break;
             case kCol: g.GridCols().Item(c)->SetWordWrap(wwOn); break;
             case kGrid: g.SetWordWrap(wwOff); break;
             }
         },
         true, [=](CountingGrid& g) { return std::to_string(g.CellWordWrap(c, r)); }, std::to_string(wwOn),
         std::to_string(wwOff), std::to_string(wwOn), std::to_string(wwOff), std::to_string(wwDefault)},
        {"control type",
         [=](CountingGrid& g, Level l) {
             switch (l) {
             case kCell: g.SetCellControlType(c, r, ctPicture); break;
             case kRow: g.SetRowControlType(r, ctCheck); break;
             case kCol: g.GridCols().Item(c)->SetControlType(ctNone); break;
             case kGrid: break;
             }
         },
         false, [=](CountingGrid& g) { return std::to_string(g.CellControlType(c, r)); }, std::to_string(ctPicture),
         std::to_string(ctCheck), std::to_string(ctNone), "", std::to_string(ctText)},
        // The drop-down style comes from the level that gave the button.
        {"button type and drop-down style",
         [=](CountingGrid& g, Level l) {
             switch (l) {
             case kCell:
                 g.SetCellButtonType(c, r, btNormal);
                 g.SetCellDropDownStyle(c, r, ddDropDownList);
                 break;
             case kRow:
                 g.SetRowButtonType(r, btCombo);
                 g.SetRowDropDownStyle(r, ddDropDownList);
                 break;
             case kCol:
                 g.GridCols().Item(c)->SetButtonType(btVertSpin);
                 g.GridCols().Item(c)->SetDropDownStyle(ddDropDown);
                 break;
             case kGrid: break;
             }
         },
         false,
         [=](CountingGrid& g) {
             TtsDropDownStyle style = ddDropDownList;
             const TtsButtonType type = g.CellButtonType(c, r, style);
             return std::to_string(type) + "/" + std::to_string(style);
         },
         "1/1", "0/1", "4/0", "", "2/0"},
        {"mask name",
         [=](CountingGrid& g, Level l) {
             switch (l) {
             case kCell: g.SetCellMaskName(c, r, "CellMask"); break;
             case kRow: g.SetRowMaskName(r, "RowMask"); break;
             case kCol: g.GridCols().Item(c)->SetMaskName("ColMask"); break;
             case kGrid: break;
             }
         },
         false, [=](CountingGrid& g) { return g.CellMaskName(c, r); }, "CellMask", "RowMask", "ColMask", "", ""},
        {"stretch picture",
         [=](CountingGrid& g, Level l) {
             switch (l) {
             case kCell: g.SetCellStretchPicture(c, r, dopOn); break;
             case kRow: g.SetRowStretchPicture(r, dopOff); break;
             case kCol: g.GridCols().Item(c)->SetPictureOption(pkStretchPicture, dopOn); break;
             case kGrid: break;
             }
         },
         false, [=](CountingGrid& g) { return std::to_string(g.CellStretchPicture(c, r)); }, std::to_string(dopOn),
         std::to_string(dopOff), std::to_string(dopOn), "", std::to_string(dopDefault)},
    };
}

TEST(CellAttributesTest, EachAttributeComesFromTheCellThenRowAndColumnInOverlapOrderThenTheGrid)
{
    struct Scenario {
        std::set<Level> levels;
        Level colOnTop;  // kGrid stands for "the grid, else the end value"
        Level rowOnTop;
    };
    const std::vector<Scenario> scenarios = {
        {{}, kGrid, kGrid},
        {{kGrid}, kGrid, kGrid},
        {{kCol}, kCol, kCol},
        {{kRow}, kRow, kRow},
        {{kRow, kCol}, kCol, kRow},
        {{kRow, kCol, kGrid}, kCol, kRow},
        {{kCell, kRow, kCol, kGrid}, kCell, kCell},
    };
    const std::string defaultFont = CountingGrid().Font().Name();
    for (const Family& family : Families(defaultFont)) {
        for (const TtsDrawOverlap overlap : {doDrawColOnTop, doDrawRowOnTop}) {
            for (const Scenario& s : scenarios) {
                CountingGrid grid;
                grid.SetDrawOverlap(overlap);
                // A record holding only inherit values for this family must pass the question on.
                grid.SetCellAttrInt(kDataCol, kDataRow, 7);
                for (const Level l : s.levels)
                    if (l != kGrid || family.hasGridLevel)
                        family.set(grid, l);
                const Level winner = overlap == doDrawColOnTop ? s.colOnTop : s.rowOnTop;
                std::string expected;
                switch (winner) {
                case kCell: expected = family.cell; break;
                case kRow: expected = family.row; break;
                case kCol: expected = family.col; break;
                case kGrid:
                    expected = family.hasGridLevel && s.levels.count(kGrid) != 0 ? family.grid : family.end;
                    break;
                }
                EXPECT_EQ(family.get(grid), expected)
                    << family.name << (overlap == doDrawColOnTop ? " col on top" : " row on top") << ", "
                    << s.levels.size() << " levels set";
            }
        }
    }
}

TEST(CellAttributesTest, HeadingsAndTheRowBarFollowTheHeadingSettings)
{
    CountingGrid grid;
    // Data-level settings that headings must not take.
    grid.GridCols().Item(2)->SetColor(0x000011);
    grid.GridCols().Item(2)->SetHorzAlignment(htaRight);
    grid.GridCols().Item(2)->SetControlType(ctCheck);
    grid.GridCols().Item(2)->SetButtonType(btCombo);
    grid.GridCols().Item(2)->SetMaskName("Date");
    grid.GridCols().Item(2)->SetPictureOption(pkStretchPicture, dopOff);
    grid.SetIs3D(false);
    grid.SetHeading3D(true);
    grid.SetHeadingColor(0x000022);
    grid.GridCols().Item(0)->SetHeadingColor(0x000033);  // the row bar keeps the grid's heading colour
    grid.GridCols().Item(2)->SetHeadingColor(0x000044);

    struct Case {
        int col;
        int row;
        plat::TColor color;
    };
    for (const Case& c : std::vector<Case>{{0, 3, 0x22}, {0, 0, 0x22}, {2, 0, 0x44}, {3, 0, 0x22}}) {
        EXPECT_EQ(grid.CellColor(c.col, c.row, true), c.color) << c.col << "," << c.row;
        EXPECT_TRUE(grid.CellIs3D(c.col, c.row));
        EXPECT_EQ(grid.CellControlType(c.col, c.row), ctNone);
        EXPECT_EQ(grid.EffectiveButtonType(c.col, c.row), btNone);
        EXPECT_EQ(grid.CellMaskName(c.col, c.row), "");
        EXPECT_EQ(grid.CellStretchPicture(c.col, c.row), dopDefault);
    }

    // Alignments: the column's heading setting, the grid's heading setting, the
    // grid's cell setting, then left (top).
    struct Align {
        TtsHorzAlignment colHeading, gridHeading, grid, expected;
    };
    for (const Align& a : std::vector<Align>{{htaDefault, htaDefault, htaDefault, htaLeft},
                                             {htaDefault, htaDefault, htaCenter, htaCenter},
                                             {htaDefault, htaRight, htaCenter, htaRight},
                                             {htaCenter, htaRight, htaRight, htaCenter}}) {
        grid.GridCols().Item(2)->SetHeadingHorzAlignment(a.colHeading);
        grid.SetHeadingHorzAlignment(a.gridHeading);
        grid.SetHorzAlignment(a.grid);
        EXPECT_EQ(grid.CellHorzAlignment(2, 0), a.expected);
        EXPECT_EQ(grid.HeadingHorzAlignmentOf(2), a.expected);
        // Vertical alignment follows the same steps.
        const auto vert = [](TtsHorzAlignment h) { return static_cast<TtsVertAlignment>(h); };
        grid.GridCols().Item(2)->SetHeadingVertAlignment(vert(a.colHeading));
        grid.SetHeadingVertAlignment(vert(a.gridHeading));
        grid.SetVertAlignment(vert(a.grid));
        EXPECT_EQ(grid.CellVertAlignment(2, 0), vert(a.expected));
    }

    grid.SetHeadingWordWrap(wwOff);
    EXPECT_EQ(grid.CellWordWrap(2, 0), wwOff);
    grid.GridCols().Item(2)->SetHeadingWordWrap(wwOn);
    EXPECT_EQ(grid.CellWordWrap(2, 0), wwOn);

    // Fonts: the column's own heading font, else the grid's; the row bar asks column 0.
    grid.HeadingFont().SetName("GridHeading");
    const Named own("ColHeading");
    grid.GridCols().Item(2)->SetHeadingFont(&own);
    EXPECT_EQ(grid.CellFont(2, 0).Name(), "ColHeading");
    EXPECT_EQ(grid.CellFont(3, 0).Name(), "GridHeading");
    EXPECT_EQ(grid.CellFont(0, 4).Name(), "GridHeading");
    grid.GridCols().Item(0)->SetHeadingFont(&own);
    EXPECT_EQ(grid.CellFont(0, 4).Name(), "ColHeading");
}

TEST(CellAttributesTest, ColourAnd3DCombineTheLevels)
{
    struct Case {
        plat::TColor gridColor;
        bool cell3D;
        plat::TColor expected;
    };
    for (const Case& c : std::vector<Case>{{plat::clWindow, true, plat::clBtnFace},
                                           {plat::clWindow, false, plat::clWindow},
                                           {plat::clNone, true, plat::clBtnFace},
                                           {0x0000FF, true, 0x0000FF}}) {
        CountingGrid grid;
        grid.SetColor(c.gridColor);
        grid.SetCellIs3D(2, 3, c.cell3D);
        EXPECT_EQ(grid.CellIs3D(2, 3), c.cell3D);
        EXPECT_EQ(grid.CellColor(2, 3, grid.CellIs3D(2, 3)), c.expected) << c.gridColor;
    }

    // Any level that is 3-D makes the cell 3-D; none is inherited away.
    for (const Level level : {kCell, kRow, kCol, kGrid}) {
        CountingGrid grid;
        switch (level) {
        case kCell: grid.SetCellIs3D(2, 3, true); break;
        case kRow: grid.SetRowIs3D(3, true); break;
        case kCol: grid.GridCols().Item(2)->SetIs3D(true); break;
        case kGrid: grid.SetIs3D(true); break;
        }
        EXPECT_TRUE(grid.CellIs3D(2, 3)) << level;
        EXPECT_EQ(grid.CellIs3D(3, 2), level == kGrid) << level;
    }
}

TEST(CellAttributesTest, AColumnsLegacyAlignmentSpeaksBeforeTheGrid)
{
    CountingGrid grid;
    grid.SetHorzAlignment(htaCenter);
    TtsCol& col = *grid.GridCols().Item(2);
    col.SetHorzAlignment(htaRight);
    col.SetAlignSet(false);  // the column no longer sets an alignment, its legacy value stays
    ASSERT_EQ(col.HorzAlignment(), htaDefault);
    EXPECT_EQ(grid.CellHorzAlignment(2, 3), htaRight);
    EXPECT_EQ(grid.CellHorzAlignment(3, 3), htaCenter);
    EXPECT_EQ(grid.CellDrawAlignment(3, 3), htaCenter);
    grid.SetHorzAlignment(htaDefault);
    EXPECT_EQ(grid.CellDrawAlignment(3, 3), htaLeft);
}

TEST(CellAttributesTest, SpinSettingsComeFromTheFirstLevelWhoseButtonSpins)
{
    const TtsSpinOptions colOptions{spoKeyEdit};
    const TtsSpinOptions rowOptions{spoAutoRepeat};
    const TtsSpinOptions cellOptions{spoAutoIncrement};
    struct Case {
        TtsDrawOverlap overlap;
        TtsButtonType cellButton, rowButton;
        TtsButtonType button;  // the effective button
        TtsSpinOptions options;
        double increment;
    };
    const std::vector<Case> cases = {
        // The row's plain button wins the button, but the spin settings stay the column's.
        {doDrawRowOnTop, btDefault, btNormal, btNormal, colOptions, 5.0},
        {doDrawRowOnTop, btDefault, btHorzSpin, btHorzSpin, rowOptions, 2.0},
        {doDrawColOnTop, btDefault, btHorzSpin, btVertSpin, colOptions, 5.0},
        // A cell whose own button spins keeps its own settings under any order.
        {doDrawColOnTop, btHorzSpin, btHorzSpin, btHorzSpin, cellOptions, 3.0},
        // A cell that sets a plain button still takes the settings of a spinning column.
        {doDrawColOnTop, btNormal, btDefault, btNormal, colOptions, 5.0},
    };
    for (const Case& c : cases) {
        CountingGrid grid;
        grid.SetDrawOverlap(c.overlap);
        TtsCol& col = *grid.GridCols().Item(2);
        col.SetButtonType(btVertSpin);
        col.SetSpinOptions(colOptions);
        col.SetSpinIncrement(5.0);
        grid.SetRowButtonType(3, c.rowButton);
        grid.SetRowSpinOptions(3, rowOptions);
        grid.SetRowSpinIncrement(3, 2.0);
        grid.SetCellButtonType(2, 3, c.cellButton);
        grid.SetCellSpinOptions(2, 3, cellOptions);
        grid.SetCellSpinIncrement(2, 3, 3.0);
        EXPECT_EQ(grid.EffectiveButtonType(2, 3), c.button) << c.cellButton << c.rowButton;
        EXPECT_EQ(grid.CellSpinOptions(2, 3), c.options) << c.cellButton << c.rowButton;
        EXPECT_EQ(grid.CellSpinIncrement(2, 3), c.increment) << c.cellButton << c.rowButton;
    }

    // Without a spinning level, and outside the data cells, there is nothing to spin with.
    CountingGrid grid;
    grid.SetCellSpinIncrement(2, 3, 4.0);
    EXPECT_EQ(grid.CellSpinOptions(2, 3), TtsSpinOptions{});
    EXPECT_EQ(grid.CellSpinIncrement(2, 3), 0.0);
    grid.GridCols().Item(2)->SetButtonType(btVertSpin);
    EXPECT_EQ(grid.CellSpinOptions(2, 0), TtsSpinOptions{});
    EXPECT_EQ(grid.CellSpinIncrement(2, 11), 0.0);
    EXPECT_EQ(grid.CellSpinIncrement(2, 3), 1.0);
}

TEST(CellAttributesTest, ReadOnlyCellsShowNoButtonUnlessReadOnlyButton)
{
    struct Case {
        TtsReadOnly cell;
        bool colReadOnly, rowReadOnly;
        bool readOnly;
    };
    const std::vector<Case> cases = {
        {roDefault, false, false, false}, {roDefault, true, false, true}, {roDefault, false, true, true},
        {roOff, true, true, false},       {roOn, false, false, true},
    };
    for (const Case& c : cases) {
        CountingGrid grid;
        grid.GridCols().Item(2)->SetButtonType(btCombo);
        grid.GridCols().Item(2)->SetReadOnly(c.colReadOnly);
        grid.SetRowReadOnly(3, c.rowReadOnly);
        grid.SetCellReadOnly(2, 3, c.cell);
        EXPECT_EQ(grid.CellIsReadOnly(2, 3), c.readOnly);
        EXPECT_EQ(grid.EffectiveButtonType(2, 3), btCombo);  // ReadOnlyButton is on by default
        grid.SetReadOnlyButton(false);
        EXPECT_EQ(grid.EffectiveButtonType(2, 3), c.readOnly ? btNone : btCombo);
    }
}

TEST(CellAttributesTest, TheCurrentCellAndKeyedOperationsAskTheSameResolution)
{
    CountingGrid grid;
    // A read-only current cell is left when the grid skips those.
    grid.SetSkipReadOnly(false);
    grid.SetCheckBoxValues("Yes|No");
    TtsCol& col = *grid.GridCols().Item(1);
    col.SetMaskName("Date");
    col.SetControlType(ctCheck);
    EXPECT_EQ(grid.CurrentMaskName(), "Date");
    EXPECT_EQ(grid.CurrentControlType(), ctCheck);
    EXPECT_EQ(grid.CurrentCheckBoxValues(), "Yes|No");
    col.SetCheckBoxValues("On|Off");
    EXPECT_EQ(grid.CurrentCheckBoxValues(), "On|Off");
    EXPECT_FALSE(grid.CurrentReadOnly());
    grid.SetRowReadOnly(1, true);
    EXPECT_TRUE(grid.CurrentReadOnly());
    EXPECT_FALSE(grid.CurrentSelected());
    grid.RowSelection().Include(1);
    EXPECT_TRUE(grid.CurrentSelected());

    EXPECT_EQ(grid.CellControlTypeByKey(1, plat::Variant(4)), ctCheck);
    EXPECT_EQ(grid.CellControlType(1, 0), ctNone);
    EXPECT_EQ(Raised([&] { grid.CellControlTypeByKey(1, plat::Variant(11)); }),
              "grid: Grid1: Row index 11 out of range");
    EXPECT_EQ(Raised([&] { grid.CellComboByKey(11, plat::Variant(1)); }),
              "grid: Grid1: Column index 11 out of range");
}

TEST(CellAttributesTest, TheComboAndDateTimeDefinitionComeFromTheLevelWhoseButtonDropsThem)
{
    CountingGrid grid;
    TtsCol& col = *grid.GridCols().Item(2);
    col.SetButtonType(btCombo);
    col.CreateCombo();
    grid.SetRowButtonType(3, btCombo);
    grid.SetRowCombo(3, col.Combo());
    TtsCombo* colCombo = col.Combo();
    TtsCombo* rowCombo = grid.GetRowCombo(3);
    ASSERT_NE(colCombo, nullptr);
    ASSERT_NE(rowCombo, nullptr);
    EXPECT_EQ(grid.CellComboByKey(2, plat::Variant(3)), colCombo);
    grid.SetDrawOverlap(doDrawRowOnTop);
    EXPECT_EQ(grid.CellComboByKey(2, plat::Variant(3)), rowCombo);
    // A cell with its own combo button but following its parent's combo passes on.
    grid.SetCellButtonType(2, 3, btCombo);
    EXPECT_EQ(grid.GetCellCombo(2, 3), rowCombo);
    EXPECT_EQ(grid.GetCellCombo(2, 4), colCombo);

    testing::EmptyDateTimeDef gridDef(nullptr);
    testing::EmptyDateTimeDef colDef(nullptr);
    grid.SetDateTimeDef(&gridDef);
    EXPECT_EQ(grid.GetCellDateTimeDefEff(3, 3), &gridDef);
    grid.GridCols().Item(3)->SetDateTimeDef(&colDef);
    EXPECT_EQ(grid.GetCellDateTimeDefEff(3, 3), &gridDef);  // the column's button drops no date
    grid.GridCols().Item(3)->SetButtonType(btDateTimeDropDown);
    EXPECT_EQ(grid.GetCellDateTimeDefEff(3, 3), &colDef);
    grid.SetDateTimeDef(nullptr);
    grid.GridCols().Item(3)->SetDateTimeDef(nullptr);
}

TEST(CellAttributesTest, PictureOptionsReplaceTheGridsOnlyWhereALevelSetsOne)
{
    CountingGrid grid;
    grid.SetStretchPicture(true);
    grid.SetShrinkPicture(true);
    grid.SetCenterPicture(true);
    grid.SetKeepAspectRatio(false);
    grid.SetRowStretchPicture(3, dopOff);
    grid.GridCols().Item(2)->SetPictureOption(pkKeepAspectRatio, dopOn);
    grid.SetCellCenterPicture(2, 3, dopOff);
    const auto o = grid.PictureOptionsOf(2, 3, false);
    EXPECT_FALSE(o.stretch);
    EXPECT_TRUE(o.shrink);
    EXPECT_FALSE(o.center);
    EXPECT_TRUE(o.keepAspect);
    // The edited picture of the current cell (1, 1) keeps the current cell's
    // settings where no level sets an option.
    grid.CurrentCell().SetShrinkPicture(false);
    EXPECT_FALSE(grid.PictureOptionsOf(1, 1, true).shrink);
    EXPECT_TRUE(grid.PictureOptionsOf(1, 1, false).shrink);
    grid.SetRowShrinkPicture(1, dopOn);
    EXPECT_TRUE(grid.PictureOptionsOf(1, 1, true).shrink);
}

// Putting the rows on top of the columns changes the control type cells
// resolve to: a value the new type cannot hold goes, and the current cell's
// editor becomes the new type's. The order the grid already has changes nothing.
TEST(CellAttributesTest, ChangingTheOverlapAndFontsReachesWhatDependsOnThem)
{
    CountingGrid grid;
    grid.GridCols().Item(1)->SetControlType(ctText);
    grid.SetRowControlType(1, ctCheck);
    grid.SetRowControlType(2, ctPicture);
    plat::InputSimulator sim;
    grid.ShowInWindow(sim);
    grid.SetCell(1, 2, plat::Variant("chuva"));
    ASSERT_TRUE(grid.IsCurrentCell(1, 1));
    ASSERT_EQ(grid.ActiveControl(), &grid.EditAdapter());

    grid.ResetCounts();
    grid.SetDrawOverlap(doDrawColOnTop);  // unchanged: nothing happens
    EXPECT_EQ(grid.storedKindChecks, 0);
    EXPECT_EQ(plat::VarToStr(grid.Cell(1, 2)), "chuva");
    EXPECT_EQ(grid.ActiveControl(), &grid.EditAdapter());
    grid.SetDrawOverlap(doDrawRowOnTop);
    EXPECT_EQ(grid.CellControlType(1, 2), ctPicture);
    EXPECT_TRUE(grid.Cell(1, 2).IsEmpty());
    EXPECT_EQ(grid.ActiveControl(), &grid.CheckAdapter());

    // A cell selected for property editing keeps a copy of the font it follows,
    // and the copy follows a change of its row's font and of the grid's.
    TtsCell selected(&grid, 5, plat::Variant(5));
    selected.SetSelected(true);
    ASSERT_NE(grid.GetCellFont(5, 5), nullptr);
    const Named rowFont("RowFont");
    grid.SetRowFont(5, &rowFont);
    EXPECT_EQ(grid.GetCellFont(5, 5)->Name(), "RowFont");
    EXPECT_EQ(grid.CellFont(5, 5).Name(), "RowFont");
    EXPECT_EQ(grid.CellFont(5, 4).Name(), grid.Font().Name());
    grid.SetRowParentFont(5, true);
    grid.Font().SetName("GridFont");
    EXPECT_EQ(grid.GetCellFont(5, 5)->Name(), "GridFont");
}

TEST(CellAttributesTest, ADropDownGridAsksItsOwnerWhetherSelectionsAreColoured)
{
    CountingGrid owner;
    TtsComboGrid dropDown(nullptr);
    dropDown.SetParentGrid(&owner);
    EXPECT_FALSE(dropDown.UseSelectionColor());
    owner.SetSelectionType(sltColor);
    EXPECT_TRUE(owner.UseSelectionColor());
    EXPECT_TRUE(dropDown.UseSelectionColor());
    dropDown.SetSelectionType(sltInvert);
    EXPECT_FALSE(dropDown.UseSelectionColor());
    owner.SetSelectionColor(plat::clNone);
    EXPECT_FALSE(owner.UseSelectionColor());
    dropDown.SetParentGrid(nullptr);
}

}  // namespace
}  // namespace grid
