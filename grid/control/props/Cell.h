#pragma once
// One cell's properties shown as an object with published properties, for the
// cell collection a grid streams. The proxy holds no values: every property is
// the grid's cell operation for its data column and data row.
#include <string>

#include "grid/control/common/GridTypes.h"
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

class TtsCell : public plat::TPersistent {
public:
    // A grid over records puts a record key into dataRow; the plain grid a row number.
    TtsCell(TtsBaseGrid* grid, int dataCol, const plat::Variant& dataRow);

    static const plat::TPropTable& ClassProps();
    const plat::TPropTable* PublishedProps() const override { return &ClassProps(); }
    // From another cell: every published property, then the combo, then the
    // parent-font flag, and the font only when the source has its own.
    void Assign(const plat::TPersistent* source) override;

    TtsBaseGrid* Grid() const { return grid_; }
    int DataCol() const { return dataCol_; }
    const plat::Variant& DataRow() const { return dataRow_; }
    // Points the proxy at another cell (a collection shares one proxy among its items).
    void SetKey(int dataCol, const plat::Variant& dataRow)
    {
        dataCol_ = dataCol;
        dataRow_ = dataRow;
    }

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
    virtual TtsReadOnly GetReadOnly() const;
    virtual void SetReadOnly(TtsReadOnly value);
    virtual std::string GetMaskName() const;
    virtual void SetMaskName(const std::string& value);
    // Selected for property editing.
    virtual bool GetSelected() const;
    virtual void SetSelected(bool value);
    virtual TtsCombo* GetCombo() const;
    virtual void SetCombo(TtsCombo* value);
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

private:
    int Row() const { return dataRow_.AsInteger(); }

    TtsBaseGrid* grid_;
    int dataCol_;
    plat::Variant dataRow_;
};

}  // namespace grid
