// The published properties of a drop-down list: a chosen part of the control's
// and the plain grid's entries (the same entries, so defaults and streaming
// rules agree), then the list's own settings. A list publishes no events.
#include <algorithm>
#include <array>
#include <cstdint>
#include <string_view>

#include "grid/control/plain/Grid.h"

namespace grid {

namespace {

using C = TtsComboGrid;

// The control's and grid's properties a list publishes, in published order.
constexpr std::array<std::string_view, 56> SharedNames{
    "AlwaysShowScrollBar", "BorderStyle", "CenterPicture", "CheckBoxStyle", "CheckBoxValues", "Color", "Cols",
    "Ctl3D", "DefaultColWidth", "DefaultRowHeight", "DrawOverlap", "FixedColCount", "FixedLineColor",
    "FixedRowCount", "Font", "GridLines", "Heading3D", "HeadingColor", "HeadingFont", "HeadingHeight",
    "HeadingHorzAlignment", "HeadingOn", "HeadingParentFont", "HeadingVertAlignment", "HeadingWordWrap",
    "HorzAlignment", "Is3D", "KeepAspectRatio", "LineColor", "ParentColor", "ParentCtl3D", "ParentFont",
    "ParentShowHint", "ResizeCols", "ResizeColsInGrid", "ResizeRows", "ResizeRowsInGrid", "RowBarAlignment",
    "RowBarIndicator", "RowBarOn", "RowBarWidth", "Rows", "ScrollBars", "ScrollSpeed", "SelectionColor",
    "SelectionFontColor", "SelectionType", "ShowHint", "ShrinkPicture", "StoreData", "StretchPicture",
    "ThumbTracking", "TransparentColor", "Version", "VertAlignment", "WordWrap"};

std::vector<plat::TPropInfo> ListProps()
{
    std::vector<plat::TPropInfo> all;
    for (const plat::TPropInfo* p : plat::TControl::ClassProps().Properties())
        all.push_back(*p);
    for (plat::TPropInfo& p : tsGridPropInfos())
        all.push_back(std::move(p));
    std::vector<plat::TPropInfo> own;
    for (const std::string_view name : SharedNames) {
        // The grid's entry hides a control's of the same name.
        const auto found = std::find_if(all.rbegin(), all.rend(), [&](const plat::TPropInfo& p) { return p.Name == name; });
        if (found != all.rend())
            own.push_back(*found);
    }
    const auto enumProp = [](std::string name, std::vector<std::string> members, auto get, auto set,
                             std::int64_t def) {
        return plat::EnumProp<C>(
            std::move(name), std::move(members), [get](const C& c) { return static_cast<std::int64_t>((c.*get)()); },
            [set](C& c, std::int64_t v) {
                using Arg = std::decay_t<decltype((c.*get)())>;
                (c.*set)(static_cast<Arg>(v));
            },
            def);
    };
    own.push_back(plat::IntegerProp<C>("DropDownRows", &C::DropDownRows, &C::SetDropDownRows, 4));
    own.push_back(plat::IntegerProp<C>("DropDownCols", &C::DropDownCols, &C::SetDropDownCols, 1));
    own.push_back(plat::IntegerProp<C>("ValueCol", &C::ValueCol, &C::SetValueCol, 1));
    own.push_back(plat::IntegerProp<C>("ComboDisplayCol", &C::ComboDisplayCol, &C::SetComboDisplayCol, 1));
    own.push_back(plat::BoolProp<C>("ValueColSorted", &C::ValueColSorted, &C::SetValueColSorted, false));
    own.push_back(enumProp("CompareType", {"ctCaseSensitive", "ctCaseInsensitive", "ctOwn"}, &C::CompareType,
                           &C::SetCompareType, ctCaseInsensitive));
    own.push_back(enumProp("AutoSearch", {"asNone", "asTop", "asBottom", "asCenter"}, &C::AutoSearch,
                           &C::SetAutoSearch, asNone));
    own.push_back(plat::BoolProp<C>("AutoFill", &C::AutoFill, &C::SetAutoFill, false));
    own.push_back(enumProp("AutoFillConvertCase", {"afcOnEdit", "afcOnExit", "afcNone"}, &C::AutoFillConvertCase,
                           &C::SetAutoFillConvertCase, afcOnEdit));
    own.push_back(enumProp("DropDownStyle", {"ddDropDown", "ddDropDownList"}, &C::DropDownStyle,
                           &C::SetDropDownStyle, ddDropDown));
    own.push_back(plat::BoolProp<C>("AutoLookup", &C::AutoLookup, &C::SetAutoLookup, false));
    return own;
}

}  // namespace

const plat::TPropTable& TtsComboGrid::ClassProps()
{
    static const plat::TPropTable table("TtsComboGrid", nullptr, ListProps());
    return table;
}

}  // namespace grid
