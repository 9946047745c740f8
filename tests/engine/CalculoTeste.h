#pragma once
// What the tests of the corrections calculation share: each test's own working
// database and monitor, the parameters of a calculation of station 0100, and a run
// of it. A test that needs a fresh database per case still makes its own.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/calculo/Calculo.h"
#include "tests/engine/BaseTeste.h"

namespace teste {

// Station 0100 against the supports given, each marked tested ("True") or not.
inline engine::ParametrosCorrecoes ParametrosPara(const std::vector<std::string>& apoios,
                                                  const std::vector<std::string>& testadas, plat::TDateTime inicio,
                                                  plat::TDateTime fim, int tipo = 0)
{
    engine::ParametrosCorrecoes p;
    p.Codigo = "0100";
    p.Apoios = apoios;
    p.Participantes = testadas;
    p.DataInicial = inicio;
    p.DataFinal = fim;
    p.Tipo = tipo;
    return p;
}

// One calculation, on a calculator of its own, with the station read at level nivel.
inline bool Calcular(BaseTeste& base, MonitorTeste& monitor, const engine::ParametrosCorrecoes& p, int nivel = 1)
{
    engine::Calculo calculo(base.Conexao(), nivel, monitor);
    return calculo.CalcularCorrecoes(p);
}

class CalculoTeste : public ::testing::Test {
protected:
    BaseTeste base;
    MonitorTeste monitor;
};

}  // namespace teste
