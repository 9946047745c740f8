#include "demo/ProgramFolder.h"

#include "demo/Geography.h"
#include "demo/ProgramDatabase.h"
#include "demo/ProgramPictures.h"
#include "demo/RainfallModel.h"
#include "demo/ShapefileLayers.h"
#include "demo/SqliteFile.h"
#include "demo/SqliteTarget.h"
#include "demo/StationRegister.h"

namespace demo {

namespace {

template <typename Fill>
void WriteDatabase(const std::filesystem::path& file, Fill fill)
{
    CreateEmptyDatabase(file);
    {
        SqliteTarget target(file);
        fill(target);
    }
    SettleDatabase(file);
}

}  // namespace

void GenerateProgramFolder(const std::filesystem::path& folder, std::uint64_t seed, const Profile& profile)
{
    const Random random(seed);
    const Geography geo = BuildGeography(random.Fork(100));
    const StationRegister reg = BuildStationRegister(random.Fork(200), profile, geo);
    const std::vector<MonthRow> rows = GenerateRainfall(random.Fork(300), profile, reg);

    std::filesystem::create_directories(folder);
    WriteDatabase(folder / DatabaseFile, [&](SqlTarget& target) { FillRainfallDatabase(target, reg, rows); });
    WriteDatabase(folder / TemplateFile, [](SqlTarget& target) { FillExportTemplate(target); });
    WriteMapLayers(folder / MapFolder, geo, reg);
    WritePictures(folder, geo);
}

}  // namespace demo
