// The published properties of a drop-down list: a chosen part of the control's
// and the plain grid's entries (the same entries, so defaults and streaming
// rules agree), then the list's own settings, which a list on data shares. A
// list publishes no events.
#include <algorithm>
#include <array>
#include <cstdint>
#include <string_view>

#include "grid/control/plain/Grid.h"

namespace grid {

namespace {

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
    for (plat::TPropInfo& p : tsComboListPropInfos(true, false))
        own.push_back(std::move(p));
    return own;
}

}  // namespace

std::vector<plat::TPropInfo> tsComboListPropInfos(bool withDisplayCol, bool autoLookupDefault)
{
    using L = TtsBaseGrid;
    const auto enumProp = [](std::string name, std::vector<std::string> members, auto get, auto set,
                             std::int64_t def) {
        return plat::EnumProp<L>(
            std::move(name), std::move(members), [get](const L& l) { return static_cast<std::int64_t>((l.*get)()); },
            [set](L& l, std::int64_t v) {
                using Arg = std::decay_t<decltype((l.*get)())>;
                (l.*set)(static_cast<Arg>(v));
            },
            def);
    };
    std::vector<plat::TPropInfo> own;
    own.push_back(plat::IntegerProp<L>("DropDownRows", &L::DropDownRows, &L::SetDropDownRows, 4));
    own.push_back(plat::IntegerProp<L>("DropDownCols", &L::DropDownCols, &L::SetDropDownCols, 1));
    own.push_back(plat::IntegerProp<L>("ValueCol", &L::ValueCol, &L::SetValueCol, 1));
    if (withDisplayCol)
        own.push_back(plat::IntegerProp<L>("ComboDisplayCol", &L::ComboDisplayCol, &L::SetComboDisplayCol, 1));
    own.push_back(plat::BoolProp<L>("ValueColSorted", &L::ValueColSorted, &L::SetValueColSorted, false));
    own.push_back(enumProp("CompareType", {"ctCaseSensitive", "ctCaseInsensitive", "ctOwn"}, &L::CompareType,
                           &L::SetCompareType, ctCaseInsensitive));
    own.push_back(enumProp("AutoSearch", {"asNone", "asTop", "asBottom", "asCenter"}, &L::AutoSearch,
                           &L::SetAutoSearch, asNone));
    own.push_back(plat::BoolProp<L>("AutoFill", &L::AutoFill, &L::SetAutoFill, false));
    own.push_back(enumProp("AutoFillConvertCase", {"afcOnEdit", "afcOnExit", "afcNone"}, &L::AutoFillConvertCase,
                           &L::SetAutoFillConvertCase, afcOnEdit));
    own.push_back(enumProp("DropDownStyle", {"ddDropDown", "ddDropDownList"}, &L::DropDownStyle,
                           &L::SetDropDownStyle, ddDropDown));
    own.push_back(plat::BoolProp<L>("AutoLookup", &L::AutoLookup, &L::SetAutoLookup, autoLookupDefault));
    return own;
}

const plat::TPropTable& TtsComboGrid::ClassProps()
{
    static const plat::TPropTable table("TtsComboGrid", nullptr, ListProps());
    return table;
}

}  // namespace grid
