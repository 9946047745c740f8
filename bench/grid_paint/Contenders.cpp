// Both grids draw on the offscreen platform through Qt's raster engine; the view's
// paints are forced by running the events it leaves (the update requests), as the
// event loop would run them next.
#include "bench/grid_paint/Contenders.h"

#include <QAbstractTableModel>
#include <QCoreApplication>
#include <QEvent>
#include <QHeaderView>
#include <QScrollBar>
#include <QTableView>

#include "grid/control/plain/Grid.h"
#include "grid/control/props/Columns.h"

namespace bench {

namespace {

constexpr int kCols = 20;
constexpr int kColWidth = 60;
constexpr int kRowHeight = 20;
constexpr int kHeading = 20;
constexpr int kRowBar = 50;
constexpr int kWidth = 1280;
constexpr int kHeight = 800;

std::string Heading(int col)
{
    return "Coluna " + std::to_string(col);
}

class GridContender : public Contender {
public:
    explicit GridContender(int rows) : grid_(nullptr)
    {
        grid_.SetName("Grid1");
        grid_.SetBorderStyle(plat::bsNone);
        grid_.SetCols(kCols);
        grid_.SetRows(rows);
        grid_.SetDefaultColWidth(kColWidth);
        grid_.SetDefaultRowHeight(kRowHeight);
        grid_.SetRowBarWidth(kRowBar);
        grid_.SetHeadingHeight(kHeading);
        for (int col = 1; col <= kCols; ++col)
            grid_.GridCols().Item(col)->SetHeading(Heading(col));
        grid_.SetBounds(0, 0, kWidth, kHeight);
        grid_.OnCellLoaded = [this](plat::TObject*, int col, int row, plat::Variant& value) {
            ++loads_;
            value = plat::Variant(CellText(col, row));
        };
    }
    void ShowTopRow(int row) override { grid_.SetViewTopRow(std::min(row, LastTopRow())); }
    int LastTopRow() const override { return grid_.MaxTopRow(); }
    void PaintNow() override { grid_.Update(); }
    void RepaintAll() override
    {
        grid_.Invalidate();
        grid_.Update();
    }
    std::string Check() const override { return "grid: " + std::to_string(loads_) + " texts asked for"; }

private:
    grid::TtsGrid grid_;
    long long loads_ = 0;
};

class Model : public QAbstractTableModel {
public:
    explicit Model(int rows) : rows_(rows) {}
    int rowCount(const QModelIndex& parent) const override { return parent.isValid() ? 0 : rows_; }
    int columnCount(const QModelIndex& parent) const override { return parent.isValid() ? 0 : kCols; }
    QVariant data(const QModelIndex& index, int role) const override
    {
        if (role != Qt::DisplayRole)
            return {};
        ++loads_;
        return QString::fromStdString(CellText(index.column() + 1, index.row() + 1));
    }
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override
    {
        // The grid's row bar shows no numbers.
        if (role != Qt::DisplayRole || orientation == Qt::Vertical)
            return {};
        return QString::fromStdString(Heading(section + 1));
    }
    long long Loads() const { return loads_; }

private:
    int rows_;
    mutable long long loads_ = 0;
};

class ViewContender : public Contender {
public:
    explicit ViewContender(int rows) : model_(rows)
    {
        view_.setModel(&model_);
        view_.setFont(QFont("DejaVu Sans", 8));
        view_.setFrameShape(QFrame::NoFrame);
        QHeaderView* columns = view_.horizontalHeader();
        columns->setMinimumSectionSize(1);
        columns->setDefaultSectionSize(kColWidth);
        columns->setSectionResizeMode(QHeaderView::Fixed);
        columns->setFixedHeight(kHeading);
        QHeaderView* rowBar = view_.verticalHeader();
        rowBar->setMinimumSectionSize(1);
        rowBar->setDefaultSectionSize(kRowHeight);
        rowBar->setSectionResizeMode(QHeaderView::Fixed);
        rowBar->setFixedWidth(kRowBar);
        view_.resize(kWidth, kHeight);
        view_.show();
        // The offscreen platform exposes the window through its own events.
        QCoreApplication::processEvents();
    }
    void ShowTopRow(int row) override { view_.verticalScrollBar()->setValue(std::min(row, LastTopRow()) - 1); }
    int LastTopRow() const override { return view_.verticalScrollBar()->maximum() + 1; }
    void PaintNow() override { QCoreApplication::processEvents(); }
    void RepaintAll() override
    {
        view_.viewport()->update();
        view_.horizontalHeader()->viewport()->update();
        view_.verticalHeader()->viewport()->update();
        PaintNow();
    }
    std::string Check() const override
    {
        return "QTableView: " + std::to_string(model_.Loads()) + " texts asked for";
    }

private:
    Model model_;
    QTableView view_;
};

}  // namespace

std::string CellText(int col, int row)
{
    // Rainfall-like totals, of the same lengths however many rows there are.
    const int tenths = (row * 31 + col * 7) % 10000;
    return std::to_string(tenths / 10) + "," + std::to_string(tenths % 10);
}

int RowsOnScreen()
{
    return (kHeight - kHeading) / kRowHeight + 1;
}

std::unique_ptr<Contender> MakeGrid(int rows)
{
    return std::make_unique<GridContender>(rows);
}

std::unique_ptr<Contender> MakeTableView(int rows)
{
    return std::make_unique<ViewContender>(rows);
}

}  // namespace bench
