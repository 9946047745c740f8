#pragma once
// One case of the analysis sweep: a station of the demo base, a processing type, the
// level analysed and a period, all drawn from one seed, so that the seed alone brings
// the case back. The station and type go round with the seed (consecutive seeds take
// every station with every type); the period is drawn among the kinds where faults
// hide: one calendar year, a start and an end mid-year, years none of which the raw
// series holds whole, and a stretch without data.
#include <cstdint>
#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace varredura {

enum class TipoPeriodo { UmAno, MeioDoAno, AnosIncompletos, SemDados };

// What the draw needs to know of a station, read from the base.
struct EstacaoDaBase {
    int codigo = 0;
    bool temPosicao = false;
    double latitude = 0;
    double longitude = 0;
    // By level: the years with a valid row, and those with all twelve months.
    std::map<int, std::set<int>> anos;
    std::map<int, std::set<int>> anosCompletos;
};

// The stations of the base with rain rows, in code order.
std::vector<EstacaoDaBase> LeEstacoes(const std::filesystem::path& banco);

struct Caso {
    std::uint32_t semente = 0;
    int estacao = 0;
    int tipo = 0;   // 0 long-period means, 1 monthly means, 2 annual
    int nivel = 1;  // the level analysed
    TipoPeriodo periodo = TipoPeriodo::MeioDoAno;
    int mesInicial = 1, anoInicial = 1971, mesFinal = 12, anoFinal = 2000;

    std::string Inicio() const;  // ISO first day of the first month
    std::string Fim() const;     // ISO first day of the last month
    std::string Descreve() const;
};

Caso SorteiaCaso(std::uint32_t semente, const std::vector<EstacaoDaBase>& estacoes);

// The sweep's parts: a seed belongs to the part of its remainder, so a seed replayed
// alone runs in the part that named it.
inline constexpr int Partes = 8;
inline int ParteDe(std::uint32_t semente) { return static_cast<int>(semente % Partes); }
std::string Repeticao(std::uint32_t semente);

}  // namespace varredura
