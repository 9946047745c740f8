// A bound grid in the form stream of its window and in its saved layouts. The
// stream says whether the grid was bound ("DataBound"); while it was, the row
// and cell items that follow name records, are read into collections of their
// own and wait there until the grid's data is active: at the end of the read
// when it already is, else when the dataset opens. A read that fails drops what
// it read, so nothing of a damaged stream reaches the records.
#include <exception>
#include <memory>
#include <string>

#include "grid/control/props/PropCollections.h"
#include "grid/db/core/CustomDBGrid.h"
#include "grid/db/stream/DBGridStreamComponent.h"
#include "grid/db/stream/DBStreamItems.h"
#include "platform/rtl/objects/Filer.h"

namespace grid {

namespace {

// A fault of the bytes comes out naming the property whose value it broke.
template <typename Read>
void ReadNamed(const char* property, Read read)
{
    try {
        read();
    } catch (const plat::EReadError& e) {
        throw plat::EReadError(std::string("Erro ao ler ") + property + ": " + e.what());
    }
}

}  // namespace

// ---- Declared properties -----------------------------------------------------------

void TtsCustomDBGrid::DeclareStreamProperties(plat::TFiler& filer)
{
    filer.DefineProperty(
        "DataBound", [this](plat::TReader& reader) { ReadDataBound(reader); },
        [this](plat::TWriter& writer) { WriteDataBound(writer); }, true);
    // A customised layout's column count goes with the form, so that its columns
    // are there before their properties are read; a default layout takes its
    // columns from the fields, and the grid's own saved layouts (the stream lock
    // held) carry the columns themselves.
    filer.DefineProperty(
        "ColPropCount", [this](plat::TReader& reader) { ReadColPropCount(reader); },
        [this](plat::TWriter& writer) { WriteColPropCount(writer); },
        StreamUnlocked() && fieldState_ == fsCustomized);
    TtsBaseGrid::DeclareStreamProperties(filer);
}

void TtsCustomDBGrid::WriteDataBound(plat::TWriter& writer) { writer.WriteBoolean(dataBound_); }

void TtsCustomDBGrid::ReadDataBound(plat::TReader& reader)
{
    bool bound = false;
    ReadNamed("DataBound", [&] { bound = reader.ReadBoolean(); });
    if (bound) {
        streamedDataBound_ = true;
        streamedDataBoundSet_ = true;
    } else if (!streamedDataBound_ && dataBound_) {
        SetDataSource(nullptr);
    }
}

void TtsCustomDBGrid::WriteColPropCount(plat::TWriter& writer) { writer.WriteInteger(Cols()); }

void TtsCustomDBGrid::ReadColPropCount(plat::TReader& reader)
{
    int cols = 0;
    ReadNamed("ColPropCount", [&] { cols = reader.ReadInteger(); });
    CheckStreamCount("ColPropCount", cols, MaxStreamCols);
    SetCols(cols);
}

// ---- Row and cell items ----------------------------------------------------------------

void TtsCustomDBGrid::ReadRowProperties(plat::TReader& reader)
{
    if (!dataBound_ && !streamedDataBound_) {
        TtsBaseGrid::ReadRowProperties(reader);
        return;
    }
    auto items = std::make_unique<TtsDBRowCollection>(this);
    try {
        ReadNamed("RowProperties", [&] { reader.ReadCollection(*items); });
    } catch (...) {
        DropStreamedItems();
        throw;
    }
    streamedRowItems_ = std::move(items);
}

void TtsCustomDBGrid::ReadCellProperties(plat::TReader& reader)
{
    if (!dataBound_ && !streamedDataBound_) {
        TtsBaseGrid::ReadCellProperties(reader);
        return;
    }
    auto items = std::make_unique<TtsDBCellCollection>(this);
    try {
        ReadNamed("CellProperties", [&] { reader.ReadCollection(*items); });
    } catch (...) {
        DropStreamedItems();
        throw;
    }
    streamedCellItems_ = std::move(items);
}

// Such columns are made again from the fields when the data opens; stored, they
// would name columns a grid whose dataset is still closed does not have.
std::unique_ptr<TtsColCollection> TtsCustomDBGrid::GetColCollection(bool filled)
{
    if (filled && dataBound_ && fieldState_ != fsCustomized && HasState(plat::TComponentStateFlag::Writing))
        return TtsBaseGrid::GetColCollection(false);
    return TtsBaseGrid::GetColCollection(filled);
}

std::unique_ptr<TtsPropCollection> TtsCustomDBGrid::GetRowCollection(bool filled)
{
    if (!dataBound_)
        return TtsBaseGrid::GetRowCollection(filled);
    auto collection = std::make_unique<TtsDBRowCollection>(this);
    if (filled)
        collection->Fill();
    return collection;
}

std::unique_ptr<TtsCellCollection> TtsCustomDBGrid::GetCellCollection(bool filled)
{
    if (!dataBound_)
        return TtsBaseGrid::GetCellCollection(filled);
    auto collection = std::make_unique<TtsDBCellCollection>(this);
    if (filled)
        collection->Fill();
    return collection;
}

std::unique_ptr<TtsGridStreamComponent> TtsCustomDBGrid::CreateStreamComponent()
{
    return std::make_unique<TtsDBGridStreamComponent>(this);
}

// ---- The end of a read ------------------------------------------------------------------

// Inside a saved layout the grid's own properties are read as a nested stream;
// its items come after them, so the layout's component applies them instead.
void TtsCustomDBGrid::AfterStreamLoad()
{
    if (streamedDataBound_ && !IsLoadingGrid()) {
        streamedDataBound_ = false;
        streamedDataBoundSet_ = false;
        // A grid the form left unbound has no records for the items to wait for.
        ApplyStreamedProps(!dataBound_);
    }
    TtsBaseGrid::AfterStreamLoad();
    if (dataBound_)
        LayoutColumns(true, true, true);
}

void TtsCustomDBGrid::ApplyStreamedItems() { ApplyStreamedProps(true); }

void TtsCustomDBGrid::ApplyStreamedProps(bool clear)
{
    if (streamedDataBound_)
        return;
    const bool began = !Updating();
    if (began)
        SetUpdating(true);
    try {
        if (dataActive_) {
            if (streamedRowItems_)
                streamedRowItems_->ApplyItems();
            if (streamedCellItems_)
                streamedCellItems_->ApplyItems();
        }
    } catch (...) {
        DropStreamedItems();
        if (began)
            SetUpdating(false);
        throw;
    }
    if (dataActive_ || clear) {
        ClearStreamedRows();
        ClearStreamedCells();
    }
    if (began)
        SetUpdating(false);
}

void TtsCustomDBGrid::ClearStreamedRows() { streamedRowItems_.reset(); }

void TtsCustomDBGrid::ClearStreamedCells() { streamedCellItems_.reset(); }

int TtsCustomDBGrid::StreamedRowCount() const { return streamedRowItems_ ? streamedRowItems_->Count() : 0; }

int TtsCustomDBGrid::StreamedCellCount() const { return streamedCellItems_ ? streamedCellItems_->Count() : 0; }

void TtsCustomDBGrid::DropStreamedItems()
{
    streamedDataBound_ = false;
    streamedDataBoundSet_ = false;
    ClearStreamedRows();
    ClearStreamedCells();
}

}  // namespace grid
