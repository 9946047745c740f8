// Saving a grid's layout to a stream, a file or the registry, and loading it
// back. A layout is read first into a copy of the grid: a damaged or foreign
// one raises there, and this grid is left exactly as it was; only a layout the
// copy took is applied to the grid itself.
#include <filesystem>

#include "grid/control/core/BaseGrid.h"
#include "grid/control/stream/UpdateScope.h"
#include "grid/control/stream/GridStreamComponent.h"
#include "grid/support/common/RegistryPaths.h"
#include "platform/rtl/objects/Filer.h"
#include "platform/rtl/files/Registry.h"
#include "platform/rtl/files/SaveFile.h"
#include "platform/rtl/files/Streams.h"

namespace grid {


// Limits ----------------------------------------------------------------------

void TtsBaseGrid::CheckStreamCount(const std::string& property, std::int64_t value, int limit)
{
    if (value < 0 || value > limit)
        throw plat::EReadError("Valor inválido da propriedade " + property + ": " + std::to_string(value));
}

// Saving ----------------------------------------------------------------------

std::unique_ptr<TtsGridStreamComponent> TtsBaseGrid::CreateStreamComponent()
{
    return std::make_unique<TtsGridStreamComponent>(this);
}

void TtsBaseGrid::SaveToStreamEx(plat::TStream& stream, TtsPropKinds kinds, const TtsPropIdSet& props, bool saveData)
{
    const std::unique_ptr<TtsGridStreamComponent> component = CreateStreamComponent();
    component->SetSavePropKinds(kinds);
    component->SetProps(props);
    component->SetAllProperties(props == TtsPropIdSet::All());
    component->SetSaveData(saveData);
    const UpdateScope updating(*this);
    const FlagUp saving(savingGrid_);
    plat::TWriter writer(stream);
    writer.WriteRootComponent(*component);
}

void TtsBaseGrid::SaveToStream(plat::TStream& stream, bool saveData)
{
    SaveToStreamEx(stream, TtsPropKinds::FromBits(15), TtsPropIdSet::All(), saveData);
}

void TtsBaseGrid::SaveToFileEx(const std::string& fileName, TtsPropKinds kinds, const TtsPropIdSet& props,
                               bool saveData)
{
    // Written beside the file and put in its place only when whole.
    plat::TSaveFileStream file(fileName);
    SaveToStreamEx(file, kinds, props, saveData);
    file.Commit();
}

void TtsBaseGrid::SaveToRegistryEx(const std::string& keyName, const std::string& valueName,
                                   const std::string& fileName, TtsPropKinds kinds, const TtsPropIdSet& props,
                                   bool saveData)
{
    const std::unique_ptr<plat::TRegistry> registry = tsOpenRegistryKey(keyName, true);
    if (!registry)
        throw plat::ERegistryException("Registry Create Failed");
    if (!fileName.empty()) {
        const std::string fullName = std::filesystem::absolute(fileName).lexically_normal().string();
        SaveToFileEx(fullName, kinds, props, saveData);
        registry->WriteString(valueName, fullName);
    } else {
        plat::TMemoryStream memory;
        SaveToStreamEx(memory, kinds, props, saveData);
        registry->WriteBinaryData(valueName, memory.Memory(), static_cast<int>(memory.Size()));
    }
    registry->CloseKey();
}

void TtsBaseGrid::SaveToRegistry(const std::string& keyName, const std::string& valueName,
                                 const std::string& fileName, bool saveData)
{
    SaveToRegistryEx(keyName, valueName, fileName, TtsPropKinds::FromBits(15), TtsPropIdSet::All(), saveData);
}

// Loading ----------------------------------------------------------------------

void TtsBaseGrid::LoadFromStream(plat::TStream& stream, bool byDataCol)
{
    // The layout is read where the stream stands, and the stream is left just
    // after it: a caller may keep other bytes before it and more layouts after
    // it. A layout that fails leaves the stream where it was.
    const std::int64_t start = stream.Position();
    plat::TMemoryStream layout;
    if (const std::int64_t left = stream.Size() - start; left > 0)
        layout.CopyFrom(stream, left);
    stream.SetPosition(start);
    // The trial: the copy, made with in-cell controls as this grid has them, meets
    // every fault of the layout before this grid does.
    {
        const std::unique_ptr<TtsBaseGrid> trial = CreateGridOfClass(Owner(), TtsGridUse::Shown);
        trial->AssignGrid(*this, TtsPropKinds::FromBits(15), true);
        layout.SetPosition(0);
        trial->ReadLayout(layout, byDataCol);
    }
    layout.SetPosition(0);
    ReadLayout(layout, byDataCol);
    stream.SetPosition(start + layout.Position());
}

void TtsBaseGrid::ReadLayout(plat::TStream& stream, bool byDataCol)
{
    const std::unique_ptr<TtsGridStreamComponent> component = CreateStreamComponent();
    struct Restore {
        TtsBaseGrid& grid;
        ~Restore()
        {
            grid.SetLoadByDataCol(true);
            grid.LoadColMap().Clear();
            grid.SetLoadPropSet({});
        }
    } restore{*this};
    const UpdateScope updating(*this);
    const FlagUp loading(loadingGrid_);
    component->SetLoadByDataCol(byDataCol);
    SetLoadByDataCol(byDataCol);
    plat::TReader reader(stream);
    reader.ReadRootComponent(component.get());
}

void TtsBaseGrid::LoadFromFile(const std::string& fileName, bool byDataCol)
{
    plat::TFileStream file(fileName, plat::fmOpenRead);
    LoadFromStream(file, byDataCol);
}

bool TtsBaseGrid::LoadFromRegistry(const std::string& keyName, const std::string& valueName, bool byDataCol)
{
    const std::unique_ptr<plat::TRegistry> registry = tsOpenRegistryKey(keyName, false);
    if (!registry)
        return false;
    switch (registry->GetDataType(valueName)) {
    case plat::TRegDataType::rdString:
    case plat::TRegDataType::rdExpandString: {
        const std::string fileName = registry->ReadString(valueName);
        if (fileName.empty())
            return false;
        LoadFromFile(fileName, byDataCol);
        return true;
    }
    case plat::TRegDataType::rdBinary: {
        const std::string bytes = registry->ReadBinary(valueName);
        plat::TMemoryStream memory;
        memory.Write(bytes.data(), static_cast<std::int64_t>(bytes.size()));
        memory.SetPosition(0);
        LoadFromStream(memory, byDataCol);
        return true;
    }
    default:
        return false;
    }
}

bool TtsBaseGrid::LoadingByFieldName() const { return loadingGrid_ && !LoadByDataCol(); }

}  // namespace grid
