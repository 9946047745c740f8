#include <cstdint>

#include "grid/control/core/BaseGrid.h"
#include "grid/control/props/Columns.h"
#include "grid/control/common/GridTypeNames.h"
#include "grid/control/props/ItemPropsStream.h"
#include "platform/rtl/objects/Filer.h"

namespace grid {

namespace {

constexpr int kStreamDefaultWidth = 64;

}  // namespace

const plat::TPropTable& TtsCol::ClassProps()
{
    using C = TtsCol;
    static const plat::TPropTable table(
        "TtsCol", nullptr,
        {plat::BoolProp<C>("AllowGrayed", &C::AllowGrayed, &C::SetAllowGrayed, false),
         tsItemPropInfo("ButtonType"),
         plat::StringProp<C>("CheckBoxValues", &C::CheckBoxValues, &C::SetCheckBoxValues),
         tsItemPropInfo("DateTimeDef"),
         tsItemPropInfo("CenterPicture"),
         tsItemPropInfo("ShrinkPicture"),
         tsItemPropInfo("StretchPicture"),
         tsItemPropInfo("KeepAspectRatio"),
         tsItemPropInfo("Color"),
         tsItemPropInfo("ControlType"),
         plat::IntegerProp<C>("DisplayCol", &C::DisplayCol, &C::SetDisplayCol)
             .Stored([](const plat::TObject& o) { return static_cast<const C&>(o).IsDisplayColStored(); }),
         tsItemPropInfo("DropDownStyle"),
         plat::StringProp<C>("FieldName", &C::FieldName, &C::SetFieldName),
         tsItemPropInfo("Font"),
         plat::StringProp<C>("Heading", &C::GetHeading, &C::SetHeading)
             .Stored([](const plat::TObject& o) { return static_cast<const C&>(o).IsHeadingStored(); }),
         plat::EnumProp<C>("HeadingButton", tsColHeadingButtonNames(), &C::HeadingButton, &C::SetHeadingButton,
                           cbGrid),
         plat::ClassProp<C>(
             "HeadingFont",
             [](const C& col) -> plat::TFont* {
                 if (col.HeadingParentFont() && col.Grid()->IsSavingGrid())
                     return nullptr;
                 return const_cast<C&>(col).HeadingFont();
             },
             &C::SetHeadingFont),
         plat::EnumProp<C>("HeadingHorzAlignment", tsHorzAlignmentNames(), &C::HeadingHorzAlignment,
                           &C::SetHeadingHorzAlignment, htaDefault),
         plat::BoolProp<C>("HeadingParentFont", &C::HeadingParentFont, &C::SetHeadingParentFont, true),
         plat::EnumProp<C>("HeadingVertAlignment", tsVertAlignmentNames(), &C::HeadingVertAlignment,
                           &C::SetHeadingVertAlignment, vtaDefault),
         plat::EnumProp<C>("HeadingWordWrap", tsWordWrapNames(), &C::HeadingWordWrap, &C::SetHeadingWordWrap,
                           wwDefault),
         plat::IntegerProp<C>("HeadingColor", &C::HeadingColor, &C::SetHeadingColor, plat::clNone),
         tsItemPropInfo("Is3D"),
         tsItemPropInfo("MaskName"),
         plat::IntegerProp<C>("MaxLength", &C::MaxLength, &C::SetMaxLength, 0),
         tsItemPropInfo("ParentCombo"),
         tsItemPropInfo("ParentFont"),
         tsItemPropInfo("ReadOnly"),
         plat::EnumProp<C>("SortPicture", tsSortPictureNames(), &C::SortPicture, &C::SetSortPicture, spNone),
         tsItemPropInfo("SpinIncrement"),
         tsItemPropInfo("SpinOptions"),
         tsItemPropInfo("HorzAlignment"),
         tsItemPropInfo("VertAlignment"),
         plat::BoolProp<C>("Visible", &C::Visible, &C::SetVisible, true),
         plat::IntegerProp<C>("Width", &C::Width, [](C& c, std::int64_t width) { c.SetWidth(tsStreamSize("Width", width)); }).Stored([](const plat::TObject& o) {
             const auto& col = static_cast<const C&>(o);
             return tsSizeStored(col.Width(), kStreamDefaultWidth, col.Grid()->DefaultColWidth());
         }),
         tsItemPropInfo("WordWrap"),
         plat::BoolProp<C>("PrintTotals", &C::PrintTotals, &C::SetPrintTotals, false)});
    return table;
}

void TtsCol::DeclareStreamProperties(plat::TFiler& filer)
{
    TtsItemProps::DeclareStreamProperties(filer);
    tsDeclareLegacyAlignment(
        filer, "", [this](int value) { SetAlignment(value); }, [this](bool value) { SetAlignSet(value); });
    tsDeclareLegacyAlignment(
        filer, "Heading", [this](int value) { SetHeadingAlignment(value); },
        [this](bool value) { SetHeadingAlignSet(value); });
}

}  // namespace grid
