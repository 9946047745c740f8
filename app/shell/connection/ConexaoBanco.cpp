#include "app/shell/connection/ConexaoBanco.h"

// Every attribute goes through TConnectionString::Pair, which braces a value that
// holds ";", quotes or braces. The original wrote the default password as two
// double-quote characters: in a string of attributes that is an empty password.

#include "platform/data/connection/ConnectionString.h"

namespace app {

namespace {

using plat::TConnectionString;

std::string Comuns(const std::string& Nome, const std::string& Conta, const std::string& Senha)
{
    return TConnectionString::Pair("Data Source", Nome) + TConnectionString::Pair("User ID", Conta) +
           TConnectionString::Pair("Password", Senha) + "Locale Identifier=1033;Persist Security Info=True;";
}

}  // namespace

std::string TextoConexao(int Tipo, const std::string& Nome, const std::string& Conta, const std::string& Senha)
{
    const bool padroes = Tipo == tcArquivoAccess || Tipo == tcFonteAccess;
    const std::string conta = padroes && Conta.empty() ? "Admin" : Conta;
    switch (Tipo) {
    case tcArquivoAccess:
        return "Provider=Microsoft.Jet.OLEDB.4.0;" + Comuns(Nome, conta, Senha);
    case tcFonteAccess:
    case tcFonteSqlServer:
    case tcFonteOracle:
        return "Provider=MSDASQL;Connect Timeout=15;" + Comuns(Nome, conta, Senha);
    default:
        return {};
    }
}

std::string TextoConexaoLocal(const std::string& pastaPrograma)
{
    std::string pasta = pastaPrograma;
    while (!pasta.empty() && (pasta.back() == '/' || pasta.back() == '\\'))
        pasta.pop_back();
    return "Provider=Microsoft.Jet.OLEDB.4.0;" + Comuns(pasta + "/Vazel.mdb", "Admin", "");
}

}  // namespace app
