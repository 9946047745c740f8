// The map's filter and search expressions, parsed, bound to a small station table and
// matched against each of its records.
#include <shapefil.h>

#include "fuzz/FuzzTarget.h"
#include "platform/map/DbfTable.h"
#include "platform/map/FilterExpression.h"

namespace {

const plat::DbfTable* table = nullptr;

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    const std::string path = fuzz::ScratchFolder() + "/estacoes.dbf";
    DBFHandle dbf = DBFCreate(path.c_str());
    DBFAddField(dbf, "CODIGO", FTInteger, 8, 0);
    DBFAddField(dbf, "NOME", FTString, 30, 0);
    DBFAddField(dbf, "ALTITUDE", FTDouble, 10, 2);
    const struct {
        int codigo;
        const char* nome;
        double altitude;
    } rows[] = {{101, "Itajubá", 850.25}, {102, "Leste", 12.5}, {103, "", 0}};
    for (int r = 0; r < 3; ++r) {
        DBFWriteIntegerAttribute(dbf, r, 0, rows[r].codigo);
        DBFWriteStringAttribute(dbf, r, 1, rows[r].nome);
        if (r < 2)
            DBFWriteDoubleAttribute(dbf, r, 2, rows[r].altitude);
        else
            DBFWriteNULLAttribute(dbf, r, 2);
    }
    DBFClose(dbf);
    static const plat::DbfTable loaded = plat::DbfTable::Load(path);
    table = &loaded;
    return 0;
}

void fuzz::FuzzOne(std::string_view input)
{
    const plat::FilterExpression bound = plat::FilterExpression::Parse(std::string(input)).Bind(*table);
    for (int r = 0; r < table->RecordCount(); ++r)
        (void)bound.Matches(*table, r);
}
