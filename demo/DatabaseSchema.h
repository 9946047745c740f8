#pragma once
// The tables of the demo database as a hydrological database of this shape has
// them, and their CREATE TABLE statements in Access SQL.
#include <string>
#include <vector>

namespace demo {

enum class ColumnType { Counter, Long, Integer, Byte, Double, Text, Date, YesNo };

struct Column {
    std::string name;
    ColumnType type;
    int size = 0;  // characters of a Text column
};

struct TableSchema {
    std::string name;
    std::vector<Column> columns;
};

TableSchema EstacaoTable();
TableSchema EntidadeTable();
TableSchema MunicipioTable();
TableSchema ChuvasTable();

// "CREATE TABLE Name (Col Type, ...)" with the Access type names; a Counter column
// is the table's primary key.
std::string AccessCreateTable(const TableSchema& table);

// The same with the declared types of SQLite (INTEGER, REAL, TEXT, DATE), for
// writing a file without the program's database layer.
std::string SqliteCreateTable(const TableSchema& table);

// "INSERT INTO Name (Col, ...) VALUES (" with the table's columns, ready for the
// values and the closing ")".
std::string InsertPrefix(const TableSchema& table);

}  // namespace demo
