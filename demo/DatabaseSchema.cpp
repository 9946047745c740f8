#include "demo/DatabaseSchema.h"

namespace demo {

namespace {

std::string TypeName(const Column& column)
{
    switch (column.type) {
    case ColumnType::Counter: return "Counter PRIMARY KEY";
    case ColumnType::Long: return "Long";
    case ColumnType::Integer: return "Integer";
    case ColumnType::Byte: return "Byte";
    case ColumnType::Double: return "Double";
    case ColumnType::Text: return "Text(" + std::to_string(column.size) + ")";
    case ColumnType::Date: return "Date";
    case ColumnType::YesNo: return "YesNo";
    }
    return {};
}

std::string SqliteTypeName(const Column& column)
{
    switch (column.type) {
    case ColumnType::Counter: return "INTEGER PRIMARY KEY";
    case ColumnType::Long:
    case ColumnType::Integer:
    case ColumnType::Byte:
    case ColumnType::YesNo: return "INTEGER";
    case ColumnType::Double: return "REAL";
    case ColumnType::Text: return "TEXT";
    case ColumnType::Date: return "DATE";
    }
    return {};
}

std::string CreateTable(const TableSchema& table, std::string (*typeName)(const Column&))
{
    std::string sql = "CREATE TABLE " + table.name + " (";
    for (std::size_t k = 0; k < table.columns.size(); ++k)
        sql += (k ? ", " : "") + table.columns[k].name + " " + typeName(table.columns[k]);
    return sql + ")";
}

std::string Padded(int day)
{
    return day < 10 ? "0" + std::to_string(day) : std::to_string(day);
}

}  // namespace

TableSchema EstacaoTable()
{
    return {"Estacao",
            {{"RegistroID", ColumnType::Counter},
             {"Importado", ColumnType::YesNo},
             {"BaciaCodigo", ColumnType::Byte},
             {"SubBaciaCodigo", ColumnType::Byte},
             {"RioCodigo", ColumnType::Long},
             {"EstadoCodigo", ColumnType::Byte},
             {"MunicipioCodigo", ColumnType::Long},
             {"ResponsavelCodigo", ColumnType::Long},
             {"OperadoraCodigo", ColumnType::Long},
             {"Codigo", ColumnType::Long},
             {"Nome", ColumnType::Text, 50},
             {"CodigoAdicional", ColumnType::Text, 20},
             {"ResponsavelUnidade", ColumnType::Text, 10},
             {"ResponsavelJurisdicao", ColumnType::Text, 10},
             {"OperadoraUnidade", ColumnType::Text, 10},
             {"OperadoraSubUnidade", ColumnType::Text, 10},
             {"TipoEstacao", ColumnType::Byte},
             {"Latitude", ColumnType::Double},
             {"Longitude", ColumnType::Double},
             {"Altitude", ColumnType::Double},
             {"AreaDrenagem", ColumnType::Double},
             {"UltimaAtualizacao", ColumnType::Date}}};
}

TableSchema EntidadeTable()
{
    return {"Entidade",
            {{"RegistroID", ColumnType::Counter},
             {"Codigo", ColumnType::Long},
             {"Sigla", ColumnType::Text, 20},
             {"Nome", ColumnType::Text, 100}}};
}

TableSchema MunicipioTable()
{
    return {"Municipio",
            {{"RegistroID", ColumnType::Counter},
             {"Codigo", ColumnType::Long},
             {"Nome", ColumnType::Text, 40},
             {"EstadoCodigo", ColumnType::Byte}}};
}

TableSchema ChuvasTable()
{
    TableSchema t{"Chuvas",
                  {{"RegistroID", ColumnType::Counter},
                   {"Importado", ColumnType::YesNo},
                   {"Temporario", ColumnType::YesNo},
                   {"Removido", ColumnType::YesNo},
                   {"ImportadoRepetido", ColumnType::YesNo},
                   {"EstacaoCodigo", ColumnType::Long},
                   {"NivelConsistencia", ColumnType::Byte},
                   {"Data", ColumnType::Date},
                   {"TipoMedicaoChuvas", ColumnType::Byte},
                   {"Maxima", ColumnType::Double},
                   {"Total", ColumnType::Double},
                   {"DiaMaxima", ColumnType::Byte},
                   {"NumDiasDeChuva", ColumnType::Byte},
                   {"MaximaStatus", ColumnType::Byte},
                   {"TotalStatus", ColumnType::Byte},
                   {"NumDiasDeChuvaStatus", ColumnType::Byte},
                   {"TotalAnual", ColumnType::Double},
                   {"TotalAnualStatus", ColumnType::Byte}}};
    for (int d = 1; d <= 31; ++d)
        t.columns.push_back({"Chuva" + Padded(d), ColumnType::Double});
    for (int d = 1; d <= 31; ++d)
        t.columns.push_back({"Chuva" + Padded(d) + "Status", ColumnType::Byte});
    t.columns.push_back({"DataIns", ColumnType::Date});
    t.columns.push_back({"DataAlt", ColumnType::Date});
    t.columns.push_back({"RespAlt", ColumnType::Text, 30});
    return t;
}

std::string AccessCreateTable(const TableSchema& table)
{
    return CreateTable(table, TypeName);
}

std::string SqliteCreateTable(const TableSchema& table)
{
    return CreateTable(table, SqliteTypeName);
}

std::string InsertPrefix(const TableSchema& table)
{
    std::string sql = "INSERT INTO " + table.name + " (";
    for (std::size_t k = 0; k < table.columns.size(); ++k)
        sql += (k ? ", " : "") + table.columns[k].name;
    return sql + ") VALUES (";
}

}  // namespace demo
