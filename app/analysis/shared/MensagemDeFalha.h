#pragma once
// The message of an operation that failed on a file: what the analyst asked for,
// the file it was done on, and the reason in the analyst's words. The database's
// statement and the names of the components stay out of the window and go to the
// log on standard error.
#include <exception>
#include <string>

namespace plat {
class TADOConnection;
}

namespace app {

// "Não foi possível " + acao + " \"" + arquivo + "\": " + the reason; the reason
// alone when it names the file itself.
std::string TextoDeFalha(const std::string& acao, const std::string& arquivo, const std::exception& erro);
// Shows TextoDeFalha as an error with an OK button.
void MostraFalha(const std::string& acao, const std::string& arquivo, const std::exception& erro);

// The database a connection reaches, as the analyst chose it: its file (with its
// folder) or the name of its ODBC source.
std::string BancoDaConexao(const plat::TADOConnection& conexao);

}  // namespace app
