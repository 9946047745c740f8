// The component of a saved grid layout. Its published kinds and data flag come
// first in the stream, then the properties it declares in a fixed order: the
// property set, the reset mark, the grid's own properties as a nested component,
// the counts and default sizes, the three property collections and the data.
// Reading the reset mark puts the chosen kinds back to their defaults before
// anything that follows is applied. Saving a part of the properties streams a
// clone of the grid on which every other property of those kinds is back at
// its default, so that only the chosen ones are written with values.
#include "grid/control/stream/GridStreamComponent.h"

#include <array>
#include <string>

#include "grid/control/core/BaseGrid.h"
#include "grid/control/props/PropCollections.h"
#include "platform/rtl/objects/Filer.h"
#include "platform/rtl/objects/PropInfo.h"
#include "platform/rtl/files/Streams.h"

namespace grid {

namespace {

const std::vector<std::string>& PropKindNames()
{
    static const std::vector<std::string> names{"pkGrid", "pkCols", "pkRows", "pkCells"};
    return names;
}

// The alignment set, the alignment and the horizontal alignment are one setting.
TtsPropIdSet WithAlignmentTogether(TtsPropIdSet props)
{
    if (props.Contains(prAlignSet) || props.Contains(prAlignment) || props.Contains(prHorzAlignment)) {
        props.Include(prAlignSet);
        props.Include(prAlignment);
        props.Include(prHorzAlignment);
    }
    return props;
}

}  // namespace

TtsGridStreamComponent::TtsGridStreamComponent(TtsBaseGrid* grid)
    : plat::TComponent(grid), grid_(grid), streamed_(grid)
{
}

TtsGridStreamComponent::~TtsGridStreamComponent() = default;

const plat::TPropTable& TtsGridStreamComponent::ClassProps()
{
    using C = TtsGridStreamComponent;
    static const plat::TPropTable table(
        "TtsGridStreamComponent", &plat::TComponent::ClassProps(),
        {plat::SetOfProp<C>(
             "SavePropKinds", PropKindNames(), [](const C& c) { return c.SavePropKinds().ToBits(); },
             [](C& c, std::int64_t bits) { c.SetSavePropKinds(TtsPropKinds::FromBits(static_cast<std::uint8_t>(bits & 15))); },
             0),
         plat::BoolProp<C>("SaveData", &C::SaveData, &C::SetSaveData, false)});
    return table;
}

void TtsGridStreamComponent::SetProps(const TtsPropIdSet& props) { props_ = WithAlignmentTogether(props); }

void TtsGridStreamComponent::SetAllProperties(bool on)
{
    allProperties_ = on;
    if (on)
        props_ = TtsPropIdSet::All();
}

// Declared properties ----------------------------------------------------------

void TtsGridStreamComponent::DeclareStreamProperties(plat::TFiler& filer)
{
    plat::TComponent::DeclareStreamProperties(filer);
    const bool writing = filer.IsWriting();
    filer.DefineProperty(
        "Properties", [this](plat::TReader& reader) { ReadProperties(reader); },
        [this](plat::TWriter& writer) {
            const auto& bytes = props_.Bytes();
            writer.WriteString(std::string(bytes.begin(), bytes.end()));
        },
        true);
    filer.DefineProperty(
        "AllProperties",
        [this](plat::TReader& reader) {
            if (reader.ReadBoolean())
                SetAllProperties(true);
        },
        [this](plat::TWriter& writer) { writer.WriteBoolean(allProperties_); }, true);
    filer.DefineProperty(
        "ResetProps",
        [this](plat::TReader& reader) {
            if (reader.ReadBoolean())
                ResetBeforeRead();
        },
        [](plat::TWriter& writer) { writer.WriteBoolean(true); }, true);
    filer.DefineBinaryProperty(
        "Grid", [this](plat::TStream& stream) { ReadGrid(stream); },
        [this](plat::TStream& stream) { WriteGrid(stream); }, kinds_.Contains(pkGrid));
    if (writing && !allProperties_)
        UseClone();
    TtsBaseGrid& grid = *streamed_;
    filer.DefineProperty(
        "Cols",
        [&grid](plat::TReader& reader) {
            const int cols = reader.ReadInteger();
            grid.CheckStreamCount("Cols", cols, TtsBaseGrid::MaxStreamCols);
            if (grid.LoadByDataCol())
                grid.SetCols(cols);
        },
        [&grid](plat::TWriter& writer) { writer.WriteInteger(grid.Cols()); },
        grid.IsColsStored() && kinds_.Contains(pkCols));
    filer.DefineProperty(
        "Rows",
        [&grid](plat::TReader& reader) {
            const int rows = reader.ReadInteger();
            grid.CheckStreamCount("Rows", rows, TtsBaseGrid::MaxStreamRows);
            grid.SetRows(rows);
        },
        [&grid](plat::TWriter& writer) { writer.WriteInteger(grid.Rows()); },
        grid.IsRowsStored() && kinds_.Contains(pkRows) && !kinds_.Contains(pkGrid));
    filer.DefineProperty(
        "DefaultColWidth",
        [&grid](plat::TReader& reader) {
            const int width = reader.ReadInteger();
            grid.CheckStreamCount("DefaultColWidth", width, TtsBaseGrid::MaxStreamSize);
            grid.SetDefaultColWidth(width);
        },
        [&grid](plat::TWriter& writer) { writer.WriteInteger(grid.DefaultColWidth()); },
        kinds_.Contains(pkCols) && !kinds_.Contains(pkGrid) && props_.Contains(prWidth));
    filer.DefineProperty(
        "DefaultRowHeight",
        [&grid](plat::TReader& reader) {
            const int height = reader.ReadInteger();
            grid.CheckStreamCount("DefaultRowHeight", height, TtsBaseGrid::MaxStreamSize);
            grid.SetDefaultRowHeight(height);
        },
        [&grid](plat::TWriter& writer) { writer.WriteInteger(grid.DefaultRowHeight()); },
        kinds_.Contains(pkRows) && !kinds_.Contains(pkGrid) && props_.Contains(prHeight));
    filer.DefineProperty(
        "ColProperties",
        [this, &grid](plat::TReader& reader) {
            grid.SetLoadPropSet(props_);
            const auto collection = grid.GetColCollection(false);
            reader.ReadCollection(*collection);
        },
        [&grid](plat::TWriter& writer) { writer.WriteCollection(*grid.GetColCollection(true)); },
        kinds_.Contains(pkCols));
    filer.DefineProperty(
        "RowProperties", [&grid](plat::TReader& reader) { grid.ReadRowProperties(reader); },
        [&grid](plat::TWriter& writer) { writer.WriteCollection(*grid.GetRowCollection(true)); },
        kinds_.Contains(pkRows));
    filer.DefineProperty(
        "CellProperties", [&grid](plat::TReader& reader) { grid.ReadCellProperties(reader); },
        [&grid](plat::TWriter& writer) { writer.WriteCollection(*grid.GetCellCollection(true)); },
        kinds_.Contains(pkCells));
    filer.DefineBinaryProperty(
        "Data", [&grid](plat::TStream& stream) { grid.ReadData(stream); },
        [&grid](plat::TStream& stream) { grid.WriteData(stream); }, saveData_ && grid.StoreData());
}

void TtsGridStreamComponent::ReadProperties(plat::TReader& reader)
{
    // Older layouts hold a set of names: they saved every property.
    if (reader.NextValue() == plat::TValueType::vaSet) {
        reader.ReadSet();
        SetAllProperties(true);
        return;
    }
    const std::string text = reader.ReadString();
    std::array<std::uint8_t, 5> bytes{};
    for (std::size_t i = 0; i < bytes.size() && i < text.size(); ++i)
        bytes[i] = static_cast<std::uint8_t>(text[i]);
    props_ = TtsPropIdSet::FromBytes(bytes);
}

// The grid's own properties ------------------------------------------------------

void TtsGridStreamComponent::WriteGrid(plat::TStream& stream)
{
    // The grid's collections and data travel in their own properties here.
    grid_->ChangeStreamLock(false);
    try {
        plat::TWriter writer(stream);
        writer.WriteRootComponent(*grid_);
    } catch (...) {
        grid_->ChangeStreamLock(true);
        throw;
    }
    grid_->ChangeStreamLock(true);
}

void TtsGridStreamComponent::ReadGrid(plat::TStream& stream)
{
    grid_->ChangeStreamLock(false);
    try {
        plat::TReader reader(stream);
        reader.ReadRootComponent(grid_);
    } catch (...) {
        grid_->ChangeStreamLock(true);
        throw;
    }
    grid_->ChangeStreamLock(true);
}

void TtsGridStreamComponent::UseClone()
{
    if (clone_)
        return;
    clone_ = grid_->CreateGridOfClass(grid_->Owner(), TtsGridUse::SettingsOnly);
    PrepareClone(*clone_);
    clone_->AssignGrid(*grid_, TtsPropKinds::FromBits(15), saveData_);
    TtsPropIdSet others;
    for (int id = 0; id <= prLastProp; ++id)
        if (!props_.Contains(static_cast<TtsPropId>(id)))
            others.Include(static_cast<TtsPropId>(id));
    clone_->ResetKindProps(kinds_, others);
    streamed_ = clone_.get();
}

// Reading ---------------------------------------------------------------------------

void TtsGridStreamComponent::ResetBeforeRead()
{
    if (!allProperties_) {
        grid_->ResetKindProps(kinds_, props_);
    } else if (byDataCol_) {
        grid_->ResetPropKinds(kinds_);
    } else if (kinds_ == TtsPropKinds{pkCols}) {
        // Each column matched by field name resets itself as its item is read.
        grid_->ResetKindProps(kinds_, props_);
    } else {
        TtsPropKinds kinds = kinds_;
        kinds.Exclude(pkCols);
        grid_->ResetPropKinds(kinds);
    }
}

}  // namespace grid
