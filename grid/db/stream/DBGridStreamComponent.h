#pragma once
// The saved layout of a bound grid: the grid control's layout component, which
// also says whether the grid was bound, so that its row and cell items are
// read as record-keyed items and applied once the layout is read.
#include "grid/control/stream/GridStreamComponent.h"

namespace grid {

class TtsCustomDBGrid;

class TtsDBGridStreamComponent : public TtsGridStreamComponent {
public:
    explicit TtsDBGridStreamComponent(TtsCustomDBGrid* grid);

    static const plat::TPropTable& ClassProps();
    const plat::TPropTable* PublishedProps() const override { return &ClassProps(); }

    // Reads the grid's bound state; a write marks the layout being read as a bound one.
    bool GetDataBound() const;
    void SetDataBound(bool on);
    TtsCustomDBGrid& DBGrid() const { return *dbGrid_; }

    // The layout is read whole: its record-keyed items are applied, or dropped
    // when the grid is not bound.
    void AfterStreamLoad() override;

protected:
    // The clone of a bound grid is bound to the same data, so that it keeps the
    // grid's rows and cells by record and takes its counts from the data too.
    void PrepareClone(TtsBaseGrid& clone) override;

private:
    TtsCustomDBGrid* dbGrid_;
};

}  // namespace grid
