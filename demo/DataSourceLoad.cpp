#include "demo/DataSourceLoad.h"

#include "demo/Geography.h"
#include "demo/ProgramDatabase.h"
#include "demo/RainfallModel.h"
#include "demo/StationRegister.h"
#include "platform/data/connection/ADOConnection.h"

namespace demo {

void LoadIntoDataSource(const std::string& dataSource, std::uint64_t seed, const Profile& profile)
{
    const Random random(seed);
    const Geography geo = BuildGeography(random.Fork(100));
    const StationRegister reg = BuildStationRegister(random.Fork(200), profile, geo);
    const std::vector<MonthRow> rows = GenerateRainfall(random.Fork(300), profile, reg);

    plat::TADOConnection db(nullptr);
    const std::string name = dataSource.find(';') == std::string::npos ? dataSource : "\"" + dataSource + "\"";
    db.SetConnectionString("Provider=MSDASQL;Data Source=" + name);
    db.Open();
    try {
        FillRainfallDatabase(db, reg, rows);
    } catch (...) {
        if (db.InTransaction())
            db.RollbackTrans();
        throw;
    }
}

}  // namespace demo
