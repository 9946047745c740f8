#include "tests/sweep/CasoVarredura.h"

#include <algorithm>
#include <cstdio>
#include <random>
#include <sstream>

#include "tests/sweep/ConsultaSqlite.h"

namespace varredura {

namespace {

std::string Iso(int ano, int mes)
{
    char texto[16];
    std::snprintf(texto, sizeof texto, "%04d-%02d-01", ano, mes);
    return texto;
}

const char* NomeDoPeriodo(TipoPeriodo p)
{
    switch (p) {
    case TipoPeriodo::UmAno: return "one calendar year";
    case TipoPeriodo::MeioDoAno: return "mid-year to mid-year";
    case TipoPeriodo::AnosIncompletos: return "no raw year whole";
    case TipoPeriodo::SemDados: return "without data";
    }
    return "?";
}

}  // namespace

std::vector<EstacaoDaBase> LeEstacoes(const std::filesystem::path& banco)
{
    std::vector<EstacaoDaBase> estacoes;
    for (const auto& l : Consulta(banco, "SELECT E.Codigo, E.Latitude, E.Longitude FROM Estacao E WHERE E.Codigo IN "
                                         "(SELECT EstacaoCodigo FROM Chuvas) ORDER BY E.Codigo")) {
        EstacaoDaBase e;
        e.codigo = std::stoi(*l[0]);
        e.temPosicao = l[1].has_value() && l[2].has_value();
        if (e.temPosicao) {
            e.latitude = std::stod(*l[1]);
            e.longitude = std::stod(*l[2]);
        }
        const std::string meses = "SELECT NivelConsistencia, CAST(substr(Data, 1, 4) AS INTEGER), "
                                  "count(DISTINCT substr(Data, 6, 2)) FROM Chuvas WHERE EstacaoCodigo = " +
                                  std::to_string(e.codigo) +
                                  " AND Importado = 0 AND Temporario = 0 AND Removido = 0 AND ImportadoRepetido = 0 "
                                  "AND Total IS NOT NULL GROUP BY 1, 2";
        for (const auto& a : Consulta(banco, meses)) {
            const int nivel = std::stoi(*a[0]);
            const int ano = std::stoi(*a[1]);
            e.anos[nivel].insert(ano);
            if (std::stoi(*a[2]) == 12)
                e.anosCompletos[nivel].insert(ano);
        }
        estacoes.push_back(e);
    }
    return estacoes;
}

std::string Caso::Inicio() const { return Iso(anoInicial, mesInicial); }
std::string Caso::Fim() const { return Iso(anoFinal, mesFinal); }

std::string Caso::Descreve() const
{
    static const char* const tipos[] = {"monthly (long-period means)", "monthly (monthly means)", "annual"};
    std::ostringstream s;
    char periodo[32];
    std::snprintf(periodo, sizeof periodo, "%02d/%04d-%02d/%04d", mesInicial, anoInicial, mesFinal, anoFinal);
    s << "station " << estacao << ", " << tipos[tipo] << ", level " << nivel << ", period " << periodo << " ("
      << NomeDoPeriodo(this->periodo) << "), seed " << semente;
    return s.str();
}

Caso SorteiaCaso(std::uint32_t semente, const std::vector<EstacaoDaBase>& estacoes)
{
    Caso c;
    c.semente = semente;
    const std::size_t n = estacoes.size();
    const EstacaoDaBase& e = estacoes[semente % n];
    c.estacao = e.codigo;
    c.tipo = static_cast<int>(semente / n % 3);
    std::mt19937 g(semente);
    const auto entre = [&g](int de, int ate) { return std::uniform_int_distribution<int>(de, ate)(g); };
    // A station with consisted rows is analysed at that level now and then.
    const auto consistidos = e.anos.find(2);
    c.nivel = consistidos != e.anos.end() && !consistidos->second.empty() && entre(0, 2) == 0 ? 2 : 1;
    const std::set<int>& anos = e.anos.at(c.nivel);
    const int primeiro = *anos.begin();
    const int ultimo = *anos.rbegin();
    // The types on monthly means and annual totals need ten years or more: their
    // short periods are drawn less often (the set-up window refuses them).
    const int longo = c.tipo == 0 ? 1 : 4;
    std::discrete_distribution<int> tipo({1.0, 1.0 * longo, 1.0, 0.6});
    c.periodo = static_cast<TipoPeriodo>(tipo(g));
    switch (c.periodo) {
    case TipoPeriodo::UmAno:
        c.anoInicial = c.anoFinal = entre(primeiro, ultimo);
        c.mesInicial = 1;
        c.mesFinal = 12;
        break;
    case TipoPeriodo::MeioDoAno: {
        // The long types over the raw years: a consisted stretch is shorter than ten years.
        const int minimo = c.tipo == 0 ? 0 : 11;
        const std::set<int>& brutos = c.tipo == 0 ? anos : e.anos.at(1);
        const int de = std::min(primeiro, *brutos.begin());
        const int ate = std::max(ultimo, *brutos.rbegin());
        const int anosDoPeriodo = entre(std::min(minimo, ate - de), c.tipo == 0 ? ultimo - primeiro : ate - de);
        c.anoInicial = c.tipo == 0 ? entre(primeiro, ultimo - anosDoPeriodo) : entre(de, ate - anosDoPeriodo);
        c.anoFinal = c.anoInicial + anosDoPeriodo;
        c.mesInicial = entre(2, anosDoPeriodo == 0 ? 6 : 12);
        c.mesFinal = entre(anosDoPeriodo == 0 ? 7 : 1, 11);
        break;
    }
    case TipoPeriodo::AnosIncompletos: {
        std::vector<int> incompletos;
        for (int a = primeiro; a <= ultimo; ++a)
            if (e.anosCompletos.count(c.nivel) == 0 || e.anosCompletos.at(c.nivel).count(a) == 0)
                incompletos.push_back(a);
        if (incompletos.empty()) {
            // Every year whole: a stretch inside one year holds none whole.
            c.anoInicial = c.anoFinal = entre(primeiro, ultimo);
            c.mesInicial = entre(1, 4);
            c.mesFinal = entre(8, 11);
            break;
        }
        c.anoInicial = incompletos[static_cast<std::size_t>(entre(0, static_cast<int>(incompletos.size()) - 1))];
        c.anoFinal = c.anoInicial;
        while (std::find(incompletos.begin(), incompletos.end(), c.anoFinal + 1) != incompletos.end() && entre(0, 1))
            ++c.anoFinal;
        c.mesInicial = 1;
        c.mesFinal = 12;
        break;
    }
    case TipoPeriodo::SemDados:
        // Years well before the station's first rows (the other stations' start with them).
        c.anoInicial = primeiro - 25 + entre(0, 5);
        c.anoFinal = c.anoInicial + (c.tipo == 0 ? entre(0, 12) : entre(10, 12));
        c.mesInicial = entre(1, 12);
        c.mesFinal = entre(1, 12);
        if (c.anoInicial == c.anoFinal && c.mesFinal < c.mesInicial)
            std::swap(c.mesInicial, c.mesFinal);
        break;
    }
    return c;
}

std::string Repeticao(std::uint32_t semente)
{
    return "replay: TORVANE_RANDOM_BASE=" + std::to_string(semente) +
           " TORVANE_RANDOM_COUNT=1 build/bin/test_sweep --gtest_filter='Partes/Varredura.*/Parte" +
           std::to_string(ParteDe(semente)) + "'";
}

}  // namespace varredura
