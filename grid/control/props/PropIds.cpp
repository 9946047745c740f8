#include "grid/control/props/PropIds.h"

#include "grid/control/common/GridTypes.h"
#include "grid/support/common/VariantRoutines.h"
#include "platform/rtl/objects/Filer.h"
#include "platform/rtl/text/SysUtils.h"
#include "platform/ui/graphics/Bitmap.h"

namespace grid {

using plat::Variant;

namespace {

Variant Byte(int value) { return Variant::Byte(static_cast<std::uint8_t>(value)); }

}  // namespace

Variant tsDefaultPropValue(TtsPropId id)
{
    switch (id) {
    case prColor: return Variant(static_cast<std::int32_t>(0x1FFFFFFF));
    case prFont:
    case prCombo:
    case prDateTimeDef:
    case prAttrObject: return tsObjectToVar(nullptr);
    case prReadOnly:
    case prAlignSet:
    case prIs3D:
    case prSelected: return Variant(false);
    case prAlignment: return Byte(0);
    case prWordWrap: return Byte(wwDefault);
    case prButtonType: return Byte(btDefault);
    case prDropDownStyle: return Byte(ddDropDown);
    case prCellReadOnly: return Byte(roDefault);
    case prParentFont:
    case prParentCombo: return Variant(true);
    case prMaskName: return Variant(std::string());
    case prPicture: return Byte(dopDefault);
    case prControlType: return Byte(ctDefault);
    case prSpinOptions: return Byte(AllSpinOptions.ToBits());
    case prSpinIncrement: return Byte(1);
    case prHorzAlignment: return Byte(htaDefault);
    case prVertAlignment: return Byte(vtaDefault);
    case prAttrInt: return Byte(0);
    default: return Variant();
    }
}

TtsPropIdSet TtsPropIdSet::All()
{
    TtsPropIdSet all;
    for (TtsPropId id = 0; id <= prLastProp; ++id)
        all.Include(id);
    return all;
}

TtsPropIdSet TtsPropIdSet::FromBytes(const std::array<std::uint8_t, 5>& bytes)
{
    TtsPropIdSet s;
    s.bytes_ = bytes;
    return s;
}

int tsReadLegacyAlignment(plat::TReader& reader)
{
    const std::string ident = plat::LowerCase(reader.ReadIdent());
    if (ident == "tarightjustify")
        return 1;
    if (ident == "tacenter")
        return 2;
    return 0;
}

plat::TBitmap* tsVarToBitmap(const Variant& value) { return dynamic_cast<plat::TBitmap*>(tsVarToObject(value)); }

void tsBitmapToVar(plat::TBitmap* bitmap, Variant& value) { value = tsObjectToVar(bitmap); }

TtsCoordRect tsMakeCoordRect(int left, int top, int right, int bottom) { return {left, top, right, bottom}; }

}  // namespace grid
