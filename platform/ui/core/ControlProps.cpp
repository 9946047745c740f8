// The published properties every control of the class library has, in one
// table the controls' own tables chain to. The bounds are always written.
// Where this platform has no behaviour for a setting (Anchors, Constraints,
// Ctl3D, ParentCtl3D, ShowHint, ParentShowHint, Hint, ParentColor, DragCursor,
// DragKind, DragMode, TabOrder) the control keeps the value, so a stream or a
// copy carries it unchanged.
#include "platform/rtl/objects/PropInfo.h"
#include "platform/ui/controls/Menus.h"
#include "platform/ui/core/Controls.h"

namespace plat {

namespace {

template <typename Field>
TPropInfo KeptInt(std::string name, Field field, std::int64_t def)
{
    return IntegerProp<TControl>(
        std::move(name), [field](const TControl& c) { return static_cast<std::int64_t>(c.KeptSettings().*field); },
        [field](TControl& c, std::int64_t v) { c.KeptSettings().*field = static_cast<int>(v); }, def);
}

TPropInfo KeptBool(std::string name, bool TControl::TKeptSettings::*field, bool def)
{
    return BoolProp<TControl>(
        std::move(name), [field](const TControl& c) { return c.KeptSettings().*field; },
        [field](TControl& c, std::int64_t v) { c.KeptSettings().*field = v != 0; }, def);
}

}  // namespace

const TPropTable& TControl::ClassProps()
{
    using C = TControl;
    using K = TControl::TKeptSettings;
    static const TPropTable table(
        "TControl", &TComponent::ClassProps(),
        {IntegerProp<C>("Left", &C::Left, &C::SetLeft), IntegerProp<C>("Top", &C::Top, &C::SetTop),
         IntegerProp<C>("Width", &C::Width, &C::SetWidth), IntegerProp<C>("Height", &C::Height, &C::SetHeight),
         EnumProp<C>("Align", {"alNone", "alTop", "alBottom", "alLeft", "alRight", "alClient"}, &C::Align,
                     [](C& c, std::int64_t v) { c.SetAlign(static_cast<TAlign>(v)); }, alNone),
         SetOfProp<C>(
             "Anchors", {"akLeft", "akTop", "akRight", "akBottom"},
             [](const C& c) { return static_cast<std::int64_t>(c.KeptSettings().Anchors); },
             [](C& c, std::int64_t v) { c.KeptSettings().Anchors = static_cast<unsigned>(v) & 15u; }, 3),
         IntegerProp<C>("Color", &C::Color, &C::SetColor),
         KeptInt("MinWidth", &K::MinWidth, 0), KeptInt("MinHeight", &K::MinHeight, 0),
         KeptInt("MaxWidth", &K::MaxWidth, 0), KeptInt("MaxHeight", &K::MaxHeight, 0),
         KeptBool("Ctl3D", &K::Ctl3D, true),
         IntegerProp<C>("Cursor", &C::Cursor, &C::SetCursor, crDefault),
         KeptInt("DragCursor", &K::DragCursor, -12),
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
         KeptInt("TabOrder", &K::TabOrder, -1),
         BoolProp<C>("Visible", &C::Visible, &C::SetVisible, true)});
    return table;
}

}  // namespace plat
