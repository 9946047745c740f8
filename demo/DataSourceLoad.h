#pragma once
// Loads the demo database's tables into an ODBC data source (a database server), so
// the program can be tried against a server: the same register and rows the demo
// folder's "Vazel.mdb" gets from the same seed and profile.
#include <cstdint>
#include <string>

#include "demo/Profile.h"

namespace demo {

// Creates Estacao, Entidade, Municipio and Chuvas in the data source and fills them in
// one transaction; a failure (tables already there, for one) rolls back and raises.
void LoadIntoDataSource(const std::string& dataSource, std::uint64_t seed, const Profile& profile);

}  // namespace demo
