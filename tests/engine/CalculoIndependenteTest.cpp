// The calculation checked against the same arithmetic done here in plain C++: Pearson's
// r, the band factors, standard deviations over n - 1 and the r²-weighted estimates,
// for each processing type.
#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <vector>

#include "engine/calculo/Calculo.h"
#include "tests/engine/CalculoTeste.h"

namespace teste {

using CalculoIndependente = CalculoTeste;

namespace {

// The pairs of the station (x) with one support (y) on the dates both have a total.
struct Ajuste {
    double R = 0.0, SomaX = 0.0, SomaY = 0.0;
    double Escala() const { return SomaX / SomaY; }
};

Ajuste Ajustar(const std::vector<double>& x, const std::vector<double>& y)
{
    double sx = 0, sy = 0, sxy = 0, sxx = 0, syy = 0, n = 0;
    for (std::size_t i = 0; i < x.size() && i < y.size(); ++i) {
        if (std::isnan(x[i]) || std::isnan(y[i]))
            continue;
        sx += x[i];
        sy += y[i];
        sxy += x[i] * y[i];
        sxx += x[i] * x[i];
        syy += y[i] * y[i];
        ++n;
    }
    const double covariancia = sxy - sx * sy / n;
    return {covariancia / std::sqrt((sxx - sx * sx / n) * (syy - sy * sy / n)), sx, sy};
}

double Media(const std::vector<double>& v)
{
    double soma = 0, n = 0;
    for (double x : v)
        if (!std::isnan(x)) {
            soma += x;
            ++n;
        }
    return soma / n;
}

double Desvio(const std::vector<double>& v)
{
    const double media = Media(v);
    double soma = 0, n = 0;
    for (double x : v)
        if (!std::isnan(x)) {
            soma += (x - media) * (x - media);
            ++n;
        }
    return std::sqrt(soma / (n - 1));
}

double Maximo(const std::vector<double>& v)
{
    double maximo = -1e300;
    for (double x : v)
        if (!std::isnan(x))
            maximo = std::max(maximo, x);
    return maximo;
}

// Σ r² · y · SomaX / SomaY / Σ r² over the supports that have a total y.
double Estimativa(const std::vector<Ajuste>& ajustes, const std::vector<double>& totais)
{
    double numerador = 0, denominador = 0;
    for (std::size_t i = 0; i < ajustes.size(); ++i) {
        if (std::isnan(totais[i]))
            continue;
        const double peso = ajustes[i].R * ajustes[i].R;
        numerador += peso * totais[i] * ajustes[i].Escala();
        denominador += peso;
    }
    return numerador / denominador;
}

double Arredondar(double valor, int decimais)
{
    const double escala = std::pow(10.0, decimais);
    return std::round(valor * escala) / escala;
}

// Two tested supports and an untested one, following the station closely, so that no
// month of the first seven is questioned.
struct TresApoios {
    std::vector<double> Estacao{100, 120, 80, 150, 60, 90, 110};
    std::vector<double> Testada1{110, 131, 90, 163, 68, 97, 122};
    std::vector<double> Testada2{50, 61, 39, 76, 31, 44, 56};
    std::vector<double> Outra{80, 97, 63, 121, 47, 73, 87};
};

}  // namespace

// August: the station's row has no total; September: the station has no row. On both
// the second tested support has nothing and the untested one has a total. Neither date
// takes the untested support as a stand-in: both are estimated from every support with
// a total, weighted by its own r.
TEST_F(CalculoIndependente, DatesWithoutAStationTotalTakeNoStandIns)
{
    TresApoios s;
    base.Serie(100, 1, 1990, 1, s.Estacao);
    base.Linha(100, 1, 1990, 8, TotalNulo);
    base.Serie(200, 1, 1990, 1, s.Testada1);
    base.Serie(300, 1, 1990, 1, s.Testada2);
    base.Serie(400, 1, 1990, 1, s.Outra);
    base.Linha(200, 1, 1990, 8, 140);
    base.Linha(400, 1, 1990, 8, 112);
    base.Linha(200, 1, 1990, 9, 70);
    base.Linha(400, 1, 1990, 9, 56);
    engine::Calculo calculo(base.Conexao(), 1, monitor);
    ASSERT_TRUE(calculo.CalcularCorrecoes(ParametrosPara({"0200", "0300", "0400"}, {"True", "True", "False"},
                                                         plat::EncodeDate(1990, 1, 1), plat::EncodeDate(1990, 9, 1), 0)));

    // August is estimated with the correlations of the first seven months.
    const double agosto = Estimativa({Ajustar(s.Estacao, s.Testada1), Ajustar(s.Estacao, s.Outra)}, {140, 112});
    // September after August was written into the station's totals.
    std::vector<double> estacao = s.Estacao, testada1 = s.Testada1, outra = s.Outra;
    estacao.push_back(Arredondar(agosto, 1));
    testada1.push_back(140);
    outra.push_back(112);
    const double setembro = Estimativa({Ajustar(estacao, testada1), Ajustar(estacao, outra)}, {70, 56});

    const auto r = base.Consultar("SELECT Ocorr1, A1 FROM Resultado WHERE Data >= #8/1/1990# ORDER BY Data");
    ASSERT_EQ(r.Quantidade(), 2u);
    EXPECT_EQ(Numero(r, 0, "Ocorr1"), Arredondar(agosto, 1));
    EXPECT_EQ(Texto(r, 0, "A1"), "*");
    EXPECT_EQ(Numero(r, 1, "Ocorr1"), Arredondar(setembro, 1));
    EXPECT_EQ(Texto(r, 1, "A1"), "*");
    const auto marcas = base.Consultar("SELECT A1 FROM Resultado WHERE Data < #8/1/1990#");
    for (std::size_t i = 0; i < marcas.Quantidade(); ++i)
        EXPECT_EQ(Texto(marcas, i, "A1"), "(null)") << i;
    // September became a raw row of the station.
    const auto nova = base.Consultar("SELECT NivelConsistencia FROM Chuva WHERE EstacaoCodigo = 100 and "
                                     "Data = #9/1/1990#");
    ASSERT_EQ(nova.Quantidade(), 1u);
    EXPECT_EQ(Numero(nova, 0, "NivelConsistencia"), 1.0);
}

namespace {

// What Correl should hold for a support: its statistics and r with the factors of G.
void EsperarApoio(const engine::Registros& c, std::size_t linha, const std::vector<double>& totais,
                  const Ajuste& primeira, const Ajuste& segunda)
{
    EXPECT_EQ(Numero(c, linha, "Maximo"), Arredondar(Maximo(totais), 1));
    EXPECT_EQ(Numero(c, linha, "Media"), Arredondar(Media(totais), 1));
    EXPECT_EQ(Numero(c, linha, "DesvPadrao"), Arredondar(Desvio(totais), 1));
    EXPECT_EQ(Numero(c, linha, "R0"), Arredondar(primeira.R, 2));
    EXPECT_EQ(Numero(c, linha, "F1"), Arredondar(primeira.Escala() * std::fabs(primeira.R) / 1.3, 2));
    EXPECT_EQ(Numero(c, linha, "F3"), Arredondar(primeira.Escala() * 1.3 / std::fabs(primeira.R), 2));
    EXPECT_EQ(Numero(c, linha, "R1"), Arredondar(segunda.R, 2));
    EXPECT_EQ(Numero(c, linha, "F2"), Arredondar(segunda.Escala() * std::fabs(segunda.R) / 1.2, 2));
    EXPECT_EQ(Numero(c, linha, "F4"), Arredondar(segunda.Escala() * 1.2 / std::fabs(segunda.R), 2));
    // Nothing was replaced in the second correction.
    EXPECT_EQ(Numero(c, linha, "R2"), Arredondar(segunda.R, 2));
}

void EsperarResumo(const engine::Registros& c, std::size_t linha, const std::vector<double>& valores)
{
    EXPECT_EQ(Numero(c, linha, "Maximo"), Arredondar(Maximo(valores), 1));
    EXPECT_EQ(Numero(c, linha, "Media"), Arredondar(Media(valores), 1));
    EXPECT_EQ(Numero(c, linha, "NDC"), std::nullopt);
    EXPECT_EQ(Numero(c, linha, "DesvPadrao"), Arredondar(Desvio(valores), 1));
}

}  // namespace

// Twelve annual totals; 1995 has a December row without its annual total.
TEST_F(CalculoIndependente, AnnualProcessingAgreesWithPlainArithmetic)
{
    const double n = SemLinha;
    const std::vector<double> x{1200, 1350, 980, 1500, 1100, 1420, n, 1280, 1010, 1610, 1190, 1330};
    const std::vector<double> y2{1330, 1480, 1090, 1640, 1215, 1560, 1400, 1400, 1105, 1775, 1300, 1470};
    const std::vector<double> y3{610, 668, 497, 752, 545, 716, 640, 648, 500, 800, 600, 660};
    for (std::size_t i = 0; i < x.size(); ++i) {
        const int ano = 1989 + static_cast<int>(i);
        const std::pair<int, double> linhas[] = {{100, x[i]}, {200, y2[i]}, {300, y3[i]}};
        for (const auto& [codigo, anual] : linhas) {
            base.Linha(codigo, 1, ano, 11, 90.0);  // only Decembers count
            const int registro = base.Linha(codigo, 1, ano, 12, 100.0);
            base.Executar("UPDATE Chuvas SET TotalAnual = " + (std::isnan(anual) ? std::string("Null")
                                                                                 : std::to_string(anual)) +
                          " WHERE RegistroID = " + std::to_string(registro));
        }
    }
    engine::Calculo calculo(base.Conexao(), 1, monitor);
    ASSERT_TRUE(calculo.CalcularCorrecoes(ParametrosPara({"0200", "0300"}, {"True", "True"}, plat::EncodeDate(1989, 1, 1),
                                                         plat::EncodeDate(2000, 12, 1), 2)));

    const Ajuste a2 = Ajustar(x, y2), a3 = Ajustar(x, y3);
    const double estimativa = Arredondar(Estimativa({a2, a3}, {y2[6], y3[6]}), 1);
    std::vector<double> corrigida = x;
    corrigida[6] = estimativa;

    const auto r = base.Consultar("SELECT * FROM Resultado ORDER BY Data");
    ASSERT_EQ(r.Quantidade(), 12u);
    for (std::size_t i = 0; i < 12; ++i) {
        EXPECT_EQ(Numero(r, i, "Ocorr1"), corrigida[i]) << i;
        EXPECT_EQ(Numero(r, i, "Ocorr2"), corrigida[i]) << i;
        EXPECT_EQ(Texto(r, i, "A1"), i == 6 ? "*" : "(null)") << i;
    }

    const auto c = base.Consultar("SELECT * FROM Correl ORDER BY EstacaoCodigo");
    ASSERT_EQ(c.Quantidade(), 5u);
    EXPECT_EQ(Numero(c, 0, "Maximo"), Arredondar(Maximo(x), 1));
    EXPECT_EQ(Numero(c, 0, "Media"), Arredondar(Media(x), 1));
    EXPECT_EQ(Numero(c, 0, "DesvPadrao"), Arredondar(Desvio(x), 1));
    EXPECT_EQ(Numero(c, 0, "NDC"), 120.0);  // the Decembers' rainy days
    EsperarApoio(c, 1, y2, a2, Ajustar(corrigida, y2));
    EsperarApoio(c, 2, y3, a3, Ajustar(corrigida, y3));
    EsperarResumo(c, 3, corrigida);
    EsperarResumo(c, 4, corrigida);
}

// Ten years of months; March 1994 has a row without a total.
TEST_F(CalculoIndependente, MonthByMonthProcessingAgreesWithPlainArithmetic)
{
    const double bases[] = {250, 220, 200, 120, 80, 50, 40, 45, 70, 120, 160, 220};
    std::vector<std::vector<double>> x(12), y2(12), y3(12);  // by month, then year
    std::vector<double> todosX, todosY2;
    for (int ano = 0; ano < 10; ++ano)
        for (int mes = 0; mes < 12; ++mes) {
            const double v = std::round(bases[mes] * (1 + 0.4 * std::sin(1.3 * ano + 0.7 * mes)));
            const double a = std::round(1.1 * v + ((ano * 7 + mes * 3) % 5) - 2);
            const double b = std::round(0.5 * v + ((ano * 3 + mes) % 3) - 1);
            const bool falta = ano == 4 && mes == 2;
            x[mes].push_back(falta ? SemLinha : v);
            y2[mes].push_back(a);
            y3[mes].push_back(b);
            todosX.push_back(falta ? SemLinha : v);
            todosY2.push_back(a);
            base.Linha(100, 1, 1990 + ano, mes + 1, falta ? TotalNulo : v);
            base.Linha(200, 1, 1990 + ano, mes + 1, a);
            base.Linha(300, 1, 1990 + ano, mes + 1, b);
        }
    engine::Calculo calculo(base.Conexao(), 1, monitor);
    ASSERT_TRUE(calculo.CalcularCorrecoes(ParametrosPara({"0200", "0300"}, {"True", "True"}, plat::EncodeDate(1990, 1, 1),
                                                         plat::EncodeDate(1999, 12, 1), 1)));

    // March is judged on the other nine Marches only.
    const Ajuste a2 = Ajustar(x[2], y2[2]), a3 = Ajustar(x[2], y3[2]);
    const double estimativa = Arredondar(Estimativa({a2, a3}, {y2[2][4], y3[2][4]}), 1);
    std::vector<double> marco = x[2];
    marco[4] = estimativa;

    const auto r = base.Consultar("SELECT Ocorr1, Ocorr2, A1, A2 FROM Resultado WHERE Data = #3/1/1994#");
    EXPECT_EQ(Numero(r, 0, "Ocorr1"), estimativa);
    EXPECT_EQ(Numero(r, 0, "Ocorr2"), estimativa);
    EXPECT_EQ(Texto(r, 0, "A1"), "*");
    EXPECT_EQ(base.Consultar("SELECT * FROM Resultado WHERE A1 Is Not Null or A2 Is Not Null").Quantidade(), 1u);

    const auto c = base.Consultar("SELECT * FROM Correl WHERE Mes = 3 ORDER BY EstacaoCodigo");
    ASSERT_EQ(c.Quantidade(), 5u);
    EXPECT_EQ(Numero(c, 0, "Maximo"), Arredondar(Maximo(x[2]), 1));
    EXPECT_EQ(Numero(c, 0, "Media"), Arredondar(Media(x[2]), 1));
    EXPECT_EQ(Numero(c, 0, "DesvPadrao"), Arredondar(Desvio(x[2]), 1));
    EXPECT_EQ(Numero(c, 0, "NDC"), 100.0);
    EsperarApoio(c, 1, y2[2], a2, Ajustar(marco, y2[2]));
    EsperarApoio(c, 2, y3[2], a3, Ajustar(marco, y3[2]));
    EsperarResumo(c, 3, marco);
    EsperarResumo(c, 4, marco);

    // Month 0: the source totals of every month, and the mean and deviation of the
    // monthly r as Correl holds them (two decimals).
    std::vector<double> r0, r1;
    for (int mes = 0; mes < 12; ++mes) {
        r0.push_back(Arredondar(Ajustar(x[mes], y2[mes]).R, 2));
        r1.push_back(Arredondar(Ajustar(mes == 2 ? marco : x[mes], y2[mes]).R, 2));
    }
    const auto zero = base.Consultar("SELECT * FROM Correl WHERE Mes = 0 ORDER BY EstacaoCodigo");
    ASSERT_EQ(zero.Quantidade(), 3u);
    EXPECT_EQ(Numero(zero, 0, "Maximo"), Arredondar(Maximo(todosX), 1));
    EXPECT_EQ(Numero(zero, 0, "Media"), Arredondar(Media(todosX), 1));
    EXPECT_EQ(Numero(zero, 0, "DesvPadrao"), Arredondar(Desvio(todosX), 1));
    EXPECT_EQ(Numero(zero, 0, "NDC"), 1200.0);
    EXPECT_EQ(Numero(zero, 0, "R0"), std::nullopt);
    EXPECT_EQ(Numero(zero, 1, "Maximo"), Arredondar(Maximo(todosY2), 1));
    EXPECT_EQ(Numero(zero, 1, "Media"), Arredondar(Media(todosY2), 1));
    EXPECT_EQ(Numero(zero, 1, "DesvPadrao"), Arredondar(Desvio(todosY2), 1));
    EXPECT_EQ(Numero(zero, 1, "R0"), Arredondar(Media(r0), 2));
    EXPECT_EQ(Numero(zero, 1, "R1"), Arredondar(Media(r1), 2));
    EXPECT_EQ(Numero(zero, 1, "R2"), Arredondar(Media(r1), 2));
    EXPECT_EQ(Numero(zero, 1, "F1"), Arredondar(Desvio(r0), 2));
    EXPECT_EQ(Numero(zero, 1, "F3"), Arredondar(Desvio(r1), 2));
    EXPECT_EQ(Numero(zero, 1, "F2"), Arredondar(Desvio(r1), 2));
    EXPECT_EQ(Numero(zero, 1, "F4"), std::nullopt);
}

}  // namespace teste
