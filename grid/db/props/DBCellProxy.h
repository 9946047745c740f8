#pragma once
// The cell proxy of a bound grid: the properties of one record's cell in one data
// column as an object with published properties, routed as every proxy of a
// bound grid is (DBProxy.h). The key is the record's; the data column stays.
#include <memory>

#include "grid/control/props/Cell.h"
#include "grid/db/props/DBPropElements.h"
#include "grid/db/props/DBProxy.h"

namespace grid {

class TtsCustomDBGrid;

extern template class TtsDBProxy<TtsCell, TtsDBCellElement>;

class TtsDBCell : public TtsDBProxy<TtsCell, TtsDBCellElement> {
public:
    TtsDBCell(TtsCustomDBGrid* grid, const plat::Variant& key, int dataCol);
    ~TtsDBCell() override;

    // Assign is the plain cell's: while the stored items are applied, a proxy
    // assigned from itself reads its own element and writes the noted properties.

    // The Selected flag of the cell's element, whatever the state; unbound the plain cell's.
    bool GetSelected() const override;
    void SetSelected(bool value) override;
    void CreateCombo() override;

protected:
    plat::Variant ReadByKey(TtsPropId id, int kind) const override;
    void WriteByKey(const plat::Variant& value, TtsPropId id, int kind) override;
    std::unique_ptr<TtsDBCellElement> MakeOwnElement() const override;
};

}  // namespace grid
