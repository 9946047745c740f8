#include "demo/StationRegister.h"

#include <algorithm>
#include <cmath>
#include <map>

namespace demo {

namespace {

// The responsible entities the map's filter knows, and one it files under "OUTROS".
const std::vector<Entity> Entities = {
    {1, "OVR", "Operadora Vazel Regional"},
    {2, "DNOS", "Departamento Nacional de Obras de Saneamento"},
    {4, "CODEVASF", "Companhia de Desenvolvimento dos Vales do São Francisco e do Parnaíba"},
    {5, "INMET", "Instituto Nacional de Meteorologia"},
    {10, "DAEE-SP", "Departamento de Águas e Energia Elétrica de São Paulo"},
    {11, "SUDENE", "Superintendência do Desenvolvimento do Nordeste"},
    {52, "SUDERHSA", "Superintendência de Desenvolvimento de Recursos Hídricos e Saneamento Ambiental"},
    {58, "DNOCS", "Departamento Nacional de Obras Contra as Secas"},
    {63, "CEMIG", "Companhia Energética de Minas Gerais"},
};

// Which entity answers for the n-th gauge: OVR often, so the map's default filter
// shows stations in both sub-basins, and every other entity at least once.
constexpr int ResponsibleCycle[] = {1, 5, 1, 2, 63, 4, 1, 10, 11, 1, 52, 58, 5, 1, 63, 2};

const char* const MunicipalityNames[] = {
    "Uberlândia", "Araguari", "Monte Alegre de Minas", "Tupaciguara", "Prata", "Canápolis",
    "Ituiutaba", "Centralina", "Araporã", "Santa Vitória", "Gurinhatã", "Capinópolis",
    "Indianópolis", "Nova Ponte", "Romaria", "Estrela do Sul", "Cascalho Rico", "Grupiara",
};

const char* const GaugeNames[] = {
    "Fazenda São José", "Ponte Alta", "Ribeirão das Pedras", "Córrego Fundo", "Usina Paraíso",
    "Santa Rosa", "Porto Velho do Paranaíba", "Fazenda Boa Esperança", "Chapadão do Céu",
    "Cachoeira Dourada", "Vila Conceição", "São João da Serra", "Capão Bonito", "Barra do Tijuco",
    "Fazenda Três Irmãos", "Água Limpa", "Ribeirão Preto do Sul", "Lagoa Formosa", "Serra do Salitre",
    "Fazenda Jataí", "Ponte do Araguari", "Cruzeiro da Fortaleza", "Pântano", "São Sebastião do Rio Verde",
    "Fazenda Ipê", "Alto Paraíso", "Buriti Alegre", "Campo Florido", "Nossa Senhora da Abadia",
    "Vereda Grande", "Olhos d'Água", "Bom Jardim", "Tijuco Preto", "Estância Paraúna",
};

constexpr GeoPoint ClusterCentre{-49.0, -20.4};
constexpr int EstadoMinasGerais = 31;

double Terrain(GeoPoint p)
{
    return 620.0 + 180.0 * std::sin(p.lon * 2.1) * std::cos(p.lat * 1.7) + 90.0 * std::sin((p.lon + p.lat) * 3.3);
}

double Round4(double v)
{
    return std::round(v * 10000.0) / 10000.0;
}

// A code after the national numbering: degrees of latitude and longitude of the
// one-degree square, then the station's number in it.
int CodeFor(GeoPoint p, std::map<int, int>& used)
{
    const int square = static_cast<int>(std::floor(-p.lat)) * 100 + static_cast<int>(std::floor(-p.lon));
    return square * 100 + ++used[square];
}

std::vector<GeoPoint> PlaceGauges(Random& random, const Geography& geo, int count)
{
    std::vector<GeoPoint> points;
    while (static_cast<int>(points.size()) < count) {
        const double radius = 1.15 * std::sqrt(random.Uniform());
        const double angle = random.Uniform(0.0, 6.283185307179586);
        GeoPoint p{Round4(ClusterCentre.lon + radius * std::cos(angle) * 1.2),
                   Round4(ClusterCentre.lat + radius * std::sin(angle) * 0.8)};
        const int sub = geo.SubBasinAt(p);
        if (sub != ClusterSubBasin && sub != NeighbourSubBasin)
            continue;
        const bool crowded = std::any_of(points.begin(), points.end(), [&](GeoPoint q) { return DistanceKm(p, q) < 12.0; });
        if (!crowded)
            points.push_back(p);
    }
    return points;
}

int NearestMunicipality(const std::vector<Municipality>& list, GeoPoint p)
{
    const auto nearest = std::min_element(list.begin(), list.end(), [&](const Municipality& a, const Municipality& b) {
        return DistanceKm(a.seat, p) < DistanceKm(b.seat, p);
    });
    return nearest->codigo;
}

}  // namespace

std::vector<const Station*> StationRegister::Gauges() const
{
    std::vector<const Station*> gauges;
    for (const auto& station : stations)
        if (station.tipoEstacao == TipoPluviometrica)
            gauges.push_back(&station);
    return gauges;
}

StationRegister BuildStationRegister(const Random& random, const Profile& profile, const Geography& geo)
{
    StationRegister reg;
    reg.entities = Entities;

    Random r = random.Fork(10);
    int municipalityCode = 3170000;
    for (const char* name : MunicipalityNames) {
        municipalityCode += 1 + r.Below(90);
        reg.municipalities.push_back({municipalityCode, name, EstadoMinasGerais,
                                      {ClusterCentre.lon + r.Uniform(-1.5, 1.5), ClusterCentre.lat + r.Uniform(-1.0, 1.0)}});
    }

    std::map<int, int> used;
    // The last gauge stands in the register without coordinates; the rainfall
    // model still needs a place for it, which the map never shows.
    const std::vector<GeoPoint> points = PlaceGauges(r, geo, profile.gaugeCount);
    for (int n = 0; n < profile.gaugeCount; ++n) {
        Station s;
        const GeoPoint p = points[n];
        s.modelPosition = p;
        if (n + 1 < profile.gaugeCount)
            s.position = p;
        s.codigo = CodeFor(p, used);
        s.nome = GaugeNames[n % std::size(GaugeNames)];
        s.subBacia = geo.SubBasinAt(p);
        s.bacia = s.subBacia / 10;
        s.estado = EstadoMinasGerais;
        s.municipio = NearestMunicipality(reg.municipalities, p);
        s.responsavel = ResponsibleCycle[n % std::size(ResponsibleCycle)];
        s.operadora = n % 5 == 3 ? 1 : s.responsavel;
        s.responsavelUnidade = "UR" + std::to_string(1 + n % 3);
        s.responsavelJurisdicao = "MG";
        s.operadoraUnidade = "UO" + std::to_string(1 + n % 2);
        s.operadoraSubUnidade = "";
        s.codigoAdicional = "P" + std::to_string(s.codigo % 1000);
        s.altitude = std::round(Terrain(p) + r.Uniform(-40.0, 40.0));
        s.ultimaAtualizacao = {2003 + r.Below(3), 1 + r.Below(12), 1 + r.Below(28)};
        reg.stations.push_back(s);
    }
    // The map's filter starts with OVR alone: each of the two sub-basins lists one.
    for (const int sub : {ClusterSubBasin, NeighbourSubBasin}) {
        const auto inSub = [sub](const Station& s) { return s.subBacia == sub; };
        const auto ovr = [sub](const Station& s) { return s.subBacia == sub && s.responsavel == 1; };
        if (std::none_of(reg.stations.begin(), reg.stations.end(), ovr)) {
            const auto first = std::find_if(reg.stations.begin(), reg.stations.end(), inSub);
            if (first != reg.stations.end())
                first->responsavel = first->operadora = 1;
        }
    }

    // Two river gauges in the same sub-basins: they have no rainfall rows and no
    // station list may show them.
    const GeoPoint fluvio[] = {{ClusterCentre.lon - 0.35, ClusterCentre.lat + 0.1}, {ClusterCentre.lon + 0.4, ClusterCentre.lat - 0.15}};
    int fluvioCode = 60772000;
    for (const GeoPoint p : fluvio) {
        Station s;
        s.tipoEstacao = TipoFluviometrica;
        s.codigo = fluvioCode;
        fluvioCode += 1500;
        s.nome = s.codigo == 60772000 ? "Ponte do Rio Paranaíba" : "Fazenda Cachoeirão";
        s.position = p;
        s.modelPosition = p;
        s.subBacia = geo.SubBasinAt(p);
        s.bacia = s.subBacia / 10;
        s.rio = 60100000;
        s.estado = EstadoMinasGerais;
        s.municipio = NearestMunicipality(reg.municipalities, p);
        s.responsavel = 1;
        s.operadora = 1;
        s.altitude = std::round(Terrain(p) - 60.0);
        s.areaDrenagem = std::round(r.Uniform(8000.0, 30000.0));
        s.ultimaAtualizacao = {2004, 6, 30};
        reg.stations.push_back(s);
    }

    std::sort(reg.stations.begin(), reg.stations.end(), [](const Station& a, const Station& b) { return a.codigo < b.codigo; });
    int id = 0;
    for (auto& s : reg.stations)
        s.registroId = ++id;
    return reg;
}

}  // namespace demo
