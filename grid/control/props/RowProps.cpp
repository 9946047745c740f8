#include "grid/control/core/BaseGrid.h"
#include "grid/control/props/ItemPropsStream.h"
#include "grid/control/props/Rows.h"
#include "platform/rtl/objects/Filer.h"

namespace grid {

namespace {

constexpr int kStreamDefaultHeight = 14;

}  // namespace

const plat::TPropTable& TtsRow::ClassProps()
{
    using R = TtsRow;
    static const plat::TPropTable table(
        "TtsRow", nullptr,
        {tsItemPropInfo("ButtonType"),
         tsItemPropInfo("DateTimeDef"),
         tsItemPropInfo("CenterPicture"),
         tsItemPropInfo("ShrinkPicture"),
         tsItemPropInfo("StretchPicture"),
         tsItemPropInfo("KeepAspectRatio"),
         tsItemPropInfo("Color"),
         tsItemPropInfo("ControlType"),
         plat::IntegerProp<R>("DisplayRow", &R::DisplayRow, &R::SetDisplayRow).Stored([](const plat::TObject& o) {
             const auto& row = static_cast<const R&>(o);
             return row.DisplayRow() != row.DataRow();
         }),
         tsItemPropInfo("DropDownStyle"),
         tsItemPropInfo("Font"),
         plat::IntegerProp<R>("Height", &R::Height, [](R& r, std::int64_t height) { r.SetHeight(tsStreamSize("Height", height)); }).Stored([](const plat::TObject& o) {
             const auto& row = static_cast<const R&>(o);
             return tsSizeStored(row.Height(), kStreamDefaultHeight, row.Grid()->DefaultRowHeight());
         }),
         tsItemPropInfo("HorzAlignment"),
         tsItemPropInfo("Is3D"),
         tsItemPropInfo("MaskName"),
         tsItemPropInfo("ParentCombo"),
         tsItemPropInfo("ParentFont"),
         tsItemPropInfo("ReadOnly"),
         tsItemPropInfo("SpinIncrement"),
         tsItemPropInfo("SpinOptions"),
         tsItemPropInfo("VertAlignment"),
         plat::BoolProp<R>("Visible", &R::Visible, &R::SetVisible, true),
         tsItemPropInfo("WordWrap")});
    return table;
}

void TtsRow::DeclareStreamProperties(plat::TFiler& filer)
{
    TtsItemProps::DeclareStreamProperties(filer);
    tsDeclareLegacyAlignment(
        filer, "", [this](int value) { SetAlignment(value); }, [this](bool value) { SetAlignSet(value); });
}

}  // namespace grid
