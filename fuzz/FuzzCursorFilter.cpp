// A dataset's filter text as the engine's cursor reads it: translated to SQL and run
// against a table with a column of each kind, Nulls included. The translation binds
// every literal, so whatever the text, the statement either runs or the filter is
// refused, and the records the cursor then reads are as many as it counts.
#include <sqlite3.h>

#include "fuzz/FuzzTarget.h"
#include "platform/data/cursor/SqliteCursor.h"

namespace {

const std::string& Database()
{
    static const std::string file = [] {
        const std::string name = fuzz::ScratchFolder() + "/filtro.db";
        sqlite3* db = nullptr;
        sqlite3_open(name.c_str(), &db);
        sqlite3_exec(db,
                     "CREATE TABLE Chuva (Id INTEGER PRIMARY KEY, Nome TEXT(10), Codigo SMALLINT, Total REAL, "
                     "Preco DECIMAL(10,2), Data DATE, Hora TIME, Ativo BOOLEAN, Marca BINARY(2));"
                     "INSERT INTO Chuva VALUES (1, 'São João', 12, 10.5, 3.25, '1990-03-01', '1899-12-30 10:00:00', 1, x'0102'),"
                     "(2, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL), (3, 'x''y', -4, -1e300, 99999999.99, "
                     "'2000-01-01 12:00:00', 'hora', 0, 'ab');",
                     nullptr, nullptr, nullptr);
        sqlite3_close(db);
        return name;
    }();
    return file;
}

}  // namespace

void fuzz::FuzzOne(std::string_view input)
{
    plat::TCursorSource source;
    source.Table = "Chuva";
    source.Filter = std::string(input);
    source.Filtered = true;
    source.FilterCaseInsensitive = !input.empty() && (input.front() & 1) != 0;
    const auto cursor = plat::OpenSqliteCursor(Database(), source);
    plat::TCursorProps props;
    fuzz::Check(cursor->GetCursorProps(props) == plat::dbiOk, "cursor properties");
    std::vector<std::uint8_t> record(static_cast<std::size_t>(props.RecordBufferSize));
    std::int32_t count = -1;
    fuzz::Check(cursor->GetRecordCount(count) == plat::dbiOk && count >= 0 && count <= 3, "record count");
    int read = 0;
    plat::TDbiResult status = plat::dbiOk;
    while ((status = cursor->ReadNext(record.data(), nullptr)) == plat::dbiOk)
        ++read;
    fuzz::Check(status == plat::dbiErrEof, "the records end at the end");
    fuzz::Check(read == count, "as many records read as counted");
}
