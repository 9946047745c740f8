// The analyst's whole job, once for each way of reaching the database: an Access
// file, an ODBC data source, and a data source whose rows are copied into the local
// base beside the program, which then holds the working tables and the write-back.
#include "tests/endtoend/Estrada.h"

namespace endtoend {
namespace {

using EndToEnd = EstradaTest;

TEST_F(EndToEnd, Sqlite) { Percorre(TVariante::Arquivo); }

TEST_F(EndToEnd, Odbc) { Percorre(TVariante::Odbc); }

TEST_F(EndToEnd, LocalBase) { Percorre(TVariante::BaseLocal); }

}  // namespace
}  // namespace endtoend
