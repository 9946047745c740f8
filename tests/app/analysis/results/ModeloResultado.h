#pragma once
// What the results window keeps, told as the analyst is told it, without the
// window's code: the marks of each row of Resultado, the working table ChuvasTemp
// the saves write into, the months the daily-value editor reconciled, and the rows
// a write-back must leave in Chuvas. The random use of the window checks itself
// against this after every action.
//
// The rules, in the analyst's words:
// - A row posted with a second correction other than its observed value (empty as
//   0) is marked "*" unless it is marked "*" or "d"; a row without such a mark
//   cannot be kept.
// - Saving starts from the station's months as the base holds them (a month the
//   daily-value editor reconciled keeps what was confirmed there, a month an earlier
//   save appended is gone) and writes each kept row's value and status (2 for "*",
//   3 for "d") into its month, or into the twelve months of its year in an annual
//   analysis, appending a month the base lacks.
// - A write-back writes every month of the period the base holds, as it holds it,
//   except the months the last save kept, which go as saved: the monthly total the
//   kept value, the days only when they were reconciled and still add up to it.
#include <array>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace app::test::modelo {

constexpr int Dias = 31;
using Decimos = std::optional<std::int64_t>;  // a value in tenths; none when empty

std::int64_t EmDecimos(double v);

struct LinhaMes {  // a month of the station as Chuvas or ChuvasTemp holds it
    std::optional<double> total;
    int status = -1;
    std::optional<double> anual;
    int statusAnual = -1;
    std::array<Decimos, Dias> dias{};
    Decimos maxima;
};

struct Linha {  // a row of Resultado
    std::string data;  // ISO
    std::optional<double> observd;
    std::string a1, a2;
    bool gravar = false;
    std::optional<double> ocorr2;
};

struct MesTemp {  // the station's month in ChuvasTemp
    bool temBase = false;  // the base has the month at the analysed level
    LinhaMes base;
    bool existe = false;
    LinhaMes temp;
    bool compat = false;     // reconciled in the daily-value editor
    bool corrigido = false;  // the last save wrote a kept correction into it
};

bool Corrigida(const std::string& a2);
bool Mantida(const Linha& l);
int Estado(const std::string& a2);

struct Modelo {
    bool anual = false;
    std::vector<Linha> linhas;
    std::map<std::string, MesTemp> meses;  // by ISO date
    bool salvas = false;   // a save was confirmed since the calculation
    bool escrito = false;  // the station has consisted rows of the period
    bool guardaAnual = false;  // the station keeps annual totals in the base

    // The months a row of Resultado stands for.
    std::vector<std::string> MesesDa(const Linha& l) const;
    // The post of a row, with its rules.
    static void Posta(Linha& l);
    void Salva();
    // The rows of Resultado given back to what the last save wrote: a write-back that
    // went on with the corrections saved before, the changes since given up.
    void VoltaAsSalvas();
    // The marks or values of Resultado differ from what the last save wrote.
    bool Diferem() const;
    // What the write-back writes for a month; nothing when it writes no row.
    std::optional<LinhaMes> Escrita(const std::string& data) const;
    // The first and last month a write-back may write.
    std::string Inicio() const;
    std::string Fim() const;
};

}  // namespace app::test::modelo
