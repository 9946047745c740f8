#include "tools/engine-driver/Argumentos.h"

#include <charconv>
#include <map>
#include <set>

#include "platform/rtl/text/DateTime.h"
#include "platform/rtl/text/FormatSettings.h"
#include "platform/rtl/text/SysUtils.h"

namespace tools {

namespace {

bool SoDigitos(const std::string& texto)
{
    return !texto.empty() && texto.size() <= 18 &&
           texto.find_first_not_of("0123456789") == std::string::npos;
}

// A number given with a point, as the set-up window's edit would hold it.
bool TextoNumerico(const std::string& texto, std::string& edit, double& valor)
{
    const auto fim = texto.data() + texto.size();
    const auto [ptr, ec] = std::from_chars(texto.data(), fim, valor);
    if (texto.empty() || ec != std::errc() || ptr != fim)
        return false;
    edit = texto;
    for (char& c : edit)
        if (c == '.')
            c = plat::FormatSettings().DecimalSeparator;
    return true;
}

// A period runs from the first day of one month to the first day of another, as the
// months are stored; any other day would make the gap filling invent a second row in
// every month.
bool Data(const std::string& texto, plat::TDateTime& data)
{
    return texto.size() == 10 && texto.compare(8, 2, "01") == 0 && plat::TryIsoToDate(texto, data);
}

bool Codigos(const std::string& texto, std::vector<std::string>& codigos)
{
    codigos.clear();
    for (const std::string& codigo : plat::SplitString(texto, ',')) {
        if (!SoDigitos(codigo))
            return false;
        codigos.push_back("0" + codigo);
    }
    return !codigos.empty();
}

}  // namespace

std::string Uso()
{
    return "uso:\n"
           "  torvane-engine calculate --db FILE|--dsn SOURCE --level 1|2 --station CODE --supports C1,C2,... --tested 1,0,...\n"
           "      --from YYYY-MM-DD --to YYYY-MM-DD --type 0|1|2 --g1 X --g2 X --g5 X [--no-g5]\n"
           "      --lim-percent X --lim-value X\n"
           "  torvane-engine correlate --db FILE|--dsn SOURCE --level 1|2 --station CODE --candidates C1,C2,...\n"
           "      --from YYYY-MM-DD --to YYYY-MM-DD --type 0|1|2 --lat X --lon X\n"
           "  --dsn nomeia uma fonte de dados ODBC em vez de um arquivo.\n"
           "  As datas são o primeiro dia de um mês.\n";
}

std::optional<Comando> LerArgumentos(const std::vector<std::string>& argumentos, std::string& erro)
{
    if (argumentos.empty()) {
        erro = "falta o comando";
        return std::nullopt;
    }
    Comando comando;
    const bool calcular = argumentos[0] == "calculate";
    if (!calcular && argumentos[0] != "correlate") {
        erro = "comando desconhecido: " + argumentos[0];
        return std::nullopt;
    }
    comando.Acao = calcular ? Comando::Tipo::Calcular : Comando::Tipo::Correlacionar;

    const std::set<std::string> comValor =
        calcular ? std::set<std::string>{"--db", "--dsn", "--level", "--station", "--supports", "--tested", "--from", "--to",
                                         "--type", "--g1", "--g2", "--g5", "--lim-percent", "--lim-value"}
                 : std::set<std::string>{"--db", "--dsn", "--level", "--station", "--candidates", "--from", "--to", "--type",
                                         "--lat", "--lon"};
    std::map<std::string, std::string> valores;
    bool semG5 = false;
    for (std::size_t i = 1; i < argumentos.size(); ++i) {
        const std::string& nome = argumentos[i];
        if (calcular && nome == "--no-g5") {
            semG5 = true;
        } else if (comValor.count(nome) > 0 && i + 1 < argumentos.size() && valores.count(nome) == 0) {
            valores[nome] = argumentos[++i];
        } else {
            erro = "argumento inválido: " + nome;
            return std::nullopt;
        }
    }
    // The database is a file or a data source, never both.
    if (valores.count("--db") + valores.count("--dsn") != 1) {
        erro = "indique --db ou --dsn";
        return std::nullopt;
    }
    for (const std::string& nome : comValor)
        if (valores.count(nome) == 0 && nome != "--db" && nome != "--dsn") {
            erro = "falta " + nome;
            return std::nullopt;
        }

    const auto falha = [&](const std::string& nome) {
        erro = "valor inválido em " + nome + ": " + valores[nome];
        return std::nullopt;
    };
    comando.Banco = valores.count("--db") ? valores["--db"] : std::string();
    comando.Fonte = valores.count("--dsn") ? valores["--dsn"] : std::string();
    if (valores["--level"] != "1" && valores["--level"] != "2")
        return falha("--level");
    comando.Nivel = valores["--level"] == "1" ? 1 : 2;
    if (!SoDigitos(valores["--station"]))
        return falha("--station");
    const std::string estacao = "0" + valores["--station"];
    const std::string& tipo = valores["--type"];
    if (tipo != "0" && tipo != "1" && tipo != "2")
        return falha("--type");
    plat::TDateTime inicio, fim;
    if (!Data(valores["--from"], inicio))
        return falha("--from");
    if (!Data(valores["--to"], fim) || fim < inicio)
        return falha("--to");

    if (calcular) {
        engine::ParametrosCorrecoes& p = comando.Correcoes;
        p.Codigo = estacao;
        p.Tipo = tipo[0] - '0';
        p.DataInicial = inicio;
        p.DataFinal = fim;
        p.UsaG5 = !semG5;
        if (!Codigos(valores["--supports"], p.Apoios))
            return falha("--supports");
        for (const std::string& marca : plat::SplitString(valores["--tested"], ',')) {
            if (marca != "0" && marca != "1")
                return falha("--tested");
            p.Participantes.push_back(marca == "1" ? "True" : "False");
        }
        if (p.Participantes.size() != p.Apoios.size())
            return falha("--tested");
        const std::pair<const char*, std::string*> numeros[] = {{"--g1", &p.G1},
                                                                {"--g2", &p.G2},
                                                                {"--g5", &p.G5},
                                                                {"--lim-percent", &p.LimPerCent},
                                                                {"--lim-value", &p.LimValue}};
        double valor = 0.0;
        for (const auto& [nome, destino] : numeros)
            if (!TextoNumerico(valores[nome], *destino, valor))
                return falha(nome);
    } else {
        engine::ParametrosCorrelacoes& p = comando.Correlacoes;
        p.Codigo = estacao;
        p.Tipo = tipo[0] - '0';
        p.DataInicial = inicio;
        p.DataFinal = fim;
        if (!Codigos(valores["--candidates"], p.Candidatas))
            return falha("--candidates");
        std::string texto;
        double latitude = 0.0;
        double longitude = 0.0;
        if (!TextoNumerico(valores["--lat"], texto, latitude))
            return falha("--lat");
        if (!TextoNumerico(valores["--lon"], texto, longitude))
            return falha("--lon");
        p.Latitude = latitude;
        p.Longitude = longitude;
    }
    return comando;
}

}  // namespace tools
