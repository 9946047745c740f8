#pragma once
// Fills the demo database "Vazel.mdb" and the export template "Dados.mdb".
#include <vector>

#include "demo/MonthRow.h"
#include "demo/SqlTarget.h"
#include "demo/StationRegister.h"

namespace demo {

// Creates the four tables and inserts every row inside one transaction.
void FillRainfallDatabase(SqlTarget& target, const StationRegister& reg, const std::vector<MonthRow>& rows);

// The template holds an empty Chuvas of the same columns.
void FillExportTemplate(SqlTarget& target);

}  // namespace demo
