#include "demo/ProgramDatabase.h"

#include <charconv>
#include <string>

#include "demo/DatabaseSchema.h"
#include "platform/data/sql/SqlDialect.h"
#include "platform/data/sql/SqlLiterals.h"
#include "platform/rtl/text/DateTime.h"

namespace demo {

namespace {

// The dates the register and the rows were keyed in; fixed, so nothing depends on
// the day the folder is generated.
constexpr CalendarDate MeasuredKeyedIn{2004, 3, 15};
constexpr CalendarDate ConsistedKeyedIn{2005, 8, 22};

const std::string Null = "NULL";

std::string Text(const std::string& text)
{
    return plat::SqlQuote(text);
}

std::string Date(CalendarDate date)
{
    return plat::SqlDate(plat::EncodeDate(date.year, date.month, date.day));
}

std::string Number(double value)
{
    char text[32];
    const auto result = std::to_chars(text, text + sizeof text, value);
    return std::string(text, result.ptr);
}

std::string Integer(int value)
{
    return value == Empty ? Null : std::to_string(value);
}

// Tenths of a millimetre as a decimal number with one decimal.
std::string Tenths(int tenths)
{
    if (tenths == Empty)
        return Null;
    return std::to_string(tenths / 10) + "." + std::to_string(tenths % 10);
}

std::string Flag(bool value)
{
    return value ? "1" : "0";
}

class Values {
public:
    explicit Values(const std::string& prefix) : sql_(prefix) {}

    Values& operator<<(const std::string& value)
    {
        sql_ += (first_ ? "" : ", ") + value;
        first_ = false;
        return *this;
    }

    std::string Sql() const { return sql_ + ")"; }

private:
    std::string sql_;
    bool first_ = true;
};

std::string StationInsert(const std::string& prefix, const Station& s)
{
    Values v(prefix);
    v << Integer(s.registroId) << Flag(false) << Integer(s.bacia) << Integer(s.subBacia) << Integer(s.rio.value_or(Empty))
      << Integer(s.estado) << Integer(s.municipio) << Integer(s.responsavel) << Integer(s.operadora) << Integer(s.codigo)
      << Text(s.nome) << Text(s.codigoAdicional) << Text(s.responsavelUnidade)
      << Text(s.responsavelJurisdicao) << Text(s.operadoraUnidade)
      << Text(s.operadoraSubUnidade) << Integer(s.tipoEstacao)
      << (s.position ? Number(s.position->lat) : Null) << (s.position ? Number(s.position->lon) : Null)
      << Number(s.altitude) << (s.areaDrenagem ? Number(*s.areaDrenagem) : Null)
      << Date(s.ultimaAtualizacao);
    return v.Sql();
}

std::string RowInsert(const std::string& prefix, const MonthRow& r)
{
    constexpr int TipoMedicaoPluviometro = 1;
    Values v(prefix);
    v << Integer(r.registroId) << Flag(r.importado) << Flag(r.temporario) << Flag(r.removido)
      << Flag(r.importadoRepetido) << Integer(r.estacao) << Integer(r.nivel)
      << Date({r.year, r.month, 1}) << Integer(TipoMedicaoPluviometro) << Tenths(r.maxima)
      << Tenths(r.total) << Integer(r.diaMaxima) << Integer(r.numDiasDeChuva) << Integer(r.maximaStatus)
      << Integer(r.totalStatus) << Integer(r.numDiasDeChuvaStatus) << Tenths(r.totalAnual)
      << Integer(r.totalAnualStatus);
    for (const int day : r.chuva)
        v << Tenths(day);
    for (const int status : r.chuvaStatus)
        v << Integer(status);
    const bool consisted = r.nivel == 2;
    v << Date(consisted ? ConsistedKeyedIn : MeasuredKeyedIn) << Null
      << (consisted ? Text("OVR") : Null);
    return v.Sql();
}

}  // namespace

void FillRainfallDatabase(plat::TADOConnection& db, const StationRegister& reg, const std::vector<MonthRow>& rows)
{
    const TableSchema estacao = EstacaoTable();
    const TableSchema entidade = EntidadeTable();
    const TableSchema municipio = MunicipioTable();
    const TableSchema chuvas = ChuvasTable();
    db.BeginTrans();
    for (const auto* table : {&estacao, &entidade, &municipio, &chuvas})
        db.Execute(AccessCreateTable(*table));

    int id = 0;
    for (const auto& e : reg.entities) {
        Values v(InsertPrefix(entidade));
        v << Integer(++id) << Integer(e.codigo) << Text(e.sigla) << Text(e.nome);
        db.Execute(v.Sql());
    }
    id = 0;
    for (const auto& m : reg.municipalities) {
        Values v(InsertPrefix(municipio));
        v << Integer(++id) << Integer(m.codigo) << Text(m.nome) << Integer(m.estado);
        db.Execute(v.Sql());
    }
    const std::string stationPrefix = InsertPrefix(estacao);
    for (const auto& s : reg.stations)
        db.Execute(StationInsert(stationPrefix, s));
    const std::string rowPrefix = InsertPrefix(chuvas);
    for (const auto& r : rows)
        db.Execute(RowInsert(rowPrefix, r));
    // A hydrological database is indexed by station and date; every query of the
    // program reads one station's months at a time.
    db.Execute("CREATE INDEX ChuvasEstacaoData ON Chuvas (EstacaoCodigo, NivelConsistencia, Data)");
    db.Execute("CREATE UNIQUE INDEX EstacaoCodigo ON Estacao (Codigo)");
    // The rows carry their own ids; rows added later must be numbered after them.
    for (const auto* table : {&estacao, &entidade, &municipio, &chuvas}) {
        for (const Column& column : table->columns) {
            if (const std::string sql = db.Dialect().CounterCatchUp(table->name, column.name);
                column.type == ColumnType::Counter && !sql.empty())
                db.Execute(sql);
        }
    }
    db.CommitTrans();
}

void FillExportTemplate(plat::TADOConnection& db)
{
    db.BeginTrans();
    db.Execute(AccessCreateTable(ChuvasTable()));
    db.CommitTrans();
}

}  // namespace demo
