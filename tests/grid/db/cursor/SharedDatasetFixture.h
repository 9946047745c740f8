#pragma once
// Two bound grids over one dataset of a real SQLite file, the cursor-buffering grid
// of the scroll-dataset scene and a second one on either strategy, through one data
// source or a source each. After a move in one of them (keys, clicks, the dataset's
// own moves, an edit posted) each grid's window image is compared three ways: what
// it holds after painting only what was left pending against a full repaint (no
// stale pixels), the full repaint against a fresh grid of its strategy over its own
// dataset of the same file put on the same top and current records (no stale
// records), and the dataset's fields against its own current record (no grid left
// the fields reading a record of its window).
#include <gtest/gtest.h>

#include <QImage>

#include <memory>
#include <string>

#include "platform/ui/input/InputSimulator.h"
#include "tests/grid/db/cursor/ScrollDatasetFixture.h"

namespace grid::testing {

// How the second grid shares the dataset.
struct SharedPair {
    const char* Name;
    bool SecondStandard;  // the second grid on the standard strategy, else on the cursor one
    bool OwnSource;       // the second grid through a data source of its own
};

class SharedDatasetScene : public ScrollDatasetScene, public ::testing::WithParamInterface<SharedPair> {
protected:
    static constexpr int Records = 60;

    void SetUp() override
    {
        MakeRecords(Records);
        Bind(grid);
        secondSource.SetDataSet(&table);
        second.SetName("dbgSegunda");
        second.SetDataSourceProp(GetParam().OwnSource ? &secondSource : &source);
        if (GetParam().SecondStandard)
            second.SetDatasetType(dstStandard);
        ASSERT_FALSE(grid.IsStandardDataset());
        ASSERT_EQ(second.IsStandardDataset(), GetParam().SecondStandard);
        for (CursorGrid* g : {&grid, &second})
            g->SetGridMode(gmEdit);
        Pending(grid);
        Pending(second);
    }
    void TearDown() override { second.SetDataSourceProp(nullptr); }

    // The cells as they stand after painting only what is pending.
    static QImage Pending(CursorGrid& g)
    {
        g.Update();
        return Cells(g);
    }
    static QImage Cells(CursorGrid& g)
    {
        const plat::TRect a = g.CellRect(0, 0);
        const plat::TRect b = g.CellRect(g.ColCount() - 1, g.VisibleRowCount());
        return g.WindowImage().copy(a.Left, a.Top, b.Right - a.Left, b.Bottom - a.Top);
    }
    static QImage Repainted(CursorGrid& g)
    {
        g.Invalidate();
        return Pending(g);
    }

    // A grid of g's strategy and size over a dataset of its own on the same file,
    // with g's top and current records, fully painted.
    QImage Fresh(CursorGrid& g)
    {
        plat::TCursorTable data(nullptr);
        data.SetConnection(&connection);
        data.SetTableName("Serie");
        plat::TDataSource dataSource(nullptr);
        dataSource.SetDataSet(&data);
        CursorGrid fresh(10);
        fresh.SetName("dbgNova");
        fresh.SetGridMode(g.GridMode());
        fresh.SetDataSourceProp(&dataSource);
        if (g.IsStandardDataset())
            fresh.SetDatasetType(dstStandard);
        data.Open();
        const plat::Variant current(g.CurrentBookmark());
        fresh.SetCurrentDataRow(current);
        fresh.SetTopDataRow(g.GetTopDataRow());
        fresh.SetCurrentDataRow(current);
        EXPECT_EQ(fresh.TopRow(), g.TopRow());
        EXPECT_EQ(fresh.Row(), g.Row()) << "the fresh grid stands on the same row";
        const QImage image = Repainted(fresh);
        fresh.SetDataSourceProp(nullptr);
        return image;
    }

    // The record the dataset stands on, read past its fields.
    int DatasetRecordId()
    {
        const int field = table.FieldByName("Id")->Index();
        return table.ValueAt(table.CurrentPosition(), field).AsInteger();
    }

    // The three comparisons for both grids; while a record is edited or inserted,
    // which no fresh grid shows, only the first.
    void ExpectBothCurrent()
    {
        const bool browsing = table.State() == plat::TDataSetState::dsBrowse;
        if (browsing) {
            EXPECT_EQ(table.FieldByName("Id")->AsInteger(), DatasetRecordId())
                << "the dataset's fields read its own current record";
        }
        for (CursorGrid* g : {&grid, &second}) {
            SCOPED_TRACE(g->Name());
            const QImage pending = Pending(*g);
            const QImage full = Repainted(*g);
            EXPECT_EQ(pending, full) << "rows left painted from before the move";
            if (!browsing)
                continue;
            EXPECT_EQ(full, Fresh(*g)) << "rows painted with records not in the window";
            EXPECT_EQ(table.FieldByName("Id")->AsInteger(), DatasetRecordId()) << "after painting";
        }
    }

    plat::TDataSource secondSource{nullptr};
    CursorGrid second{10};
    plat::InputSimulator sim{&clock};
};

}  // namespace grid::testing
