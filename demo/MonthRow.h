#pragma once
// One row of the rainfall table: a station's month at one consistency level.
// Amounts are held in tenths of a millimetre, so that the days add up to the
// month's total exactly; -1 stands for an empty value.
#include <array>

namespace demo {

inline constexpr int Empty = -1;
inline constexpr int StatusReal = 1;      // measured
inline constexpr int StatusInferido = 2;  // estimated during the consistency analysis

struct MonthRow {
    int registroId = 0;
    int estacao = 0;
    int nivel = 1;
    int year = 0;
    int month = 0;
    int total = Empty;
    int totalStatus = Empty;
    int maxima = Empty;
    int maximaStatus = Empty;
    int diaMaxima = Empty;
    int numDiasDeChuva = Empty;
    int numDiasDeChuvaStatus = Empty;
    int totalAnual = Empty;
    int totalAnualStatus = Empty;
    std::array<int, 31> chuva{};
    std::array<int, 31> chuvaStatus{};
    bool importado = false;
    bool temporario = false;
    bool removido = false;
    bool importadoRepetido = false;

    bool Valid() const { return !importado && !temporario && !removido && !importadoRepetido; }
};

}  // namespace demo
