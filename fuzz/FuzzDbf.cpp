// Map attribute tables (.dbf): read whole, every value shown as the map shows it.
#include "fuzz/FuzzTarget.h"
#include "platform/map/DbfTable.h"

void fuzz::FuzzOne(std::string_view input)
{
    const plat::DbfTable table = plat::DbfTable::Load(WriteScratchFile("camada.dbf", input));
    for (int r = 0; r < table.RecordCount(); ++r)
        for (int f = 0; f < table.FieldCount(); ++f)
            (void)table.Text(r, f);
}
