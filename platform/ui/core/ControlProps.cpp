// The published properties every control of the class library has, in one
// table the controls' own tables chain to. The bounds are always written.
// Where this platform has no behaviour for a setting (Anchors, Constraints,
// Ctl3D, ParentCtl3D, ShowHint, ParentShowHint, Hint, ParentColor, DragCursor,
// DragKind, DragMode, TabOrder) the control keeps the value, so a stream or a
// copy carries it unchanged.
#include <cstdint>
#include <string>

#include "platform/rtl/Exceptions.h"
#include "platform/rtl/objects/PropInfo.h"
#include "platform/ui/controls/Menus.h"
#include "platform/ui/core/Controls.h"

namespace plat {

namespace {

// The reach of a control's bounds and size limits read from a stream: the 16 bits in
// which the platform's window messages carry a position or a size. Nothing larger is a
// window, and a stream that says otherwise is refused by the property's name before the
// control changes: a few bytes must not make a window image of a gigabyte. Set from
// code, a value reaches the control as it is.
constexpr std::int64_t kExtent = 32767;

void CheckStreamed(const TControl& c, const std::string& name, std::int64_t v, std::int64_t least, std::int64_t greatest)
{
    if (c.HasState(TComponentStateFlag::Reading) && (v < least || v > greatest))
        throw EReadError("Valor inválido da propriedade " + name + ": " + std::to_string(v));
}

template <typename Field>
TPropInfo KeptInt(std::string name, Field field, std::int64_t def, std::int64_t least, std::int64_t greatest)
{
    return IntegerProp<TControl>(
        name, [field](const TControl& c) { return static_cast<std::int64_t>(c.KeptSettings().*field); },
        [field, name, least, greatest](TControl& c, std::int64_t v) {
            CheckStreamed(c, name, v, least, greatest);
            c.KeptSettings().*field = static_cast<int>(v);
        },
        def);
}

TPropInfo KeptBool(std::string name, bool TControl::TKeptSettings::*field, bool def)
{
    return BoolProp<TControl>(
        std::move(name), [field](const TControl& c) { return c.KeptSettings().*field; },
        [field](TControl& c, std::int64_t v) { c.KeptSettings().*field = v != 0; }, def);
}

// A position may lie left of or above the parent's client area as far as a size reaches.
TPropInfo Bound(std::string name, int (TControl::*get)() const, void (TControl::*set)(int), std::int64_t least)
{
    return IntegerProp<TControl>(name, get, [set, name, least](TControl& c, std::int64_t v) {
        CheckStreamed(c, name, v, least, kExtent);
        (c.*set)(static_cast<int>(v));
    });
}

}  // namespace

const TPropTable& TControl::ClassProps()
{
    using C = TControl;
    using K = TControl::TKeptSettings;
    static const TPropTable table(
        "TControl", &TComponent::ClassProps(),
        {Bound("Left", &C::Left, &C::SetLeft, -kExtent), Bound("Top", &C::Top, &C::SetTop, -kExtent),
         Bound("Width", &C::Width, &C::SetWidth, 0), Bound("Height", &C::Height, &C::SetHeight, 0),
         EnumProp<C>("Align", {"alNone", "alTop", "alBottom", "alLeft", "alRight", "alClient"}, &C::Align,
                     [](C& c, std::int64_t v) { c.SetAlign(static_cast<TAlign>(v)); }, alNone),
         SetOfProp<C>(
             "Anchors", {"akLeft", "akTop", "akRight", "akBottom"},
             [](const C& c) { return static_cast<std::int64_t>(c.KeptSettings().Anchors); },
             [](C& c, std::int64_t v) { c.KeptSettings().Anchors = static_cast<unsigned>(v) & 15u; }, 3),
         IntegerProp<C>("Color", &C::Color, &C::SetColor),
         KeptInt("MinWidth", &K::MinWidth, 0, 0, kExtent), KeptInt("MinHeight", &K::MinHeight, 0, 0, kExtent),
         KeptInt("MaxWidth", &K::MaxWidth, 0, 0, kExtent), KeptInt("MaxHeight", &K::MaxHeight, 0, 0, kExtent),
         KeptBool("Ctl3D", &K::Ctl3D, true),
         IntegerProp<C>("Cursor", &C::Cursor, &C::SetCursor, crDefault),
         KeptInt("DragCursor", &K::DragCursor, -12, INT32_MIN, INT32_MAX),
         EnumProp<C>(
             "DragKind", {"dkDrag", "dkDock"}, [](const C& c) { return c.KeptSettings().DragKind; },
             [](C& c, std::int64_t v) { c.KeptSettings().DragKind = static_cast<int>(v); }, 0),
         EnumProp<C>(
             "DragMode", {"dmManual", "dmAutomatic"}, [](const C& c) { return c.KeptSettings().DragMode; },
             [](C& c, std::int64_t v) { c.KeptSettings().DragMode = static_cast<int>(v); }, 0),
         BoolProp<C>("Enabled", &C::Enabled, &C::SetEnabled, true),
         ClassProp<C>(
             "Font", [](const C& c) -> TObject* { return const_cast<TFont*>(&c.Font()); },
             [](C& c, TObject* font) {
                 if (auto* f = dynamic_cast<TFont*>(font); f != nullptr && f != &c.Font())
                     c.Font().Assign(f);
             }),
         KeptBool("ParentColor", &K::ParentColor, false), KeptBool("ParentCtl3D", &K::ParentCtl3D, true),
         BoolProp<C>("ParentFont", &C::ParentFont, &C::SetParentFont, true),
         KeptBool("ParentShowHint", &K::ParentShowHint, true),
         ClassProp<C>("PopupMenu", [](const C& c) -> TObject* { return c.PopupMenu(); }, &C::SetPopupMenu),
         KeptBool("ShowHint", &K::ShowHint, false),
         StringProp<C>(
             "Hint", [](const C& c) { return c.KeptSettings().Hint; },
             [](C& c, const std::string& v) { c.KeptSettings().Hint = v; }),
         KeptInt("TabOrder", &K::TabOrder, -1, -1, kExtent),
         BoolProp<C>("Visible", &C::Visible, &C::SetVisible, true)});
    return table;
}

}  // namespace plat
