#include "TestDatabase.h"

#include <fstream>

namespace testdb {

std::string TTestDatabase::ConnectionStringFor(const std::string& fileName)
{
    return "Provider=Microsoft.Jet.OLEDB.4.0;Data Source=" + fileName + ";Persist Security Info=False";
}

TTestDatabase::TTestDatabase() : TTestDatabase(std::string()) {}

TTestDatabase::TTestDatabase(const std::string& connectionString)
{
    if (connectionString.empty())
        std::ofstream(FileName()).close();  // an empty file is an empty SQLite database
    connection_ = std::make_unique<plat::TADOConnection>(nullptr);
    connection_->SetConnectionString(connectionString.empty() ? ConnectionStringFor(FileName()) : connectionString);
    connection_->Open();
}

void TTestDatabase::Run(const std::vector<std::string>& statements)
{
    for (const auto& statement : statements)
        connection_->Execute(statement);
}

}  // namespace testdb
