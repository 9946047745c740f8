#include "TestDatabase.h"

#include <fstream>
#include <random>

namespace testdb {

TTempFolder::TTempFolder()
{
    std::random_device random;
    path_ = std::filesystem::temp_directory_path() / ("torvane-data-" + std::to_string(random()) + std::to_string(random()));
    std::filesystem::create_directories(path_);
}

TTempFolder::~TTempFolder()
{
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
}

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
