// The band's width shrinks with the station's total over its highest total; month
// by month that highest total is the station's highest raw total of the period,
// and a lone raw row of 0 makes it 0.
// There is nothing to scale by then: every band keeps its full width G, as it
// nearly does against a highest total far above every total. Dividing by the 0
// instead would leave no band at all, so every month would be questioned.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/calculo/Calculo.h"
#include "tests/engine/BaseTeste.h"

using teste::BaseTeste;
using teste::MonitorTeste;
using teste::Numero;
using teste::Texto;

namespace {

constexpr int Meses = 12 * 11;

// The marks and values of every month of a month-by-month analysis of consisted
// totals whose one raw row holds the given total.
std::string Resultado(double totalBruto)
{
    BaseTeste base;
    std::vector<double> estacao, apoio1, apoio2;
    for (int m = 0; m < Meses; ++m) {
        const double x = std::round(100.0 + 60.0 * std::sin(m * 0.9) + 3.0 * (m % 5));
        // Now and then the station's total is far off its supports'.
        estacao.push_back(m % 11 == 5 ? 3 * x : x);
        apoio1.push_back(std::round(1.1 * x + ((m * 7) % 5) - 2));
        apoio2.push_back(std::round(0.5 * x + ((m * 3) % 3) - 1));
    }
    base.Serie(100, 2, 1989, 1, estacao);
    base.Serie(200, 1, 1989, 1, apoio1);
    base.Serie(300, 1, 1989, 1, apoio2);
    base.Linha(100, 1, 1990, 1, totalBruto);

    engine::ParametrosCorrecoes p;
    p.Codigo = "0100";
    p.Apoios = {"0200", "0300"};
    p.Participantes = {"True", "True"};
    p.DataInicial = plat::EncodeDate(1989, 1, 1);
    p.DataFinal = plat::EncodeDate(1999, 12, 1);
    p.Tipo = 1;
    MonitorTeste monitor;
    engine::Calculo calculo(base.Conexao(), 2, monitor);
    EXPECT_TRUE(calculo.CalcularCorrecoes(p));
    EXPECT_EQ(calculo.MaxX(), totalBruto);

    const auto r = base.Consultar("SELECT Data, Ocorr1, A1, Ocorr2, A2 FROM Resultado ORDER BY Data");
    EXPECT_EQ(r.Quantidade(), static_cast<std::size_t>(Meses));
    std::string texto;
    for (std::size_t i = 0; i < r.Quantidade(); ++i) {
        const auto valor = [&](const char* coluna) {
            const auto n = Numero(r, i, coluna);
            return n ? std::to_string(std::lround(*n * 10)) : std::string("null");
        };
        texto += Texto(r, i, "Data") + " " + valor("Ocorr1") + " [" + Texto(r, i, "A1") + "] " + valor("Ocorr2") +
                 " [" + Texto(r, i, "A2") + "]\n";
    }
    return texto;
}

}  // namespace

TEST(BandaMaximoZero, AHighestTotalOfZeroKeepsEveryBandAtItsFullWidth)
{
    const std::string larga = Resultado(1.0e7);
    // The supports do not always bracket the station: some months are questioned.
    ASSERT_NE(larga.find("[*]"), std::string::npos);
    ASSERT_NE(larga.find("[(null)]"), std::string::npos);
    EXPECT_EQ(Resultado(0.0), larga);
}
