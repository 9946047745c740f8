#include "demo/ProgramDatabase.h"

#include <charconv>
#include <string>

#include "demo/DatabaseSchema.h"

namespace demo {

namespace {

// The dates the register and the rows were keyed in; fixed, so nothing depends on
// the day the folder is generated.
constexpr CalendarDate MeasuredKeyedIn{2004, 3, 15};
constexpr CalendarDate ConsistedKeyedIn{2005, 8, 22};

const std::string Null = "NULL";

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

std::string StationInsert(const SqlTarget& target, const std::string& prefix, const Station& s)
{
    Values v(prefix);
    v << Integer(s.registroId) << Flag(false) << Integer(s.bacia) << Integer(s.subBacia) << Integer(s.rio.value_or(Empty))
      << Integer(s.estado) << Integer(s.municipio) << Integer(s.responsavel) << Integer(s.operadora) << Integer(s.codigo)
      << target.TextLiteral(s.nome) << target.TextLiteral(s.codigoAdicional) << target.TextLiteral(s.responsavelUnidade)
      << target.TextLiteral(s.responsavelJurisdicao) << target.TextLiteral(s.operadoraUnidade)
      << target.TextLiteral(s.operadoraSubUnidade) << Integer(s.tipoEstacao)
      << (s.position ? Number(s.position->lat) : Null) << (s.position ? Number(s.position->lon) : Null)
      << Number(s.altitude) << (s.areaDrenagem ? Number(*s.areaDrenagem) : Null)
      << target.DateLiteral(s.ultimaAtualizacao);
    return v.Sql();
}

std::string RowInsert(const SqlTarget& target, const std::string& prefix, const MonthRow& r)
{
    constexpr int TipoMedicaoPluviometro = 1;
    Values v(prefix);
    v << Integer(r.registroId) << Flag(r.importado) << Flag(r.temporario) << Flag(r.removido)
      << Flag(r.importadoRepetido) << Integer(r.estacao) << Integer(r.nivel)
      << target.DateLiteral({r.year, r.month, 1}) << Integer(TipoMedicaoPluviometro) << Tenths(r.maxima)
      << Tenths(r.total) << Integer(r.diaMaxima) << Integer(r.numDiasDeChuva) << Integer(r.maximaStatus)
      << Integer(r.totalStatus) << Integer(r.numDiasDeChuvaStatus) << Tenths(r.totalAnual)
      << Integer(r.totalAnualStatus);
    for (const int day : r.chuva)
        v << Tenths(day);
    for (const int status : r.chuvaStatus)
        v << Integer(status);
    const bool consisted = r.nivel == 2;
    v << target.DateLiteral(consisted ? ConsistedKeyedIn : MeasuredKeyedIn) << Null
      << (consisted ? target.TextLiteral("OVR") : Null);
    return v.Sql();
}

}  // namespace

void FillRainfallDatabase(SqlTarget& target, const StationRegister& reg, const std::vector<MonthRow>& rows)
{
    const TableSchema estacao = EstacaoTable();
    const TableSchema entidade = EntidadeTable();
    const TableSchema municipio = MunicipioTable();
    const TableSchema chuvas = ChuvasTable();
    target.BeginTransaction();
    for (const auto* table : {&estacao, &entidade, &municipio, &chuvas})
        target.Execute(target.CreateTable(*table));

    int id = 0;
    for (const auto& e : reg.entities) {
        Values v(InsertPrefix(entidade));
        v << Integer(++id) << Integer(e.codigo) << target.TextLiteral(e.sigla) << target.TextLiteral(e.nome);
        target.Execute(v.Sql());
    }
    id = 0;
    for (const auto& m : reg.municipalities) {
        Values v(InsertPrefix(municipio));
        v << Integer(++id) << Integer(m.codigo) << target.TextLiteral(m.nome) << Integer(m.estado);
        target.Execute(v.Sql());
    }
    const std::string stationPrefix = InsertPrefix(estacao);
    for (const auto& s : reg.stations)
        target.Execute(StationInsert(target, stationPrefix, s));
    const std::string rowPrefix = InsertPrefix(chuvas);
    for (const auto& r : rows)
        target.Execute(RowInsert(target, rowPrefix, r));
    target.Commit();
}

void FillExportTemplate(SqlTarget& target)
{
    target.BeginTransaction();
    target.Execute(target.CreateTable(ChuvasTable()));
    target.Commit();
}

}  // namespace demo
