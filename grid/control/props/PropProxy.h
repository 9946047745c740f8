#pragma once
// What the row and cell proxies share: the properties a row and a cell both
// have, as published accessors. Each accessor reads or writes its property as a
// property id and a variant of the kind a property element keeps it in, so a
// proxy says once, in ReadProp and WriteProp, where its properties go: to the
// grid's row or cell operations, or, for a proxy of a grid over records, to the
// record's operations by key or to an element of the proxy's own.
#include <cstdint>
#include <string>

#include "grid/control/common/GridTypes.h"
#include "grid/control/props/PropIds.h"
#include "grid/support/common/Alignment.h"
#include "platform/rtl/objects/Component.h"
#include "platform/rtl/variant/Variant.h"
#include "platform/ui/graphics/Font.h"

namespace grid {

class TtsBaseGrid;
class TtsCombo;
class TtsDateTimeDefComponent;

class TtsPropProxy : public plat::TPersistent {
public:
    explicit TtsPropProxy(TtsBaseGrid* grid) : grid_(grid) {}

    TtsBaseGrid* Grid() const { return grid_; }

    plat::TColor GetColor() const;
    void SetColor(plat::TColor value);
    TtsControlType GetControlType() const;
    void SetControlType(TtsControlType value);
    TtsSpinOptions GetSpinOptions() const;
    void SetSpinOptions(TtsSpinOptions value);
    double GetSpinIncrement() const;
    void SetSpinIncrement(double value);
    plat::TFont* GetFont() const;
    void SetFont(const plat::TFont* value);
    bool GetParentFont() const;
    void SetParentFont(bool value);
    int GetAlignment() const;
    void SetAlignment(int value);
    bool GetAlignSet() const;
    void SetAlignSet(bool value);
    TtsHorzAlignment GetHorzAlignment() const;
    void SetHorzAlignment(TtsHorzAlignment value);
    TtsVertAlignment GetVertAlignment() const;
    void SetVertAlignment(TtsVertAlignment value);
    bool GetIs3D() const;
    void SetIs3D(bool value);
    TtsWordWrap GetWordWrap() const;
    void SetWordWrap(TtsWordWrap value);
    TtsButtonType GetButtonType() const;
    void SetButtonType(TtsButtonType value);
    TtsDropDownStyle GetDropDownStyle() const;
    void SetDropDownStyle(TtsDropDownStyle value);
    std::string GetMaskName() const;
    void SetMaskName(const std::string& value);
    TtsCombo* GetCombo() const;
    void SetCombo(const TtsCombo* value);
    bool GetParentCombo() const;
    void SetParentCombo(bool value);
    TtsDrawOption GetStretchPicture() const;
    void SetStretchPicture(TtsDrawOption value);
    TtsDrawOption GetShrinkPicture() const;
    void SetShrinkPicture(TtsDrawOption value);
    TtsDrawOption GetCenterPicture() const;
    void SetCenterPicture(TtsDrawOption value);
    TtsDrawOption GetKeepAspectRatio() const;
    void SetKeepAspectRatio(TtsDrawOption value);
    TtsDateTimeDefComponent* GetDateTimeDef() const;
    void SetDateTimeDef(TtsDateTimeDefComponent* value);

    // Selected for property editing.
    virtual bool GetSelected() const = 0;
    virtual void SetSelected(bool value) = 0;
    // Gives the row or cell a combo of its own.
    virtual void CreateCombo() = 0;

protected:
    // One property (kind: the picture option) as a property element keeps it:
    // Color as an integer, the enumerations and the spin options as a byte,
    // fonts, combos and date-time definitions as object references.
    virtual plat::Variant ReadProp(TtsPropId id, int kind) const = 0;
    virtual void WriteProp(const plat::Variant& value, TtsPropId id, int kind) = 0;

    // The variant kinds, both ways.
    static plat::Variant ByteValue(int value) { return plat::Variant::Byte(static_cast<std::uint8_t>(value)); }
    static plat::Variant ColorValue(plat::TColor value) { return plat::Variant(static_cast<int>(value)); }
    static plat::Variant ObjectValue(const plat::TObject* object);
    static plat::TColor ColorOf(const plat::Variant& value) { return static_cast<plat::TColor>(value.AsInt64()); }
    static TtsSpinOptions SpinOptionsOf(const plat::Variant& value)
    {
        return TtsSpinOptions::FromBits(static_cast<std::uint8_t>(value.AsInteger()));
    }
    template <typename E>
    static E EnumOf(const plat::Variant& value)
    {
        return static_cast<E>(value.AsInteger());
    }
    template <typename T>
    static T* ObjectOf(const plat::Variant& value)
    {
        return dynamic_cast<T*>(ObjectOfVar(value));
    }

private:
    static plat::TObject* ObjectOfVar(const plat::Variant& value);

    TtsBaseGrid* grid_;
};

}  // namespace grid
