#pragma once
// The data-aware grid the grid benchmarks time, bound to the Chuvas table of a
// file (ChuvasFile.h) through a dataset of either kind: the engine's table, which
// the cursor-buffering strategy reads through its cursor, or a table dataset in the
// key's order, a snapshot of every record. The grid has a 1280 x 800 window; it is
// bound and its dataset opened by Open, so that a benchmark can time that, and
// unbound and closed when the object goes.
#include <memory>

#include "grid/db/core/CustomDBGrid.h"
#include "platform/data/connection/ADOConnection.h"
#include "platform/data/controls/DataSource.h"
#include "platform/data/cursor/CursorTable.h"
#include "platform/data/dataset/ADODataSet.h"

namespace bench {

enum class Dataset { EngineTable, TableDataset };

class BoundGrid {
public:
    // standardStrategy: the grid reads the dataset as any dataset (dstStandard)
    // instead of through the engine's cursor.
    BoundGrid(plat::TADOConnection& connection, Dataset dataset, bool standardStrategy)
    {
        if (dataset == Dataset::EngineTable) {
            auto t = std::make_unique<plat::TCursorTable>(nullptr);
            t->SetConnection(&connection);
            t->SetTableName("Chuvas");
            table = std::move(t);
        } else {
            auto t = std::make_unique<plat::TADOTable>(nullptr);
            t->SetConnection(&connection);
            t->SetTableName("Chuvas");
            t->SetSort("RegistroID");
            table = std::move(t);
        }
        source.SetDataSet(table.get());
        grid.SetBounds(0, 0, 1280, 800);
        if (standardStrategy)
            grid.SetDatasetType(grid::dstStandard);
    }
    ~BoundGrid()
    {
        grid.SetDataSourceProp(nullptr);
        table->Close();
    }
    BoundGrid(const BoundGrid&) = delete;
    BoundGrid& operator=(const BoundGrid&) = delete;

    // The grid bound to the dataset, and the dataset opened.
    void Open()
    {
        grid.SetDataSourceProp(&source);
        table->Open();
    }
    // A full repaint of the window.
    void Paint()
    {
        grid.Invalidate();
        grid.Update();
    }

    std::unique_ptr<plat::TCustomADODataSet> table;
    plat::TDataSource source{nullptr};
    grid::TtsCustomDBGrid grid{nullptr};
};

}  // namespace bench
