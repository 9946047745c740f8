#pragma once
// The two grids the benchmark compares, set up alike: 20 columns of 60 pixels, rows
// of 20, a heading of 20 and a row bar of 50, DejaVu Sans 8 pt, no frame, 1280 x 800
// pixels, each cell's text asked of the program whenever it is drawn.
#include <memory>
#include <string>

namespace bench {

class Contender {
public:
    virtual ~Contender() = default;
    // Brings a data row (from 1) to the top; what it uncovers waits for PaintNow.
    virtual void ShowTopRow(int row) = 0;
    virtual int LastTopRow() const = 0;
    // Paints what is invalid, at once.
    virtual void PaintNow() = 0;
    virtual void RepaintAll() = 0;
    // What shows the work was done (texts asked for), for the output.
    virtual std::string Check() const = 0;
};

// The text of a cell on both sides.
std::string CellText(int col, int row);
// The data rows the window shows at most: a jump farther than this uncovers every row.
int RowsOnScreen();

std::unique_ptr<Contender> MakeGrid(int rows);
std::unique_ptr<Contender> MakeTableView(int rows);

}  // namespace bench
