#include "tools/engine-driver/Execucao.h"

#include <filesystem>

#include "engine/Calculo.h"
#include "engine/ServicosPrincipalSimples.h"
#include "platform/data/ADOConnection.h"
#include "platform/data/ADODataSet.h"
#include "platform/rtl/Exceptions.h"
#include "tools/engine-driver/Csv.h"
#include "tools/engine-driver/MonitorTerminal.h"

namespace tools {

namespace {

engine::Registros Tabela(plat::TADOConnection& conexao, const std::string& sql)
{
    plat::TADOQuery consulta(nullptr);
    consulta.SetConnection(&conexao);
    consulta.SQL().SetText(sql);
    consulta.Open();
    return engine::LerRegistros(consulta);
}

}  // namespace

int Executar(const Comando& comando, std::ostream& saida, std::ostream& erros)
{
    if (!std::filesystem::is_regular_file(comando.Banco)) {
        erros << "torvane-engine: banco de dados inexistente: " << comando.Banco << '\n';
        return 2;
    }
    plat::TADOConnection conexao(nullptr);
    try {
        const std::string fonte = comando.Banco.find(';') == std::string::npos ? comando.Banco : "\"" + comando.Banco + "\"";
        conexao.SetConnectionString("Provider=Microsoft.Jet.OLEDB.4.0;Data Source=" + fonte);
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
            ImprimirTabela(saida, "Resultado", Tabela(conexao, "SELECT * FROM Resultado ORDER BY Data"));
            saida << '\n';
            ImprimirTabela(saida, "Correl", Tabela(conexao, "SELECT * FROM Correl"));
        } else {
            calculo.CalcularCorrelacoes(comando.Correlacoes);
            ImprimirTabela(saida, "Apoios", Tabela(conexao, "SELECT * FROM Apoios"));
        }
    } catch (const plat::Exception& erro) {
        erros << erro.Message() << '\n';
        return 1;
    }
    return 0;
}

}  // namespace tools
