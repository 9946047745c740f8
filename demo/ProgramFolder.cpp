#include "demo/ProgramFolder.h"

#include "demo/Geography.h"
#include "demo/ProgramDatabase.h"
#include "demo/ProgramPictures.h"
#include "demo/RainfallModel.h"
#include "demo/ShapefileLayers.h"
#include "demo/SqliteFile.h"
#include "demo/StationRegister.h"

namespace demo {

namespace {

template <typename Fill>
void WriteDatabase(const std::filesystem::path& file, Fill fill)
{
    CreateEmptyDatabase(file);
    {
        // Opened as the program opens its database; a failure rolls back and closes.
        plat::TADOConnection db(nullptr);
        db.SetConnectionString("Provider=Microsoft.Jet.OLEDB.4.0;Data Source=" + file.string() + ";");
        db.Open();
        try {
            fill(db);
        } catch (...) {
            if (db.InTransaction())
                db.RollbackTrans();
            throw;
        }
        db.Close();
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
    WriteDatabase(folder / DatabaseFile, [&](plat::TADOConnection& db) { FillRainfallDatabase(db, reg, rows); });
    WriteDatabase(folder / TemplateFile, [](plat::TADOConnection& db) { FillExportTemplate(db); });
    WriteMapLayers(folder / MapFolder, geo, reg);
    WritePictures(folder, geo);
}

}  // namespace demo
