// The grid in the form stream of its window. The grid base's own lists of
// widths and heights are off: the columns and rows carry their sizes in their
// collections. Older streams still hold those lists, the edit mode and the
// heading alignment; they are read and never written. The collections and the
// cell data are left out while the stream lock is held (a saved layout writes
// them itself).
#include <algorithm>

#include "grid/control/core/BaseGrid.h"
#include "grid/control/props/Columns.h"
#include "grid/control/props/PropCollections.h"
#include "grid/control/props/Rows.h"
#include "platform/rtl/objects/Filer.h"
#include "platform/rtl/text/SysUtils.h"

namespace grid {

namespace {

// An older stream's list of sizes, each checked before any is applied; the
// entries past the last display position are read and dropped.
std::vector<int> ReadSizeList(plat::TReader& reader, const std::string& property)
{
    std::vector<int> sizes;
    reader.ReadListBegin();
    while (!reader.EndOfList()) {
        const int size = reader.ReadInteger();
        TtsBaseGrid::CheckStreamCount(property, size, TtsBaseGrid::MaxStreamSize);
        sizes.push_back(size);
    }
    reader.ReadListEnd();
    return sizes;
}

}  // namespace

void TtsBaseGrid::DeclareStreamProperties(plat::TFiler& filer)
{
    TCustomGrid_ts::DeclareStreamProperties(filer);
    const bool writing = filer.IsWriting();
    filer.DefineProperty(
        "ColWidths",
        [this](plat::TReader& reader) {
            ReadFormStreamStep([&] {
                const std::vector<int> widths = ReadSizeList(reader, "ColWidths");
                for (int i = 0; i < std::min(ColCount(), static_cast<int>(widths.size())); ++i)
                    cols_->Item(DataColnr(i))->SetWidth(widths[static_cast<std::size_t>(i)]);
            });
        },
        nullptr, false);
    filer.DefineProperty(
        "RowHeights",
        [this](plat::TReader& reader) {
            ReadFormStreamStep([&] {
                const std::vector<int> heights = ReadSizeList(reader, "RowHeights");
                for (int i = 0; i < std::min(RowCount(), static_cast<int>(heights.size())); ++i)
                    rows_->EnsureRow(DataRownr(i)).SetHeight(heights[static_cast<std::size_t>(i)]);
            });
        },
        nullptr, false);
    filer.DefineProperty(
        "EditMode", [this](plat::TReader& reader) { ReadFormStreamStep([&] { ReadEditMode(reader); }); }, nullptr,
        false);
    filer.DefineProperty(
        "HeadingAlignment",
        [this](plat::TReader& reader) { ReadFormStreamStep([&] { ReadHeadingAlignment(reader); }); }, nullptr, false);
    filer.DefineProperty(
        "ImageListIds",
        [this](plat::TReader& reader) {
            ReadFormStreamStep([&] {
                imageListIds_.Clear();
                imageListIds_.SetCommaText(reader.ReadString());
            });
        },
        [this](plat::TWriter& writer) { writer.WriteString(imageListIds_.CommaText()); }, imageListIds_.Count() > 0);
    const bool collections = writing && StreamUnlocked();
    const std::unique_ptr<TtsColCollection> cols = collections ? GetColCollection(true) : nullptr;
    const std::unique_ptr<TtsPropCollection> rows = collections ? GetRowCollection(true) : nullptr;
    const std::unique_ptr<TtsCellCollection> cells = collections ? GetCellCollection(true) : nullptr;
    filer.DefineProperty(
        "ColProperties", [this](plat::TReader& reader) { ReadFormStreamStep([&] { ReadColProperties(reader); }); },
        [&cols](plat::TWriter& writer) { writer.WriteCollection(*cols); }, cols && cols->Count() > 0);
    filer.DefineProperty(
        "RowProperties", [this](plat::TReader& reader) { ReadFormStreamStep([&] { ReadRowProperties(reader); }); },
        [&rows](plat::TWriter& writer) { writer.WriteCollection(*rows); }, rows && rows->Count() > 0);
    filer.DefineProperty(
        "CellProperties",
        [this](plat::TReader& reader) { ReadFormStreamStep([&] { ReadCellProperties(reader); }); },
        [&cells](plat::TWriter& writer) { writer.WriteCollection(*cells); }, cells && cells->Count() > 0);
    filer.DefineBinaryProperty(
        "Data", [this](plat::TStream& stream) { ReadFormStreamStep([&] { ReadData(stream); }); },
        [this](plat::TStream& stream) { WriteData(stream); }, StreamUnlocked() && storeData_);
}

void TtsBaseGrid::ReadEditMode(plat::TReader& reader)
{
    const std::string mode = plat::LowerCase(reader.ReadIdent());
    SetEditModeCompat(mode == "emnone" ? 0 : mode == "emeditinsert" ? 2 : mode == "embrowse" ? 3 : 1);
}

void TtsBaseGrid::ReadHeadingAlignment(plat::TReader& reader) { SetHeadingAlignment(tsReadLegacyAlignment(reader)); }

void TtsBaseGrid::ReadColProperties(plat::TReader& reader)
{
    const std::unique_ptr<TtsColCollection> collection = GetColCollection(false);
    reader.ReadCollection(*collection);
}

void TtsBaseGrid::ReadRowProperties(plat::TReader& reader)
{
    const std::unique_ptr<TtsPropCollection> collection = GetRowCollection(false);
    reader.ReadCollection(*collection);
}

// The items keep their own cell proxies until the stream is read whole.
void TtsBaseGrid::ReadCellProperties(plat::TReader& reader)
{
    loadedCells_ = GetCellCollection(false);
    reader.ReadCollection(*loadedCells_);
}

void TtsBaseGrid::AfterStreamLoad()
{
    TCustomGrid_ts::AfterStreamLoad();
    formStreamCopy_.reset();
    loadedCells_.reset();
    Invalidate();
    SetUpdating(true);
    SetUpdating(false);
}

void TtsBaseGrid::ReadData(plat::TStream& stream)
{
    SetStoreData(true);
    // A grid bound to a dataset shows its records' fields and keeps no cells of its
    // own, so stored values a layout brings have nowhere to go and are passed over.
    if (!store_)
        return;
    store_->LoadFromStream(stream, LoadByDataCol() ? nullptr : &loadColMap_);
}

}  // namespace grid
