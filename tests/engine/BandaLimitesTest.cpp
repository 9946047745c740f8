// A station total exactly on the edges of a support's band. A support equal to the
// station over eight months (a power of two, so that every sum and mean is exact) has
// r = 1 and scale 1; with G = 1 the band of each month closes to the total itself, so
// the total stands on both edges at once. The edges belong to the band: no month is
// questioned, and none gets a mark.
#include <gtest/gtest.h>

#include "engine/calculo/Calculo.h"
#include "tests/engine/BaseTeste.h"

using teste::BaseTeste;
using teste::MonitorTeste;
using teste::Numero;
using teste::Texto;

TEST(BandaLimites, ATotalOnTheEdgesOfTheBandIsBracketed)
{
    BaseTeste base;
    const std::vector<double> totais{120, 95, 210, 60, 150, 80, 180, 45};
    base.Serie(100, 1, 1990, 1, totais);
    base.Serie(200, 1, 1990, 1, totais);
    engine::ParametrosCorrecoes p;
    p.Codigo = "0100";
    p.Apoios = {"0200"};
    p.Participantes = {"True"};
    p.DataInicial = plat::EncodeDate(1990, 1, 1);
    p.DataFinal = plat::EncodeDate(1990, 8, 1);
    p.G1 = p.G2 = "1";
    p.LimPerCent = "10";
    p.LimValue = "10";
    MonitorTeste monitor;
    engine::Calculo calculo(base.Conexao(), 1, monitor);
    ASSERT_TRUE(calculo.CalcularCorrecoes(p));

    const auto r = base.Consultar("SELECT Data, Ocorr1, A1, A2 FROM Resultado ORDER BY Data");
    ASSERT_EQ(r.Quantidade(), totais.size());
    for (std::size_t i = 0; i < totais.size(); ++i) {
        EXPECT_EQ(Texto(r, i, "A1"), "(null)") << Texto(r, i, "Data");
        EXPECT_EQ(Texto(r, i, "A2"), "(null)") << Texto(r, i, "Data");
        EXPECT_EQ(Numero(r, i, "Ocorr1"), totais[i]) << Texto(r, i, "Data");
    }
}
