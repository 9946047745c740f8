#pragma once
// One row's properties shown as an object with published properties, for the
// row collection a grid streams. Like the cell proxy it holds no values: every
// property is the grid's row operation for its data row, and a grid over records
// gives it a record key instead of a row number.
#include "grid/control/props/PropProxy.h"

namespace plat {
class TPropTable;
}

namespace grid {

class TtsBaseGrid;

class TtsDesignRow : public TtsPropProxy {
public:
    TtsDesignRow(TtsBaseGrid* grid, const plat::Variant& dataRow);

    static const plat::TPropTable& ClassProps();
    const plat::TPropTable* PublishedProps() const override { return &ClassProps(); }
    // From another row: every published property but the font pair, then the
    // combo, the parent-font flag, and the font only when the row has its own.
    void Assign(const plat::TPersistent* source) override;

    const plat::Variant& DataRow() const { return dataRow_; }
    // Points the proxy at another row (a collection shares one proxy among its items).
    void SetKey(const plat::Variant& dataRow) { dataRow_ = dataRow; }

    bool GetReadOnly() const;
    void SetReadOnly(bool value);
    virtual int GetHeight() const;
    virtual void SetHeight(int value);
    virtual int GetDisplayRow() const;
    virtual void SetDisplayRow(int value);
    virtual bool GetVisible() const;
    virtual void SetVisible(bool value);
    virtual bool GetRowChanged() const;
    virtual void SetRowChanged(bool value);
    virtual bool GetRowSelected() const;
    virtual void SetRowSelected(bool value);
    bool GetSelected() const override;
    void SetSelected(bool value) override;
    // The row's place among the displayed rows, read only.
    virtual int GetDisplayIndex() const;
    void CreateCombo() override;
    // Whether DisplayRow and Height go into a stream.
    virtual bool DisplayRowStored() const;
    virtual bool HeightStored() const;

protected:
    plat::Variant ReadProp(TtsPropId id, int kind) const override;
    void WriteProp(const plat::Variant& value, TtsPropId id, int kind) override;
    int Row() const { return dataRow_.AsInteger(); }

private:
    plat::Variant dataRow_;
};

}  // namespace grid
