#pragma once
// The sweep's own reading of a database file: plain SQLite, beside the program's data
// layer, so what it finds in the base cannot share a fault with what the program shows.
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace varredura {

using Celula = std::optional<std::string>;
using Linhas = std::vector<std::vector<Celula>>;

// Every row sql answers on the file, each column as text (nullopt for Null); a
// statement that fails is a test failure and answers no row.
Linhas Consulta(const std::filesystem::path& arquivo, const std::string& sql);

// A value in tenths of a millimetre, as the base keeps and the windows show it.
std::optional<long> Decimos(const Celula& c);

// Tenths as the windows write them: "1234,5".
std::string EmTexto(long decimos);

}  // namespace varredura
