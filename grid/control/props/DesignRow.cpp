#include "grid/control/props/DesignRow.h"

#include <cstdint>

#include "grid/control/common/GridTypeNames.h"
#include "grid/control/core/BaseGrid.h"
#include "grid/control/dropdown/Combo.h"
#include "grid/control/props/ItemPropsStream.h"
#include "grid/control/props/ProxyAssign.h"
#include "grid/support/definitions/TSDateTimeDef.h"
#include "platform/rtl/objects/PropInfo.h"

namespace grid {

TtsDesignRow::TtsDesignRow(TtsBaseGrid* grid, const plat::Variant& dataRow) : TtsPropProxy(grid), dataRow_(dataRow) {}

const plat::TPropTable& TtsDesignRow::ClassProps()
{
    using R = TtsDesignRow;
    static const plat::TPropTable table(
        "TtsDesignRow", nullptr,
        {plat::EnumProp<R>("ButtonType", tsButtonTypeNames(), &R::GetButtonType, &R::SetButtonType, btDefault),
         plat::ClassProp<R>("DateTimeDef", &R::GetDateTimeDef, &R::SetDateTimeDef),
         plat::EnumProp<R>("CenterPicture", tsDrawOptionNames(), &R::GetCenterPicture, &R::SetCenterPicture,
                           dopDefault),
         plat::EnumProp<R>("ShrinkPicture", tsDrawOptionNames(), &R::GetShrinkPicture, &R::SetShrinkPicture,
                           dopDefault),
         plat::EnumProp<R>("StretchPicture", tsDrawOptionNames(), &R::GetStretchPicture, &R::SetStretchPicture,
                           dopDefault),
         plat::EnumProp<R>("KeepAspectRatio", tsDrawOptionNames(), &R::GetKeepAspectRatio, &R::SetKeepAspectRatio,
                           dopDefault),
         plat::IntegerProp<R>("Color", &R::GetColor, &R::SetColor, plat::clNone),
         plat::EnumProp<R>("ControlType", tsControlTypeNames(), &R::GetControlType, &R::SetControlType, ctDefault),
         plat::IntegerProp<R>("DisplayRow", &R::GetDisplayRow, &R::SetDisplayRow)
             .Stored([](const plat::TObject& o) { return static_cast<const R&>(o).DisplayRowStored(); }),
         plat::EnumProp<R>("DropDownStyle", tsDropDownStyleNames(), &R::GetDropDownStyle, &R::SetDropDownStyle,
                           ddDropDown),
         plat::ClassProp<R>("Font", &R::GetFont, &R::SetFont),
         plat::IntegerProp<R>("Height", &R::GetHeight,
                              [](R& r, std::int64_t height) { r.SetHeight(tsStreamSize("Height", height)); })
             .Stored([](const plat::TObject& o) { return static_cast<const R&>(o).HeightStored(); }),
         plat::EnumProp<R>("HorzAlignment", tsHorzAlignmentNames(), &R::GetHorzAlignment, &R::SetHorzAlignment,
                           htaDefault),
         plat::BoolProp<R>("Is3D", &R::GetIs3D, &R::SetIs3D, false),
         plat::StringProp<R>("MaskName", &R::GetMaskName, &R::SetMaskName),
         plat::BoolProp<R>("ParentCombo", &R::GetParentCombo, &R::SetParentCombo, true),
         plat::BoolProp<R>("ParentFont", &R::GetParentFont, &R::SetParentFont, true),
         plat::BoolProp<R>("ReadOnly", &R::GetReadOnly, &R::SetReadOnly, false),
         plat::FloatProp<R>("SpinIncrement", &R::GetSpinIncrement, &R::SetSpinIncrement, 1.0),
         plat::SetOfProp<R>(
             "SpinOptions", tsSpinOptionNames(), [](const R& row) { return row.GetSpinOptions().ToBits(); },
             [](R& row, std::int64_t bits) {
                 row.SetSpinOptions(TtsSpinOptions::FromBits(static_cast<std::uint8_t>(bits)));
             },
             AllSpinOptions.ToBits()),
         plat::EnumProp<R>("VertAlignment", tsVertAlignmentNames(), &R::GetVertAlignment, &R::SetVertAlignment,
                           vtaDefault),
         plat::BoolProp<R>("Visible", &R::GetVisible, &R::SetVisible, true),
         plat::EnumProp<R>("WordWrap", tsWordWrapNames(), &R::GetWordWrap, &R::SetWordWrap, wwDefault)});
    return table;
}

void TtsDesignRow::Assign(const plat::TPersistent* source)
{
    const auto* row = dynamic_cast<const TtsDesignRow*>(source);
    if (row == nullptr) {
        plat::TPersistent::Assign(source);
        return;
    }
    tsAssignProxy(*this, *row);
}

// Always: a reader moves and sizes the row by them, and a row over records
// answers for itself.
bool TtsDesignRow::DisplayRowStored() const { return true; }

bool TtsDesignRow::HeightStored() const { return true; }

int TtsDesignRow::GetDisplayIndex() const { return Grid()->GetDisplayRowOfData(Row()); }

void TtsDesignRow::CreateCombo() { Grid()->CreateRowCombo(Row()); }

bool TtsDesignRow::GetReadOnly() const { return ReadProp(prReadOnly, 0).AsBoolean(); }
void TtsDesignRow::SetReadOnly(bool value) { WriteProp(plat::Variant(value), prReadOnly, 0); }

plat::Variant TtsDesignRow::ReadProp(TtsPropId id, int kind) const
{
    const TtsBaseGrid& grid = *Grid();
    const int row = Row();
    switch (id) {
    case prColor: return ColorValue(grid.GetRowColor(row));
    case prControlType: return ByteValue(grid.GetRowControlType(row));
    case prSpinOptions: return ByteValue(grid.GetRowSpinOptions(row).ToBits());
    case prSpinIncrement: return plat::Variant(grid.GetRowSpinIncrement(row));
    case prFont: return ObjectValue(Grid()->GetRowFont(row));
    case prParentFont: return plat::Variant(grid.GetRowParentFont(row));
    case prAlignment: return ByteValue(grid.GetRowAlignment(row));
    case prAlignSet: return plat::Variant(grid.GetRowAlignSet(row));
    case prHorzAlignment: return ByteValue(grid.GetRowHorzAlignment(row));
    case prVertAlignment: return ByteValue(grid.GetRowVertAlignment(row));
    case prIs3D: return plat::Variant(grid.GetRowIs3D(row));
    case prWordWrap: return ByteValue(grid.GetRowWordWrap(row));
    case prButtonType: return ByteValue(grid.GetRowButtonType(row));
    case prDropDownStyle: return ByteValue(grid.GetRowDropDownStyle(row));
    case prReadOnly: return plat::Variant(grid.GetRowReadOnlyChecked(row));
    case prMaskName: return plat::Variant(grid.GetRowMaskName(row));
    case prCombo: return ObjectValue(grid.GetRowCombo(row));
    case prParentCombo: return plat::Variant(grid.GetRowParentCombo(row));
    case prDateTimeDef: return ObjectValue(grid.GetRowDateTimeDef(row));
    case prPicture:
        switch (kind) {
        case pkStretchPicture: return ByteValue(grid.GetRowStretchPicture(row));
        case pkShrinkPicture: return ByteValue(grid.GetRowShrinkPicture(row));
        case pkCenterPicture: return ByteValue(grid.GetRowCenterPicture(row));
        default: return ByteValue(grid.GetRowKeepAspectRatio(row));
        }
    default: return plat::Variant();
    }
}

void TtsDesignRow::WriteProp(const plat::Variant& value, TtsPropId id, int kind)
{
    TtsBaseGrid& grid = *Grid();
    const int row = Row();
    switch (id) {
    case prColor: grid.SetRowColor(row, ColorOf(value)); break;
    case prControlType: grid.SetRowControlType(row, EnumOf<TtsControlType>(value)); break;
    case prSpinOptions: grid.SetRowSpinOptions(row, SpinOptionsOf(value)); break;
    case prSpinIncrement: grid.SetRowSpinIncrement(row, value.AsDouble()); break;
    case prFont: grid.SetRowFont(row, ObjectOf<plat::TFont>(value)); break;
    case prParentFont: grid.SetRowParentFont(row, value.AsBoolean()); break;
    case prAlignment: grid.SetRowAlignment(row, value.AsInteger()); break;
    case prAlignSet: grid.SetRowAlignSet(row, value.AsBoolean()); break;
    case prHorzAlignment: grid.SetRowHorzAlignment(row, EnumOf<TtsHorzAlignment>(value)); break;
    case prVertAlignment: grid.SetRowVertAlignment(row, EnumOf<TtsVertAlignment>(value)); break;
    case prIs3D: grid.SetRowIs3D(row, value.AsBoolean()); break;
    case prWordWrap: grid.SetRowWordWrap(row, EnumOf<TtsWordWrap>(value)); break;
    case prButtonType: grid.SetRowButtonType(row, EnumOf<TtsButtonType>(value)); break;
    case prDropDownStyle: grid.SetRowDropDownStyle(row, EnumOf<TtsDropDownStyle>(value)); break;
    case prReadOnly: grid.SetRowReadOnly(row, value.AsBoolean()); break;
    case prMaskName: grid.SetRowMaskName(row, value.AsString()); break;
    case prCombo: grid.SetRowCombo(row, ObjectOf<TtsCombo>(value)); break;
    case prParentCombo: grid.SetRowParentCombo(row, value.AsBoolean()); break;
    case prDateTimeDef: grid.SetRowDateTimeDef(row, ObjectOf<TtsDateTimeDefComponent>(value)); break;
    case prPicture:
        switch (kind) {
        case pkStretchPicture: grid.SetRowStretchPicture(row, EnumOf<TtsDrawOption>(value)); break;
        case pkShrinkPicture: grid.SetRowShrinkPicture(row, EnumOf<TtsDrawOption>(value)); break;
        case pkCenterPicture: grid.SetRowCenterPicture(row, EnumOf<TtsDrawOption>(value)); break;
        default: grid.SetRowKeepAspectRatio(row, EnumOf<TtsDrawOption>(value)); break;
        }
        break;
    default: break;
    }
}

int TtsDesignRow::GetHeight() const { return Grid()->GetRowHeightProp(Row()); }
void TtsDesignRow::SetHeight(int value) { Grid()->SetRowHeightProp(Row(), value); }
int TtsDesignRow::GetDisplayRow() const { return Grid()->GetRowDisplayRow(Row()); }
void TtsDesignRow::SetDisplayRow(int value) { Grid()->SetRowDisplayRow(Row(), value); }
bool TtsDesignRow::GetVisible() const { return Grid()->GetRowVisibleChecked(Row()); }
void TtsDesignRow::SetVisible(bool value) { Grid()->SetRowVisible(Row(), value); }
bool TtsDesignRow::GetRowChanged() const { return Grid()->GetRowChanged(Row()); }
void TtsDesignRow::SetRowChanged(bool value) { Grid()->SetRowChanged(Row(), value); }
bool TtsDesignRow::GetRowSelected() const { return Grid()->GetRowSelectedChecked(Row()); }
void TtsDesignRow::SetRowSelected(bool value) { Grid()->SetRowSelected(Row(), value); }
bool TtsDesignRow::GetSelected() const { return Grid()->GetRowSelectedFlag(Row()); }
void TtsDesignRow::SetSelected(bool value) { Grid()->SetRowSelectedFlag(Row(), value); }

}  // namespace grid
