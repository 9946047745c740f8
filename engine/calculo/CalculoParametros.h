#pragma once
// What the set-up window hands the calculation: the analyst's choices as the set-up
// window holds them (codes as "0"-prefixed texts, parameters as the texts of its edits).
#include <optional>
#include <string>
#include <vector>

#include "engine/calculo/TipoCalculo.h"
#include "platform/rtl/text/DateTime.h"

namespace engine {

struct ParametrosCorrecoes {
    std::string Codigo;                      // station under analysis, "0" + digits
    std::string G1 = "1,3";
    std::string G2 = "1,2";
    std::string G5 = "0,5";
    plat::TDateTime DataInicial;             // first day of the first month
    plat::TDateTime DataFinal;               // first day of the last month
    int Tipo = tcMensalLongoPeriodo;
    bool UsaG5 = true;
    std::vector<std::string> Apoios;         // support codes, "0" + digits
    std::vector<std::string> Participantes;  // "True"/"False", parallel to Apoios
    std::string LimPerCent = "10";
    std::string LimValue = "10";
};

struct ParametrosCorrelacoes {
    std::string Codigo;
    int Tipo = tcMensalLongoPeriodo;
    plat::TDateTime DataInicial;
    plat::TDateTime DataFinal;
    // The station's position in decimal degrees; none when the register has none,
    // and then no candidate's distance is measured.
    std::optional<double> Latitude;
    std::optional<double> Longitude;
    std::vector<std::string> Candidatas;
};

}  // namespace engine
