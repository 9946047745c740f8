#include "grid/control/props/PropProxy.h"

#include "grid/control/dropdown/Combo.h"
#include "grid/control/props/PropIds.h"
#include "grid/support/common/VariantRoutines.h"
#include "grid/support/definitions/TSDateTimeDef.h"

namespace grid {

using plat::Variant;

Variant TtsPropProxy::ObjectValue(const plat::TObject* object) { return tsObjectToVar(const_cast<plat::TObject*>(object)); }

plat::TObject* TtsPropProxy::ObjectOfVar(const Variant& value) { return tsVarToObject(value); }

plat::TColor TtsPropProxy::GetColor() const { return ColorOf(ReadProp(prColor, 0)); }
void TtsPropProxy::SetColor(plat::TColor value) { WriteProp(ColorValue(value), prColor, 0); }
TtsControlType TtsPropProxy::GetControlType() const { return EnumOf<TtsControlType>(ReadProp(prControlType, 0)); }
void TtsPropProxy::SetControlType(TtsControlType value) { WriteProp(ByteValue(value), prControlType, 0); }
TtsSpinOptions TtsPropProxy::GetSpinOptions() const { return SpinOptionsOf(ReadProp(prSpinOptions, 0)); }
void TtsPropProxy::SetSpinOptions(TtsSpinOptions value) { WriteProp(ByteValue(value.ToBits()), prSpinOptions, 0); }
double TtsPropProxy::GetSpinIncrement() const { return ReadProp(prSpinIncrement, 0).AsDouble(); }
void TtsPropProxy::SetSpinIncrement(double value) { WriteProp(Variant(value), prSpinIncrement, 0); }
plat::TFont* TtsPropProxy::GetFont() const { return ObjectOf<plat::TFont>(ReadProp(prFont, 0)); }
void TtsPropProxy::SetFont(const plat::TFont* value) { WriteProp(ObjectValue(value), prFont, 0); }
bool TtsPropProxy::GetParentFont() const { return ReadProp(prParentFont, 0).AsBoolean(); }
void TtsPropProxy::SetParentFont(bool value) { WriteProp(Variant(value), prParentFont, 0); }
int TtsPropProxy::GetAlignment() const { return ReadProp(prAlignment, 0).AsInteger(); }
void TtsPropProxy::SetAlignment(int value) { WriteProp(ByteValue(value), prAlignment, 0); }
bool TtsPropProxy::GetAlignSet() const { return ReadProp(prAlignSet, 0).AsBoolean(); }
void TtsPropProxy::SetAlignSet(bool value) { WriteProp(Variant(value), prAlignSet, 0); }
TtsHorzAlignment TtsPropProxy::GetHorzAlignment() const
{
    return EnumOf<TtsHorzAlignment>(ReadProp(prHorzAlignment, 0));
}
void TtsPropProxy::SetHorzAlignment(TtsHorzAlignment value) { WriteProp(ByteValue(value), prHorzAlignment, 0); }
TtsVertAlignment TtsPropProxy::GetVertAlignment() const
{
    return EnumOf<TtsVertAlignment>(ReadProp(prVertAlignment, 0));
}
void TtsPropProxy::SetVertAlignment(TtsVertAlignment value) { WriteProp(ByteValue(value), prVertAlignment, 0); }
bool TtsPropProxy::GetIs3D() const { return ReadProp(prIs3D, 0).AsBoolean(); }
void TtsPropProxy::SetIs3D(bool value) { WriteProp(Variant(value), prIs3D, 0); }
TtsWordWrap TtsPropProxy::GetWordWrap() const { return EnumOf<TtsWordWrap>(ReadProp(prWordWrap, 0)); }
void TtsPropProxy::SetWordWrap(TtsWordWrap value) { WriteProp(ByteValue(value), prWordWrap, 0); }
TtsButtonType TtsPropProxy::GetButtonType() const { return EnumOf<TtsButtonType>(ReadProp(prButtonType, 0)); }
void TtsPropProxy::SetButtonType(TtsButtonType value) { WriteProp(ByteValue(value), prButtonType, 0); }
TtsDropDownStyle TtsPropProxy::GetDropDownStyle() const
{
    return EnumOf<TtsDropDownStyle>(ReadProp(prDropDownStyle, 0));
}
void TtsPropProxy::SetDropDownStyle(TtsDropDownStyle value) { WriteProp(ByteValue(value), prDropDownStyle, 0); }
std::string TtsPropProxy::GetMaskName() const { return ReadProp(prMaskName, 0).AsString(); }
void TtsPropProxy::SetMaskName(const std::string& value) { WriteProp(Variant(value), prMaskName, 0); }
TtsCombo* TtsPropProxy::GetCombo() const { return ObjectOf<TtsCombo>(ReadProp(prCombo, 0)); }
void TtsPropProxy::SetCombo(const TtsCombo* value) { WriteProp(ObjectValue(value), prCombo, 0); }
bool TtsPropProxy::GetParentCombo() const { return ReadProp(prParentCombo, 0).AsBoolean(); }
void TtsPropProxy::SetParentCombo(bool value) { WriteProp(Variant(value), prParentCombo, 0); }
TtsDrawOption TtsPropProxy::GetStretchPicture() const
{
    return EnumOf<TtsDrawOption>(ReadProp(prPicture, pkStretchPicture));
}
void TtsPropProxy::SetStretchPicture(TtsDrawOption value) { WriteProp(ByteValue(value), prPicture, pkStretchPicture); }
TtsDrawOption TtsPropProxy::GetShrinkPicture() const
{
    return EnumOf<TtsDrawOption>(ReadProp(prPicture, pkShrinkPicture));
}
void TtsPropProxy::SetShrinkPicture(TtsDrawOption value) { WriteProp(ByteValue(value), prPicture, pkShrinkPicture); }
TtsDrawOption TtsPropProxy::GetCenterPicture() const
{
    return EnumOf<TtsDrawOption>(ReadProp(prPicture, pkCenterPicture));
}
void TtsPropProxy::SetCenterPicture(TtsDrawOption value) { WriteProp(ByteValue(value), prPicture, pkCenterPicture); }
TtsDrawOption TtsPropProxy::GetKeepAspectRatio() const
{
    return EnumOf<TtsDrawOption>(ReadProp(prPicture, pkKeepAspectRatio));
}
void TtsPropProxy::SetKeepAspectRatio(TtsDrawOption value)
{
    WriteProp(ByteValue(value), prPicture, pkKeepAspectRatio);
}
TtsDateTimeDefComponent* TtsPropProxy::GetDateTimeDef() const
{
    return ObjectOf<TtsDateTimeDefComponent>(ReadProp(prDateTimeDef, 0));
}
void TtsPropProxy::SetDateTimeDef(TtsDateTimeDefComponent* value) { WriteProp(ObjectValue(value), prDateTimeDef, 0); }

}  // namespace grid
