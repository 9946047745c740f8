#include "grid/db/DBRowProxy.h"

#include "grid/control/dropdown/Combo.h"
#include "grid/db/CustomDBGrid.h"
#include "grid/support/common/VariantRoutines.h"

namespace grid {

namespace {

plat::Variant Byte(int value) { return plat::Variant::Byte(static_cast<std::uint8_t>(value)); }

}  // namespace

TtsDBRow::TtsDBRow(TtsCustomDBGrid* grid, const plat::Variant& key) : TtsDesignRow(grid, key) {}

TtsDBRow::~TtsDBRow() = default;

TtsCustomDBGrid& TtsDBRow::DBGrid() const { return *static_cast<TtsCustomDBGrid*>(Grid()); }

bool TtsDBRow::Loading() const { return DBGrid().StreamedDataBound(); }

bool TtsDBRow::Live() const { return !Loading() && !DBGrid().ApplyingStoredItems(); }

TtsDBRowElement& TtsDBRow::Own() const
{
    if (!ownElement_)
        ownElement_ = std::make_unique<TtsDBRowElement>(&DBGrid(), DataRow());
    return *ownElement_;
}

bool TtsDBRow::RoutesToGrid(TtsPropId id, int kind, const plat::Variant& value)
{
    if (Loading()) {
        Own().SetProp(value, id, kind);
        assignedProps_.Include(id);
        return false;
    }
    return Live() || assignedProps_.Contains(id);
}

// ---- Properties through the own element ------------------------------------------

plat::TColor TtsDBRow::GetColor() const
{
    if (Live())
        return DBGrid().GetRowColorByKey(DataRow());
    const TtsDBRowElement& e = Own();
    return e.Color();
}

void TtsDBRow::SetColor(plat::TColor value)
{
    if (RoutesToGrid(prColor, 0, plat::Variant(static_cast<int>(value))))
        DBGrid().SetRowColorByKey(DataRow(), value);
}

TtsControlType TtsDBRow::GetControlType() const
{
    if (Live())
        return DBGrid().GetRowControlTypeByKey(DataRow());
    const TtsDBRowElement& e = Own();
    return e.ControlType();
}

void TtsDBRow::SetControlType(TtsControlType value)
{
    if (RoutesToGrid(prControlType, 0, Byte(value)))
        DBGrid().SetRowControlTypeByKey(DataRow(), value);
}

TtsSpinOptions TtsDBRow::GetSpinOptions() const
{
    if (Live())
        return DBGrid().GetRowSpinOptionsByKey(DataRow());
    const TtsDBRowElement& e = Own();
    return e.SpinOptions();
}

void TtsDBRow::SetSpinOptions(TtsSpinOptions value)
{
    if (RoutesToGrid(prSpinOptions, 0, Byte(value.ToBits())))
        DBGrid().SetRowSpinOptionsByKey(DataRow(), value);
}

double TtsDBRow::GetSpinIncrement() const
{
    if (Live())
        return DBGrid().GetRowSpinIncrementByKey(DataRow());
    const TtsDBRowElement& e = Own();
    return e.SpinIncrement();
}

void TtsDBRow::SetSpinIncrement(double value)
{
    if (RoutesToGrid(prSpinIncrement, 0, plat::Variant(value)))
        DBGrid().SetRowSpinIncrementByKey(DataRow(), value);
}

bool TtsDBRow::GetParentFont() const
{
    if (Live())
        return DBGrid().GetRowParentFontByKey(DataRow());
    const TtsDBRowElement& e = Own();
    return e.ParentFont();
}

void TtsDBRow::SetParentFont(bool value)
{
    if (RoutesToGrid(prParentFont, 0, plat::Variant(value)))
        DBGrid().SetRowParentFontByKey(DataRow(), value);
}

int TtsDBRow::GetAlignment() const
{
    if (Live())
        return DBGrid().GetRowAlignmentByKey(DataRow());
    const TtsDBRowElement& e = Own();
    return e.Alignment();
}

void TtsDBRow::SetAlignment(int value)
{
    if (RoutesToGrid(prAlignment, 0, Byte(value)))
        DBGrid().SetRowAlignmentByKey(DataRow(), value);
}

bool TtsDBRow::GetAlignSet() const
{
    if (Live())
        return DBGrid().GetRowAlignSetByKey(DataRow());
    const TtsDBRowElement& e = Own();
    return e.AlignSet();
}

void TtsDBRow::SetAlignSet(bool value)
{
    if (RoutesToGrid(prAlignSet, 0, plat::Variant(value)))
        DBGrid().SetRowAlignSetByKey(DataRow(), value);
}

TtsHorzAlignment TtsDBRow::GetHorzAlignment() const
{
    if (Live())
        return DBGrid().GetRowHorzAlignmentByKey(DataRow());
    const TtsDBRowElement& e = Own();
    return e.HorzAlignment();
}

void TtsDBRow::SetHorzAlignment(TtsHorzAlignment value)
{
    if (RoutesToGrid(prHorzAlignment, 0, Byte(value)))
        DBGrid().SetRowHorzAlignmentByKey(DataRow(), value);
}

TtsVertAlignment TtsDBRow::GetVertAlignment() const
{
    if (Live())
        return DBGrid().GetRowVertAlignmentByKey(DataRow());
    const TtsDBRowElement& e = Own();
    return e.VertAlignment();
}

void TtsDBRow::SetVertAlignment(TtsVertAlignment value)
{
    if (RoutesToGrid(prVertAlignment, 0, Byte(value)))
        DBGrid().SetRowVertAlignmentByKey(DataRow(), value);
}

bool TtsDBRow::GetIs3D() const
{
    if (Live())
        return DBGrid().GetRowIs3DByKey(DataRow());
    const TtsDBRowElement& e = Own();
    return e.Is3D();
}

void TtsDBRow::SetIs3D(bool value)
{
    if (RoutesToGrid(prIs3D, 0, plat::Variant(value)))
        DBGrid().SetRowIs3DByKey(DataRow(), value);
}

TtsWordWrap TtsDBRow::GetWordWrap() const
{
    if (Live())
        return DBGrid().GetRowWordWrapByKey(DataRow());
    const TtsDBRowElement& e = Own();
    return e.WordWrap();
}

void TtsDBRow::SetWordWrap(TtsWordWrap value)
{
    if (RoutesToGrid(prWordWrap, 0, Byte(value)))
        DBGrid().SetRowWordWrapByKey(DataRow(), value);
}

TtsButtonType TtsDBRow::GetButtonType() const
{
    if (Live())
        return DBGrid().GetRowButtonTypeByKey(DataRow());
    const TtsDBRowElement& e = Own();
    return e.ButtonType();
}

void TtsDBRow::SetButtonType(TtsButtonType value)
{
    if (RoutesToGrid(prButtonType, 0, Byte(value)))
        DBGrid().SetRowButtonTypeByKey(DataRow(), value);
}

TtsDropDownStyle TtsDBRow::GetDropDownStyle() const
{
    if (Live())
        return DBGrid().GetRowDropDownStyleByKey(DataRow());
    const TtsDBRowElement& e = Own();
    return e.DropDownStyle();
}

void TtsDBRow::SetDropDownStyle(TtsDropDownStyle value)
{
    if (RoutesToGrid(prDropDownStyle, 0, Byte(value)))
        DBGrid().SetRowDropDownStyleByKey(DataRow(), value);
}

bool TtsDBRow::GetReadOnly() const
{
    if (Live())
        return DBGrid().GetRowReadOnlyByKey(DataRow());
    const TtsDBRowElement& e = Own();
    return e.ReadOnly();
}

void TtsDBRow::SetReadOnly(bool value)
{
    if (RoutesToGrid(prReadOnly, 0, plat::Variant(value)))
        DBGrid().SetRowReadOnlyByKey(DataRow(), value);
}

std::string TtsDBRow::GetMaskName() const
{
    if (Live())
        return DBGrid().GetRowMaskNameByKey(DataRow());
    const TtsDBRowElement& e = Own();
    return e.MaskName();
}

void TtsDBRow::SetMaskName(const std::string& value)
{
    if (RoutesToGrid(prMaskName, 0, plat::Variant(value)))
        DBGrid().SetRowMaskNameByKey(DataRow(), value);
}

TtsCombo* TtsDBRow::GetCombo() const
{
    if (Live())
        return DBGrid().GetRowComboByKey(DataRow());
    const TtsDBRowElement& e = Own();
    return e.Combo();
}

void TtsDBRow::SetCombo(const TtsCombo* value)
{
    if (RoutesToGrid(prCombo, 0, tsObjectToVar(const_cast<TtsCombo*>(value))))
        DBGrid().SetRowComboByKey(DataRow(), value);
}

bool TtsDBRow::GetParentCombo() const
{
    if (Live())
        return DBGrid().GetRowParentComboByKey(DataRow());
    const TtsDBRowElement& e = Own();
    return e.ParentCombo();
}

void TtsDBRow::SetParentCombo(bool value)
{
    if (RoutesToGrid(prParentCombo, 0, plat::Variant(value)))
        DBGrid().SetRowParentComboByKey(DataRow(), value);
}

TtsDrawOption TtsDBRow::GetStretchPicture() const
{
    if (Live())
        return DBGrid().GetRowStretchPictureByKey(DataRow());
    const TtsDBRowElement& e = Own();
    return e.PictureOption(pkStretchPicture);
}

void TtsDBRow::SetStretchPicture(TtsDrawOption value)
{
    if (RoutesToGrid(prPicture, pkStretchPicture, Byte(value)))
        DBGrid().SetRowStretchPictureByKey(DataRow(), value);
}

TtsDrawOption TtsDBRow::GetShrinkPicture() const
{
    if (Live())
        return DBGrid().GetRowShrinkPictureByKey(DataRow());
    const TtsDBRowElement& e = Own();
    return e.PictureOption(pkShrinkPicture);
}

void TtsDBRow::SetShrinkPicture(TtsDrawOption value)
{
    if (RoutesToGrid(prPicture, pkShrinkPicture, Byte(value)))
        DBGrid().SetRowShrinkPictureByKey(DataRow(), value);
}

TtsDrawOption TtsDBRow::GetCenterPicture() const
{
    if (Live())
        return DBGrid().GetRowCenterPictureByKey(DataRow());
    const TtsDBRowElement& e = Own();
    return e.PictureOption(pkCenterPicture);
}

void TtsDBRow::SetCenterPicture(TtsDrawOption value)
{
    if (RoutesToGrid(prPicture, pkCenterPicture, Byte(value)))
        DBGrid().SetRowCenterPictureByKey(DataRow(), value);
}

TtsDrawOption TtsDBRow::GetKeepAspectRatio() const
{
    if (Live())
        return DBGrid().GetRowKeepAspectRatioByKey(DataRow());
    const TtsDBRowElement& e = Own();
    return e.PictureOption(pkKeepAspectRatio);
}

void TtsDBRow::SetKeepAspectRatio(TtsDrawOption value)
{
    if (RoutesToGrid(prPicture, pkKeepAspectRatio, Byte(value)))
        DBGrid().SetRowKeepAspectRatioByKey(DataRow(), value);
}

TtsDateTimeDefComponent* TtsDBRow::GetDateTimeDef() const
{
    if (Live())
        return DBGrid().GetRowDateTimeDefByKey(DataRow());
    const TtsDBRowElement& e = Own();
    return e.DateTimeDef();
}

void TtsDBRow::SetDateTimeDef(TtsDateTimeDefComponent* value)
{
    if (RoutesToGrid(prDateTimeDef, 0, tsObjectToVar(value)))
        DBGrid().SetRowDateTimeDefByKey(DataRow(), value);
}

// ---- Properties with their own routes ------------------------------------------------

// The stream reads a font's properties into the object this read gives, so a
// read while loading makes the own font and counts as the font being written.
plat::TFont* TtsDBRow::GetFont() const
{
    if (Live())
        return DBGrid().GetRowFontByKey(DataRow());
    if (Loading()) {
        if (Own().Font() == nullptr)
            Own().CopyFontLocked(&DBGrid().Font());
        assignedProps_.Include(prFont);
    }
    return Own().Font();
}

void TtsDBRow::SetFont(const plat::TFont* value)
{
    if (Loading()) {
        if (value != nullptr)
            Own().CopyFontLocked(value);
        assignedProps_.Include(prFont);
        return;
    }
    if (Live() || assignedProps_.Contains(prFont))
        DBGrid().SetRowFontByKey(DataRow(), value);
}

int TtsDBRow::GetHeight() const
{
    return Live() ? DBGrid().GetRowHeightByKey(DataRow()) : DBGrid().DefaultRowHeight();
}

void TtsDBRow::SetHeight(int value)
{
    if (Live())
        DBGrid().SetRowHeightByKey(DataRow(), value);
}

int TtsDBRow::GetDisplayRow() const { return DBGrid().GetRowDisplayRowByKey(DataRow()); }

void TtsDBRow::SetDisplayRow(int value)
{
    if (Live())
        DBGrid().SetRowDisplayRowByKey(DataRow(), value);
}

bool TtsDBRow::GetVisible() const { return DBGrid().GetRowVisibleByKey(DataRow()); }

void TtsDBRow::SetVisible(bool value) { DBGrid().SetRowVisibleByKey(DataRow(), value); }

bool TtsDBRow::GetRowChanged() const { return Live() && DBGrid().GetRowChangedByKey(DataRow()); }

void TtsDBRow::SetRowChanged(bool value)
{
    if (Live())
        DBGrid().SetRowChangedByKey(DataRow(), value);
}

bool TtsDBRow::GetRowSelected() const
{
    return Live() ? DBGrid().GetRowSelectedByKey(DataRow()) : loadedSelected_;
}

void TtsDBRow::SetRowSelected(bool value)
{
    if (Loading()) {
        loadedSelected_ = value;
        assignedProps_.Include(prSelected);
        return;
    }
    if (Live() || assignedProps_.Contains(prSelected))
        DBGrid().SetRowSelectedByKey(DataRow(), value);
}

// The Selected flag lives in the record's element whatever the state.
bool TtsDBRow::GetSelected() const
{
    if (!DBGrid().DataBound())
        return TtsDesignRow::GetSelected();
    const plat::Variant searchKey[] = {DataRow()};
    const auto* element = static_cast<const TtsDBRowElement*>(DBGrid().RecordRowProps().Find(searchKey));
    return element != nullptr && element->Selected();
}

void TtsDBRow::SetSelected(bool value)
{
    if (!DBGrid().DataBound()) {
        TtsDesignRow::SetSelected(value);
        return;
    }
    const plat::Variant searchKey[] = {DataRow()};
    auto* element = static_cast<TtsCustomPropElement*>(DBGrid().RecordRowProps().Find(searchKey));
    DBGrid().RecordRowProps().SetSelected(searchKey, element, value);
}

int TtsDBRow::GetDisplayIndex() const { return DBGrid().GetRowDisplayIndexByKey(DataRow()); }

void TtsDBRow::CreateCombo()
{
    if (Loading()) {
        Own().CreateCombo();
        assignedProps_.Include(prCombo);
        return;
    }
    DBGrid().CreateRowCombo(DataRow());
}

bool TtsDBRow::DisplayRowStored() const { return !DBGrid().DataBound() && TtsDesignRow::DisplayRowStored(); }

bool TtsDBRow::HeightStored() const { return !DBGrid().DataBound() && TtsDesignRow::HeightStored(); }

}  // namespace grid
