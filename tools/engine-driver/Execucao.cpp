#include "tools/engine-driver/Execucao.h"

#include <algorithm>
#include <filesystem>

#include "engine/calculo/Calculo.h"
#include "engine/principal/ServicosPrincipalSimples.h"
#include "platform/data/connection/ADOConnection.h"
#include "platform/data/dataset/ADODataSet.h"
#include "platform/rtl/Exceptions.h"
#include "platform/rtl/text/SysUtils.h"
#include "tools/engine-driver/Csv.h"
#include "tools/engine-driver/MonitorTerminal.h"

namespace tools {

namespace {

// Nulls first, numbers and dates by value, texts by their bytes: the order is the
// same whatever collation the database has.
bool Menor(const plat::Variant& a, const plat::Variant& b)
{
    if (a.IsEmptyOrNull() || b.IsEmptyOrNull())
        return !b.IsEmptyOrNull();
    const bool numeros = (a.IsNumeric() || a.Type() == plat::TVarType::varDate) &&
                         (b.IsNumeric() || b.Type() == plat::TVarType::varDate);
    if (numeros)
        return a.AsDouble() < b.AsDouble();
    return plat::VarToStr(a) < plat::VarToStr(b);
}

// The table's rows ordered by its key columns, so the output does not depend on the
// order in which the backend hands them over.
engine::Registros Tabela(plat::TADOConnection& conexao, const std::string& tabela,
                         const std::vector<std::string>& chaves)
{
    plat::TADOQuery consulta(nullptr);
    consulta.SetConnection(&conexao);
    consulta.SQL().SetText("SELECT * FROM " + tabela);
    consulta.Open();
    const engine::Registros lidos = engine::LerRegistros(consulta);
    std::vector<std::size_t> posicoes;
    for (const std::string& chave : chaves)
        for (std::size_t i = 0; i < lidos.Colunas().size(); ++i)
            if (plat::SameText(lidos.Colunas()[i], chave))
                posicoes.push_back(i);
    std::vector<std::vector<plat::Variant>> linhas;
    for (std::size_t i = 0; i < lidos.Quantidade(); ++i)
        linhas.push_back(lidos.Linha(i));
    std::stable_sort(linhas.begin(), linhas.end(), [&](const auto& a, const auto& b) {
        for (const std::size_t p : posicoes) {
            if (Menor(a[p], b[p]))
                return true;
            if (Menor(b[p], a[p]))
                return false;
        }
        return false;
    });
    return engine::Registros(lidos.Colunas(), std::move(linhas));
}

std::string Citada(const std::string& texto)
{
    return texto.find(';') == std::string::npos ? texto : "\"" + texto + "\"";
}

}  // namespace

int Executar(const Comando& comando, std::ostream& saida, std::ostream& erros)
{
    const bool odbc = !comando.Fonte.empty();
    if (!odbc && !std::filesystem::is_regular_file(comando.Banco)) {
        erros << "torvane-engine: banco de dados inexistente: " << comando.Banco << '\n';
        return 2;
    }
    plat::TADOConnection conexao(nullptr);
    try {
        conexao.SetConnectionString(odbc ? "Provider=MSDASQL;Data Source=" + Citada(comando.Fonte)
                                         : "Provider=Microsoft.Jet.OLEDB.4.0;Data Source=" + Citada(comando.Banco));
        conexao.Open();
    } catch (const plat::Exception& erro) {
        erros << "torvane-engine: " << erro.Message() << '\n';
        return 2;
    }

    engine::ServicosPrincipalSimples servicos(&conexao);
    servicos.SetUsaBaseLocal(false);
    servicos.SetNivelConsistencia(comando.Nivel);
    MonitorTerminal monitor(erros);
    try {
        engine::Calculo calculo(*servicos.ConexaoTrabalho(), servicos.NivelConsistencia(), monitor);
        if (comando.Acao == Comando::Tipo::Calcular) {
            const bool concluido = calculo.CalcularCorrecoes(comando.Correcoes);
            if (!concluido)
                return 1;
            ImprimirTabela(saida, "Resultado", Tabela(conexao, "Resultado", {"Data"}));
            saida << '\n';
            ImprimirTabela(saida, "Correl", Tabela(conexao, "Correl", {"EstacaoCodigo", "Mes"}));
        } else {
            calculo.CalcularCorrelacoes(comando.Correlacoes);
            ImprimirTabela(saida, "Apoios", Tabela(conexao, "Apoios", {"EstacaoCodigo"}));
        }
    } catch (const plat::Exception& erro) {
        erros << erro.Message() << '\n';
        return 1;
    }
    return 0;
}

}  // namespace tools
