// Every file is written into a scratch folder inside the target and moved into place
// only when all of them are written, so a run that fails (a full disk, a file-size
// limit) removes what it made and leaves the folder as it found it, earlier files whole.
#include "demo/ProgramFolder.h"

#include <unistd.h>

#include <string>
#include <system_error>
#include <vector>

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

// ---------------------------------------------------------------------------
// What a failed run removes again

// The folders a run creates to reach its target, removed again unless kept (only
// while empty, so nothing else that landed there meanwhile goes with them).
class MadeFolders {
public:
    explicit MadeFolders(const std::filesystem::path& folder)
    {
        for (std::filesystem::path p = std::filesystem::absolute(folder); !std::filesystem::exists(p);
             p = p.parent_path())
            made_.push_back(p);
        std::filesystem::create_directories(folder);
    }
    ~MadeFolders()
    {
        if (kept_)
            return;
        std::error_code ignored;
        for (const auto& p : made_)
            std::filesystem::remove(p, ignored);
    }
    MadeFolders(const MadeFolders&) = delete;
    MadeFolders& operator=(const MadeFolders&) = delete;

    void Keep() { kept_ = true; }

private:
    std::vector<std::filesystem::path> made_;  // deepest first
    bool kept_ = false;
};

// A folder of the run's own inside the target (a rename works only within one file
// system), removed with whatever is left in it.
class Scratch {
public:
    explicit Scratch(const std::filesystem::path& folder)
        : path_(folder / (".torvane-demo-" + std::to_string(::getpid())))
    {
        std::filesystem::remove_all(path_);
        std::filesystem::create_directory(path_);
    }
    ~Scratch()
    {
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
    }
    Scratch(const Scratch&) = delete;
    Scratch& operator=(const Scratch&) = delete;

    const std::filesystem::path& Path() const { return path_; }

private:
    std::filesystem::path path_;
};

// Renames every file below from to the same place below to, over an older one.
void MoveInto(const std::filesystem::path& from, const std::filesystem::path& to)
{
    // Listed first: a folder's entries renamed away while it is read may be skipped.
    std::vector<std::filesystem::directory_entry> entries;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(from))
        entries.push_back(entry);
    for (const auto& entry : entries) {
        const std::filesystem::path target = to / std::filesystem::relative(entry.path(), from);
        if (entry.is_directory())
            std::filesystem::create_directories(target);
        else
            std::filesystem::rename(entry.path(), target);
    }
}

}  // namespace

void GenerateProgramFolder(const std::filesystem::path& folder, std::uint64_t seed, const Profile& profile)
{
    const Random random(seed);
    const Geography geo = BuildGeography(random.Fork(100));
    const StationRegister reg = BuildStationRegister(random.Fork(200), profile, geo);
    const std::vector<MonthRow> rows = GenerateRainfall(random.Fork(300), profile, reg);

    MadeFolders made(folder);
    const Scratch scratch(folder);
    WriteDatabase(scratch.Path() / DatabaseFile, [&](plat::TADOConnection& db) { FillRainfallDatabase(db, reg, rows); });
    WriteDatabase(scratch.Path() / TemplateFile, [](plat::TADOConnection& db) { FillExportTemplate(db); });
    WriteMapLayers(scratch.Path() / MapFolder, geo, reg);
    WritePictures(scratch.Path(), geo);
    MoveInto(scratch.Path(), folder);
    made.Keep();
}

}  // namespace demo
