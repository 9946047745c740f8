#pragma once
// The station register of the demo database: the entities, the municipalities and
// the stations, rain gauges clustered in one sub-basin and its neighbour.
#include <optional>
#include <string>
#include <vector>

#include "demo/Geography.h"
#include "demo/Profile.h"
#include "demo/Random.h"

namespace demo {

struct Entity {
    int codigo = 0;
    std::string sigla;
    std::string nome;
};

struct Municipality {
    int codigo = 0;
    std::string nome;
    int estado = 0;
    GeoPoint seat;
};

struct CalendarDate {
    int year = 0;
    int month = 0;
    int day = 0;
};

inline constexpr int TipoPluviometrica = 2;
inline constexpr int TipoFluviometrica = 1;

struct Station {
    int registroId = 0;
    int codigo = 0;
    std::string nome;
    std::string codigoAdicional;
    int tipoEstacao = TipoPluviometrica;
    int bacia = 0;
    int subBacia = 0;
    std::optional<int> rio;
    int estado = 0;
    int municipio = 0;
    int responsavel = 0;
    int operadora = 0;
    std::string responsavelUnidade;
    std::string responsavelJurisdicao;
    std::string operadoraUnidade;
    std::string operadoraSubUnidade;
    std::optional<GeoPoint> position;  // none: the register lacks the coordinates
    double altitude = 0.0;
    std::optional<double> areaDrenagem;
    CalendarDate ultimaAtualizacao;
    // Where the rainfall model places the station; equals position when there is one.
    GeoPoint modelPosition;
};

struct StationRegister {
    std::vector<Entity> entities;
    std::vector<Municipality> municipalities;
    std::vector<Station> stations;  // ordered by code

    std::vector<const Station*> Gauges() const;  // TipoEstacao 2, by code
};

StationRegister BuildStationRegister(const Random& random, const Profile& profile, const Geography& geo);

}  // namespace demo
