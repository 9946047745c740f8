// The published properties of the plain grid, in the order of its class, each
// with its default: a property at its default stays out of a stream, Cols,
// Rows, CheckBoxStyle, CheckBoxValues, ExportDelimiter, HeadingFont and Version
// are always written. The class library's control properties come first
// (chained table). The events are bound in code and are not in the table.
#include <algorithm>
#include <cstdint>
#include <functional>
#include <optional>

#include "grid/control/common/GridTypeNames.h"
#include "grid/control/menu/GridReport.h"
#include "grid/control/plain/Grid.h"
#include "platform/rtl/objects/PropInfo.h"

namespace grid {

namespace {

// Typed on the engine, so that the drop-down grid shares the entries.
using G = TtsBaseGrid;
using Names = std::vector<std::string>;

constexpr plat::TColor NoColor = 0x1FFFFFFF;

template <typename E>
auto EnumSetter(void (TtsBaseGrid::*set)(E))
{
    return [set](G& g, std::int64_t v) { (g.*set)(static_cast<E>(v)); };
}

template <typename E>
auto EnumGetter(E (TtsBaseGrid::*get)() const)
{
    return [get](const G& g) { return static_cast<std::int64_t>((g.*get)()); };
}

template <typename E>
plat::TPropInfo Enum(std::string name, Names members, E (TtsBaseGrid::*get)() const, void (TtsBaseGrid::*set)(E),
                     E def)
{
    return plat::EnumProp<G>(std::move(name), std::move(members), EnumGetter(get), EnumSetter(set),
                             static_cast<std::int64_t>(def));
}

template <typename Get, typename Set>
plat::TPropInfo Bool(std::string name, Get get, Set set, bool def)
{
    return plat::BoolProp<G>(std::move(name), get, set, def);
}

template <typename Get, typename Set>
plat::TPropInfo Int(std::string name, Get get, Set set, std::int64_t def)
{
    return plat::IntegerProp<G>(std::move(name), get, set, def);
}

// A count or a size read from a stream meets the limits a saved layout's own
// entries meet, whether it comes from a form stream or a layout's "Grid" block:
// a damaged stream must not make a grid of a million rows. Set from code or
// copied from another grid, it goes to its setter as it is.
plat::TPropInfo Limited(std::string name, int (TtsBaseGrid::*get)() const, void (TtsBaseGrid::*set)(int), int limit,
                        std::optional<std::int64_t> def)
{
    return plat::IntegerProp<G>(
        name, get,
        [name, set, limit](G& g, std::int64_t value) {
            if (g.HasState(plat::TComponentStateFlag::Reading))
                TtsBaseGrid::CheckStreamCount(name, value, limit);
            (g.*set)(static_cast<int>(value));
        },
        def);
}

plat::TPropInfo ColorProp(std::string name, plat::TColor (TtsBaseGrid::*get)() const,
                      void (TtsBaseGrid::*set)(plat::TColor), plat::TColor def)
{
    return plat::IntegerProp<G>(
        std::move(name), [get](const G& g) { return static_cast<std::int64_t>((g.*get)()); },
        [set](G& g, std::int64_t v) { (g.*set)(static_cast<plat::TColor>(v)); }, static_cast<std::int64_t>(def));
}

const Names ScrollStyleNames{"ssNone", "ssHorizontal", "ssVertical", "ssBoth"};

}  // namespace

std::vector<plat::TPropInfo> tsGridPropInfos()
{
    return {Bool("AlwaysDetectButton", &G::AlwaysDetectButton, &G::SetAlwaysDetectButton, false),
         Bool("AlwaysShowEditor", &G::AlwaysShowEditor, &G::SetAlwaysShowEditor, true),
         Bool("AlwaysShowFocus", &G::AlwaysShowFocus, &G::SetAlwaysShowFocus, false),
         Enum("AlwaysShowScrollBar", ScrollStyleNames, &G::AlwaysShowScrollBar, &G::SetAlwaysShowScrollBar, ssNone),
         Bool("AutoScale", &G::AutoScale, &G::SetAutoScale, false),
         plat::EnumProp<G>(
             "BorderStyle", {"bsNone", "bsSingle"}, [](const G& g) { return static_cast<std::int64_t>(g.BorderStyle()); },
             [](G& g, std::int64_t v) { g.SetBorderStyle(static_cast<plat::TFormBorderStyle>(v)); },
             static_cast<std::int64_t>(plat::bsSingle)),
         Limited("ButtonEdgeWidth", &G::ButtonEdgeWidth, &G::SetButtonEdgeWidth, TtsBaseGrid::MaxStreamSize, 2),
         Enum("CellSelectMode", {"cmNone", "cmRange"}, &G::CellSelectMode, &G::SetCellSelectMode, cmRange),
         Bool("CenterPicture", &G::CenterPicture, &G::SetCenterPicture, true),
         plat::EnumProp<G>("CheckBoxStyle", {"stFlat", "stCheck", "stCross"}, EnumGetter(&G::CheckBoxStyle),
                           EnumSetter(&G::SetCheckBoxStyle)),
         plat::StringProp<G>("CheckBoxValues", &G::CheckBoxValues, &G::SetCheckBoxValues)
             .Stored([](const plat::TObject&) { return true; }),
         Bool("CheckMouseFocus", &G::CheckMouseFocus, &G::SetCheckMouseFocus, true),
         Bool("ColMoving", &G::ColMoving, &G::SetColMoving, true),
         // The control's colour has no default; a grid's is the window colour,
         // which then stays out of the stream as every default does.
         ColorProp("Color", &G::Color, &G::SetColor, plat::clWindow),
         Limited("Cols", &G::Cols, &G::SetCols, TtsBaseGrid::MaxStreamCols, std::nullopt),
         Enum("ColSelectMode", {"csNone", "csMulti"}, &G::ColSelectMode, &G::SetColSelectMode, csMulti),
         plat::ClassProp<G>("DateTimeDef", [](const G& g) -> plat::TObject* { return g.DateTimeDef(); },
                            &G::SetDateTimeDef),
         Limited("DefaultButtonHeight", &G::DefaultButtonHeight, &G::SetDefaultButtonHeight, TtsBaseGrid::MaxStreamSize, 9),
         Limited("DefaultButtonWidth", &G::DefaultButtonWidth, &G::SetDefaultButtonWidth, TtsBaseGrid::MaxStreamSize, 11),
         Limited("DefaultColWidth", &G::DefaultColWidth, &G::SetDefaultColWidth, TtsBaseGrid::MaxStreamSize, 64),
         Limited("DefaultRowHeight", &G::DefaultRowHeight, &G::SetDefaultRowHeight, TtsBaseGrid::MaxStreamSize, 14),
         Enum("DrawOverlap", {"doDrawColOnTop", "doDrawRowOnTop"}, &G::DrawOverlap, &G::SetDrawOverlap,
              doDrawColOnTop),
         ColorProp("EditColor", &G::EditColor, &G::SetEditColor, NoColor),
         ColorProp("EditFontColor", &G::EditFontColor, &G::SetEditFontColor, NoColor),
         plat::StringProp<G>("ExportDelimiter", &G::ExportDelimiter, &G::SetExportDelimiter)
             .Stored([](const plat::TObject&) { return true; }),
         Limited("FixedColCount", &G::FixedColCount, &G::SetFixedColCount, TtsBaseGrid::MaxStreamCols, 0),
         ColorProp("FixedLineColor", &G::FixedLineColor, &G::SetFixedLineColor, 0),
         Limited("FixedRowCount", &G::FixedRowCount, &G::SetFixedRowCount, TtsBaseGrid::MaxStreamRows, 0),
         Bool("FlatButtons", &G::FlatButtons, &G::SetFlatButtons, true),
         Enum("FocusBorder", {"fbNone", "fbDot", "fbSingle", "fbDouble", "fbDash"}, &G::FocusBorder,
              &G::SetFocusBorder, fbDot),
         ColorProp("FocusBorderColor", &G::FocusBorderColor, &G::SetFocusBorderColor, NoColor),
         ColorProp("FocusColor", &G::FocusColor, &G::SetFocusColor, NoColor),
         ColorProp("FocusFontColor", &G::FocusFontColor, &G::SetFocusFontColor, NoColor),
         Enum("GridLines", {"glNone", "glVertLines", "glHorzLines", "glBoth"}, &G::GridLines, &G::SetGridLines,
              glBoth),
         Enum("GridMode", {"gmListBox", "gmEdit", "gmEditInsert", "gmBrowse"}, &G::GridMode, &G::SetGridMode, gmEdit),
         plat::ClassProp<G>("GridReport", [](const G& g) -> plat::TObject* { return g.GridReport(); },
                            &G::SetGridReport),
         Bool("Heading3D", &G::Heading3D, &G::SetHeading3D, true),
         Enum("HeadingButton", {"hbCell", "hbButton", "hbNone"}, &G::HeadingButton, &G::SetHeadingButton, hbNone),
         ColorProp("HeadingColor", &G::HeadingColor, &G::SetHeadingColor, plat::clBtnFace),
         plat::ClassProp<G>(
             "HeadingFont", [](const G& g) -> plat::TObject* { return const_cast<plat::TFont*>(&g.HeadingFont()); },
             [](G& g, plat::TObject* font) {
                 if (auto* f = dynamic_cast<plat::TFont*>(font); f != nullptr && f != &g.HeadingFont())
                     g.SetHeadingFont(*f);
             }),
         Limited("HeadingHeight", &G::HeadingHeight, &G::SetHeadingHeight, TtsBaseGrid::MaxStreamSize, 15),
         Enum("HeadingHorzAlignment", tsHorzAlignmentNames(), &G::HeadingHorzAlignment, &G::SetHeadingHorzAlignment,
              htaDefault),
         Bool("HeadingOn", &G::HeadingOn, &G::SetHeadingOn, true),
         Bool("HeadingParentFont", &G::HeadingParentFont, &G::SetHeadingParentFont, true),
         Enum("HeadingVertAlignment", tsVertAlignmentNames(), &G::HeadingVertAlignment, &G::SetHeadingVertAlignment,
              vtaDefault),
         Enum("HeadingWordWrap", tsWordWrapNames(), &G::HeadingWordWrap, &G::SetHeadingWordWrap, wwDefault),
         Enum("HorzAlignment", tsHorzAlignmentNames(), &G::HorzAlignment, &G::SetHorzAlignment, htaDefault),
         plat::ClassProp<G>("ImageList", [](const G& g) -> plat::TObject* { return g.ImageList(); }, &G::SetImageList),
         Enum("InactiveButtonState", {"ibsBackGround", "ibsPicture", "ibsNone"}, &G::InactiveButtonState,
              &G::SetInactiveButtonState, ibsBackGround),
         Bool("Is3D", &G::Is3D, &G::SetIs3D, false),
         Bool("KeepAspectRatio", &G::KeepAspectRatio, &G::SetKeepAspectRatio, false),
         ColorProp("LineColor", &G::LineColor, &G::SetLineColor, 0xC0C0C0),
         plat::ClassProp<G>("MaskDefs", [](const G& g) -> plat::TObject* { return g.MaskDefs(); }, &G::SetMaskDefs),
         Limited("PrintCols", &G::PrintCols, &G::SetPrintCols, TtsBaseGrid::MaxStreamCols, 0),
         Limited("PrintLinesPerPage", &G::PrintLinesPerPage, &G::SetPrintLinesPerPage, TtsBaseGrid::MaxStreamRows, 40),
         Enum("PrintOrientation", {"pmPortrait", "pmLandscape"}, &G::PrintOrientation, &G::SetPrintOrientation,
              pmLandscape),
         plat::StringProp<G>("PrintTitle", &G::PrintTitle, &G::SetPrintTitle, std::string()),
         Bool("PrintTotals", &G::PrintTotals, &G::SetPrintTotals, true),
         Bool("PrintWithGridFormats", &G::PrintWithGridFormats, &G::SetPrintWithGridFormats, true),
         Bool("ProvideGridMenu", &G::ProvideGridMenu, &G::SetProvideGridMenu, false),
         Bool("ReadOnlyButton", &G::ReadOnlyButton, &G::SetReadOnlyButton, true),
         Enum("ResizeCols", {"rcNone", "rcSingle", "rcAll"}, &G::ResizeCols, &G::SetResizeCols, rcSingle),
         Bool("ResizeColsInGrid", &G::ResizeColsInGrid, &G::SetResizeColsInGrid, false),
         Enum("ResizeRows", {"rrNone", "rrSingle", "rrAll"}, &G::ResizeRows, &G::SetResizeRows, rrAll),
         Bool("ResizeRowsInGrid", &G::ResizeRowsInGrid, &G::SetResizeRowsInGrid, false),
         Enum("RowBarAlignment", tsVertAlignmentNames(), &G::RowBarAlignment, &G::SetRowBarAlignment, vtaDefault),
         Bool("RowBarIndicator", &G::RowBarIndicator, &G::SetRowBarIndicator, true),
         Bool("RowBarOn", &G::RowBarOn, &G::SetRowBarOn, true),
         Limited("RowBarWidth", &G::RowBarWidth, &G::SetRowBarWidth, TtsBaseGrid::MaxStreamSize, 14),
         Enum("RowChangedIndicator", {"riOn", "riOff", "riAutoReset"}, &G::RowChangedIndicator,
              &G::SetRowChangedIndicator, riOn),
         Bool("RowMoving", &G::RowMoving, &G::SetRowMoving, true),
         Limited("Rows", &G::Rows, &G::SetRows, TtsBaseGrid::MaxStreamRows, std::nullopt),
         Enum("RowSelectMode", {"rsNone", "rsSingle", "rsMulti"}, &G::RowSelectMode, &G::SetRowSelectMode, rsMulti),
         plat::EnumProp<G>(
             "ScrollBars", ScrollStyleNames, [](const G& g) { return static_cast<std::int64_t>(g.GridScrollBars()); },
             [](G& g, std::int64_t v) { g.SetGridScrollBars(static_cast<TScrollStyle>(v)); }, ssBoth),
         Enum("ScrollSpeed", {"spHigh", "spLow", "spVariable"}, &G::ScrollSpeed, &G::SetScrollSpeed, spVariable),
         Int("SelectedAreaCursor", &G::SelectedAreaCursor, &G::SetSelectedAreaCursor, 0),
         Bool("SelectFixed", &G::SelectFixed, &G::SetSelectFixed, true),
         ColorProp("SelectionColor", &G::SelectionColor, &G::SetSelectionColor, plat::clHighlight),
         ColorProp("SelectionFontColor", &G::SelectionFontColor, &G::SetSelectionFontColor, plat::clHighlightText),
         Enum("SelectionType", {"sltDefault", "sltInvert", "sltColor"}, &G::SelectionType, &G::SetSelectionType,
              sltDefault),
         Bool("ShrinkPicture", &G::ShrinkPicture, &G::SetShrinkPicture, true),
         Bool("SkipReadOnly", &G::SkipReadOnly, &G::SetSkipReadOnly, true),
         Limited("SpinButtonHeight", &G::SpinButtonHeight, &G::SetSpinButtonHeight, TtsBaseGrid::MaxStreamSize, 9),
         Limited("SpinButtonWidth", &G::SpinButtonWidth, &G::SetSpinButtonWidth, TtsBaseGrid::MaxStreamSize, 11),
         Int("SpinRepeatDelay", &G::SpinRepeatDelay, &G::SetSpinRepeatDelay, 80),
         Int("SpinStartDelay", &G::SpinStartDelay, &G::SetSpinStartDelay, 500),
         Bool("StoreData", &G::StoreData, &G::SetStoreData, false),
         Bool("StretchPicture", &G::StretchPicture, &G::SetStretchPicture, true),
         Bool("TabRowWrap", &G::TabRowWrap, &G::SetTabRowWrap, true),
         Bool("ThumbTracking", &G::ThumbTracking, &G::SetThumbTracking, false),
         ColorProp("TransparentColor", &G::TransparentColor, &G::SetTransparentColor, plat::clNone),
         plat::StringProp<G>("Version", [](const G&) { return std::string("2.20.24"); },
                             [](G&, const std::string&) {})
             .Stored([](const plat::TObject&) { return true; }),
         Enum("VertAlignment", tsVertAlignmentNames(), &G::VertAlignment, &G::SetVertAlignment, vtaDefault),
         Bool("WantTabs", &G::WantTabs, &G::SetWantTabs, true),
         Enum("WordWrap", tsWordWrapNames(), &G::WordWrap, &G::SetWordWrap, wwDefault),
         plat::ClassProp<G>("XMLExport", [](const G& g) -> plat::TObject* { return const_cast<TosXMLExport*>(&g.XMLExport()); },
                            [](G& g, plat::TObject* value) {
                                if (auto* x = dynamic_cast<TosXMLExport*>(value); x != nullptr && x != &g.XMLExport())
                                    g.SetXMLExport(x);
                            })};
}

namespace {

// Every setter of a form stream's property runs as a step of the grid's form
// stream, so that a refused value leaves the grid as it was before the stream
// (the control's properties come first in a stream: they are wrapped too).
template <typename Value>
void AsFormStreamStep(std::function<void(plat::TObject&, Value)>& set)
{
    if (!set)
        return;
    set = [inner = std::move(set)](plat::TObject& object, Value value) {
        auto& grid = static_cast<TtsBaseGrid&>(object);
        grid.ReadFormStreamStep([&] { inner(object, value); });
    };
}

}  // namespace

plat::TPropInfo tsFormStreamStep(plat::TPropInfo info)
{
    AsFormStreamStep<std::int64_t>(info.SetOrd);
    AsFormStreamStep<double>(info.SetFloat);
    AsFormStreamStep<const std::string&>(info.SetStr);
    AsFormStreamStep<const plat::Variant&>(info.SetVar);
    AsFormStreamStep<plat::TObject*>(info.SetObj);
    return info;
}

std::vector<plat::TPropInfo> tsFormStreamSteps(std::vector<plat::TPropInfo> own)
{
    for (const plat::TPropInfo* inherited : plat::TControl::ClassProps().Properties())
        if (std::none_of(own.begin(), own.end(), [&](const plat::TPropInfo& p) { return p.Name == inherited->Name; }))
            own.push_back(*inherited);
    for (plat::TPropInfo& info : own)
        info = tsFormStreamStep(std::move(info));
    return own;
}

const plat::TPropTable& TtsGrid::ClassProps()
{
    static const plat::TPropTable table("TtsGrid", &plat::TControl::ClassProps(), tsFormStreamSteps(tsGridPropInfos()));
    return table;
}

}  // namespace grid
