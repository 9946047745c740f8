#include "grid/control/props/ItemPropsStream.h"

#include <cstdint>

#include "grid/control/core/BaseGrid.h"
#include "grid/control/common/GridTypeNames.h"
#include "grid/control/props/ItemProps.h"
#include "grid/control/props/PropIds.h"
#include "platform/rtl/Exceptions.h"
#include "platform/rtl/objects/Filer.h"
#include "platform/rtl/text/SysUtils.h"

namespace grid {

namespace {

using I = TtsItemProps;

template <int Kind>
plat::TPropInfo PictureProp(const std::string& name)
{
    return plat::EnumProp<I>(
        name, tsDrawOptionNames(), [](const I& item) { return item.PictureOption(Kind); },
        [](I& item, std::int64_t value) { item.SetPictureOption(Kind, static_cast<TtsDrawOption>(value)); },
        dopDefault);
}

}  // namespace

plat::TPropInfo tsItemPropInfo(const std::string& name)
{
    if (name == "ButtonType")
        return plat::EnumProp<I>(name, tsButtonTypeNames(), &I::ButtonType, &I::SetButtonType, btDefault);
    if (name == "DateTimeDef")
        return plat::ClassProp<I>(name, &I::DateTimeDef, &I::SetDateTimeDef);
    if (name == "CenterPicture")
        return PictureProp<pkCenterPicture>(name);
    if (name == "ShrinkPicture")
        return PictureProp<pkShrinkPicture>(name);
    if (name == "StretchPicture")
        return PictureProp<pkStretchPicture>(name);
    if (name == "KeepAspectRatio")
        return PictureProp<pkKeepAspectRatio>(name);
    if (name == "Color")
        return plat::IntegerProp<I>(name, &I::Color, &I::SetColor, plat::clNone);
    if (name == "ControlType")
        return plat::EnumProp<I>(name, tsControlTypeNames(), &I::ControlType, &I::SetControlType, ctDefault);
    if (name == "DropDownStyle")
        return plat::EnumProp<I>(name, tsDropDownStyleNames(), &I::DropDownStyle, &I::SetDropDownStyle, ddDropDown);
    if (name == "Font")
        // An item that follows the grid's font stores none.
        return plat::ClassProp<I>(
            name,
            [](const I& item) -> plat::TFont* {
                if (item.ParentFont() && item.Grid()->IsSavingGrid())
                    return nullptr;
                return const_cast<I&>(item).Font();
            },
            &I::SetFont);
    if (name == "HorzAlignment")
        return plat::EnumProp<I>(name, tsHorzAlignmentNames(), &I::HorzAlignment, &I::SetHorzAlignment, htaDefault);
    if (name == "Is3D")
        return plat::BoolProp<I>(name, &I::Is3D, &I::SetIs3D, false);
    if (name == "MaskName")
        return plat::StringProp<I>(name, &I::MaskName, &I::SetMaskName);
    if (name == "ParentCombo")
        return plat::BoolProp<I>(name, &I::ParentCombo, &I::SetParentCombo, true);
    if (name == "ParentFont")
        return plat::BoolProp<I>(name, &I::ParentFont, &I::SetParentFont, true);
    if (name == "ReadOnly")
        return plat::BoolProp<I>(name, &I::ReadOnly, &I::SetReadOnly, false);
    if (name == "SpinIncrement")
        return plat::FloatProp<I>(name, &I::SpinIncrement, &I::SetSpinIncrement, 1.0);
    if (name == "SpinOptions")
        return plat::SetOfProp<I>(
            name, tsSpinOptionNames(), [](const I& item) { return item.SpinOptions().ToBits(); },
            [](I& item, std::int64_t bits) {
                item.SetSpinOptions(TtsSpinOptions::FromBits(static_cast<std::uint8_t>(bits)));
            },
            AllSpinOptions.ToBits());
    if (name == "VertAlignment")
        return plat::EnumProp<I>(name, tsVertAlignmentNames(), &I::VertAlignment, &I::SetVertAlignment, vtaDefault);
    if (name == "WordWrap")
        return plat::EnumProp<I>(name, tsWordWrapNames(), &I::WordWrap, &I::SetWordWrap, wwDefault);
    throw plat::EPropertyError("Propriedade compartilhada desconhecida: " + name);
}

void tsDeclareLegacyAlignment(plat::TFiler& filer, const std::string& prefix, const std::function<void(int)>& setAlignment,
                              const std::function<void(bool)>& setAlignSet)
{
    filer.DefineProperty(
        prefix + "Alignment", [&](plat::TReader& reader) { setAlignment(tsReadLegacyAlignment(reader)); }, nullptr,
        false);
    filer.DefineProperty(
        prefix + "Align", [&](plat::TReader& reader) { setAlignSet(reader.ReadBoolean()); }, nullptr, false);
}

bool tsSizeStored(int size, int streamDefault, int gridDefault) { return size != streamDefault || size != gridDefault; }

int tsStreamSize(const std::string& property, std::int64_t size)
{
    if (size < 0 || size > TtsBaseGrid::MaxStreamSize)
        throw plat::EReadError("Valor inválido da propriedade " + property + ": " + std::to_string(size));
    return static_cast<int>(size);
}

}  // namespace grid
