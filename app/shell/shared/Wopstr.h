#pragma once
// File-name helpers: finding and replacing the extension of a path.
#include <cstdint>
#include <string>

namespace app {

// Posicao: position (from 1) of the last "." of Nome, 0 when there is none. True when
// that dot starts an extension: no folder separator ("\" or "/") follows it.
bool TemExtensao(const std::string& Nome, std::uint16_t& Posicao);

// Nome with its extension replaced by Extensao, or with "." + Extensao appended when it
// has none; "" for an empty Nome.
std::string TrocaExtensao(const std::string& Nome, const std::string& Extensao);

}  // namespace app
