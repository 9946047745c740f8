#pragma once
// The connection strings of the four connection types and of the local base. The
// file name, account and password are values of their attributes, quoted where they
// hold what could end one, so nothing the analyst types can add or break an attribute.
#include <string>

namespace app {

// The types of the ini file and of the connection dialog.
enum TTipoConexao : int { tcArquivoAccess = 0, tcFonteAccess = 1, tcFonteSqlServer = 2, tcFonteOracle = 3 };

// The chosen connection's string; "" for a type other than 0 to 3, which fails to open.
// Types 0 and 1 take the account "Admin" and an empty password when none is given.
std::string TextoConexao(int Tipo, const std::string& Nome, const std::string& Conta, const std::string& Senha);
// The local base of type 2: "Vazel.mdb" in the program's folder.
std::string TextoConexaoLocal(const std::string& pastaPrograma);
// True for the type that keeps a local base.
inline bool TipoUsaBaseLocal(int Tipo) { return Tipo == tcFonteSqlServer; }

}  // namespace app
