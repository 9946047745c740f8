#pragma once
// Fills the demo database "Vazel.mdb" and the export template "Dados.mdb" through
// the program's own database layer, in Access SQL with its literal helpers.
#include <vector>

#include "demo/MonthRow.h"
#include "demo/StationRegister.h"
#include "platform/data/connection/ADOConnection.h"

namespace demo {

// Creates the four tables and inserts every row inside one transaction.
void FillRainfallDatabase(plat::TADOConnection& db, const StationRegister& reg, const std::vector<MonthRow>& rows);

// The template holds an empty Chuvas of the same columns.
void FillExportTemplate(plat::TADOConnection& db);

}  // namespace demo
