#pragma once
// One cell's properties shown as an object with published properties, for the
// cell collection a grid streams. The proxy holds no values: every property is
// the grid's cell operation for its data column and data row.
#include "grid/control/props/PropProxy.h"

namespace plat {
class TPropTable;
}

namespace grid {

class TtsBaseGrid;

class TtsCell : public TtsPropProxy {
public:
    // A grid over records puts a record key into dataRow; the plain grid a row number.
    TtsCell(TtsBaseGrid* grid, int dataCol, const plat::Variant& dataRow);

    static const plat::TPropTable& ClassProps();
    const plat::TPropTable* PublishedProps() const override { return &ClassProps(); }
    // The cell's own combo's list travels as the "Combo" entry.
    void DeclareStreamProperties(plat::TFiler& filer) override;
    // From another cell: every published property, then the combo, then the
    // parent-font flag, and the font only when the source has its own.
    void Assign(const plat::TPersistent* source) override;

    int DataCol() const { return dataCol_; }
    const plat::Variant& DataRow() const { return dataRow_; }
    // Points the proxy at another cell (a collection shares one proxy among its items).
    void SetKey(int dataCol, const plat::Variant& dataRow)
    {
        dataCol_ = dataCol;
        dataRow_ = dataRow;
    }

    TtsReadOnly GetReadOnly() const;
    void SetReadOnly(TtsReadOnly value);
    bool GetSelected() const override;
    void SetSelected(bool value) override;
    void CreateCombo() override;

protected:
    plat::Variant ReadProp(TtsPropId id, int kind) const override;
    void WriteProp(const plat::Variant& value, TtsPropId id, int kind) override;

private:
    int Row() const { return dataRow_.AsInteger(); }

    int dataCol_;
    plat::Variant dataRow_;
};

}  // namespace grid
