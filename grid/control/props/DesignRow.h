#pragma once
// One row's properties shown as an object with published properties, for the
// row collection a grid streams. Like the cell proxy it holds no values: every
// property is the grid's row operation for its data row, and a grid over records
// gives it a record key instead of a row number.
#include <string>

#include "grid/control/common/GridTypes.h"
#include "grid/support/common/Alignment.h"
#include "platform/rtl/Component.h"
#include "platform/rtl/Variant.h"
#include "platform/ui/graphics/Font.h"

namespace plat {
class TPropTable;
}

namespace grid {

class TtsBaseGrid;
class TtsCombo;
class TtsDateTimeDefComponent;

class TtsDesignRow : public plat::TPersistent {
public:
    TtsDesignRow(TtsBaseGrid* grid, const plat::Variant& dataRow);

    static const plat::TPropTable& ClassProps();
    const plat::TPropTable* PublishedProps() const override { return &ClassProps(); }
    // From another row: every published property but the font pair, then the
    // combo, the parent-font flag, and the font only when the row has its own.
    void Assign(const plat::TPersistent* source) override;

    TtsBaseGrid* Grid() const { return grid_; }
    const plat::Variant& DataRow() const { return dataRow_; }
    // Points the proxy at another row (a collection shares one proxy among its items).
    void SetKey(const plat::Variant& dataRow) { dataRow_ = dataRow; }

    virtual plat::TColor GetColor() const;
    virtual void SetColor(plat::TColor value);
    virtual TtsControlType GetControlType() const;
    virtual void SetControlType(TtsControlType value);
    virtual TtsSpinOptions GetSpinOptions() const;
    virtual void SetSpinOptions(TtsSpinOptions value);
    virtual double GetSpinIncrement() const;
    virtual void SetSpinIncrement(double value);
    virtual plat::TFont* GetFont() const;
    virtual void SetFont(const plat::TFont* value);
    virtual bool GetParentFont() const;
    virtual void SetParentFont(bool value);
    virtual int GetAlignment() const;
    virtual void SetAlignment(int value);
    virtual bool GetAlignSet() const;
    virtual void SetAlignSet(bool value);
    virtual TtsHorzAlignment GetHorzAlignment() const;
    virtual void SetHorzAlignment(TtsHorzAlignment value);
    virtual TtsVertAlignment GetVertAlignment() const;
    virtual void SetVertAlignment(TtsVertAlignment value);
    virtual bool GetIs3D() const;
    virtual void SetIs3D(bool value);
    virtual TtsWordWrap GetWordWrap() const;
    virtual void SetWordWrap(TtsWordWrap value);
    virtual TtsButtonType GetButtonType() const;
    virtual void SetButtonType(TtsButtonType value);
    virtual TtsDropDownStyle GetDropDownStyle() const;
    virtual void SetDropDownStyle(TtsDropDownStyle value);
    virtual bool GetReadOnly() const;
    virtual void SetReadOnly(bool value);
    virtual std::string GetMaskName() const;
    virtual void SetMaskName(const std::string& value);
    virtual TtsCombo* GetCombo() const;
    virtual void SetCombo(const TtsCombo* value);
    virtual bool GetParentCombo() const;
    virtual void SetParentCombo(bool value);
    virtual TtsDrawOption GetStretchPicture() const;
    virtual void SetStretchPicture(TtsDrawOption value);
    virtual TtsDrawOption GetShrinkPicture() const;
    virtual void SetShrinkPicture(TtsDrawOption value);
    virtual TtsDrawOption GetCenterPicture() const;
    virtual void SetCenterPicture(TtsDrawOption value);
    virtual TtsDrawOption GetKeepAspectRatio() const;
    virtual void SetKeepAspectRatio(TtsDrawOption value);
    virtual TtsDateTimeDefComponent* GetDateTimeDef() const;
    virtual void SetDateTimeDef(TtsDateTimeDefComponent* value);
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
    virtual bool GetSelected() const;
    virtual void SetSelected(bool value);
    // The row's place among the displayed rows, read only.
    virtual int GetDisplayIndex() const;
    // Gives the row a combo of its own.
    virtual void CreateCombo();
    // Whether DisplayRow and Height go into a stream.
    virtual bool DisplayRowStored() const;
    virtual bool HeightStored() const;

protected:
    int Row() const { return dataRow_.AsInteger(); }

private:
    TtsBaseGrid* grid_;
    plat::Variant dataRow_;
};

}  // namespace grid
