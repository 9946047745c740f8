#pragma once
// Where the generator's SQL goes: a database it fills with statements written in
// the program's own SQL, with literals made by the target's own helpers.
#include <string>

#include "demo/DatabaseSchema.h"
#include "demo/StationRegister.h"

namespace demo {

class SqlTarget {
public:
    virtual ~SqlTarget() = default;
    virtual std::string CreateTable(const TableSchema& table) const = 0;
    virtual void Execute(const std::string& sql) = 0;
    virtual void BeginTransaction() = 0;
    virtual void Commit() = 0;
    virtual std::string TextLiteral(const std::string& text) const = 0;
    virtual std::string DateLiteral(CalendarDate date) const = 0;
};

}  // namespace demo
