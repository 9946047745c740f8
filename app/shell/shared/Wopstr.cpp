#include "app/shell/shared/Wopstr.h"

#include <limits>

namespace app {

namespace {

// The index of the dot that starts Nome's extension, npos when it has none. The whole
// text after the dot is examined, and both separators count: a program folder such as
// "/home/ana/.local/share/torvane/bd" holds a dot far before the file name.
std::string::size_type PontoDaExtensao(const std::string& Nome)
{
    const auto ponto = Nome.rfind('.');
    if (ponto == std::string::npos || Nome.find_first_of("\\/", ponto + 1) != std::string::npos)
        return std::string::npos;
    return ponto;
}

}  // namespace

bool TemExtensao(const std::string& Nome, std::uint16_t& Posicao)
{
    const auto ultimo = Nome.rfind('.');
    const bool cabe = ultimo != std::string::npos && ultimo < std::numeric_limits<std::uint16_t>::max();
    Posicao = cabe ? static_cast<std::uint16_t>(ultimo + 1) : 0;
    return cabe && PontoDaExtensao(Nome) == ultimo;
}

std::string TrocaExtensao(const std::string& Nome, const std::string& Extensao)
{
    if (Nome.empty())
        return "";
    const auto ponto = PontoDaExtensao(Nome);
    if (ponto != std::string::npos)
        return Nome.substr(0, ponto + 1) + Extensao;
    return Nome + "." + Extensao;
}

}  // namespace app
