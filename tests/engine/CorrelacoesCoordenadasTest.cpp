// The coordinates and distance of a support, written with the decimals they keep: a
// latitude and longitude given to six places come out at four, the distance at one,
// over a distance long enough that the kilometres per degree show in the first decimal.
#include <gtest/gtest.h>

#include <optional>
#include <utility>

#include "engine/calculo/Calculo.h"
#include "tests/engine/BaseTeste.h"

using teste::BaseTeste;
using teste::MonitorTeste;
using teste::Numero;

namespace {

// The supports written by the correlation of station 100 with the candidate 200,
// "Longe", over seven months of 1990; the station is registered, and its position
// given, only when it has one.
engine::Registros ApoiosCalculados(const std::optional<std::pair<double, double>>& posicao)
{
    BaseTeste base;
    base.Serie(100, 1, 1990, 1, {100, 120, 80, 150, 60, 90, 110});
    base.Serie(200, 1, 1990, 1, {110, 118, 95, 160, 62, 99, 112});
    if (posicao)
        base.Estacao(100, "Principal", posicao->first, posicao->second);
    base.Estacao(200, "Longe", -25.123456, -52.06789);

    engine::ParametrosCorrelacoes p;
    p.Codigo = "0100";
    p.DataInicial = plat::EncodeDate(1990, 1, 1);
    p.DataFinal = plat::EncodeDate(1990, 7, 1);
    if (posicao) {
        p.Latitude = posicao->first;
        p.Longitude = posicao->second;
    }
    p.Candidatas = {"0200"};
    MonitorTeste monitor;
    engine::Calculo calculo(base.Conexao(), 1, monitor);
    calculo.CalcularCorrelacoes(p);
    return base.Consultar("SELECT * FROM Apoios");
}

}  // namespace

TEST(CorrelacoesCoordenadas, CoordinatesKeepFourDecimalsAndTheDistanceOne)
{
    const auto a = ApoiosCalculados(std::pair{-20.0, -45.0});
    ASSERT_EQ(a.Quantidade(), 1u);
    EXPECT_EQ(Numero(a, 0, "Latitude"), -25.1235);
    EXPECT_EQ(Numero(a, 0, "Longitude"), -52.0679);
    // sqrt(7.06789² + 5.123456²) degrees of 111.13 km: 970.11 km.
    EXPECT_EQ(Numero(a, 0, "Distancia"), 970.1);
}

// A station the register does not place is measured from nowhere: no distance, not
// the distance from 0°, 0°; the support keeps its own coordinates.
TEST(CorrelacoesCoordenadas, WithoutTheStationsPositionNoDistanceIsMeasured)
{
    const auto a = ApoiosCalculados(std::nullopt);
    ASSERT_EQ(a.Quantidade(), 1u);
    EXPECT_EQ(Numero(a, 0, "Latitude"), -25.1235);
    EXPECT_EQ(Numero(a, 0, "Distancia"), std::nullopt);
}
