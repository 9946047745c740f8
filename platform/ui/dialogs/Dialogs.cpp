#include "platform/ui/dialogs/Dialogs.h"

#include <unistd.h>

#include <algorithm>

#include "platform/ui/core/application/Application.h"
#include "platform/ui/dialogs/Prompter.h"

namespace plat {

namespace {

// The extension of the filter's first pattern when it is a plain "*.ext",
// else empty.
std::string FilterExtension(const std::string& filter, int index)
{
    if (index < 1)
        return {};
    std::size_t start = 0;
    // Skip to the patterns of the filter: after its description's '|'.
    for (int separators = 2 * index - 1; separators > 0; --separators) {
        start = filter.find('|', start);
        if (start == std::string::npos)
            return {};
        ++start;
    }
    const std::string patterns = filter.substr(start, filter.find('|', start) - start);
    const std::string first = patterns.substr(0, patterns.find(';'));
    if (first.size() < 3 || first.compare(0, 2, "*.") != 0)
        return {};
    const std::string ext = first.substr(2);
    return ext.find_first_of("*?.") == std::string::npos ? ext : std::string();
}

std::string WithDefaultExtension(const std::string& name, const std::string& defaultExt, const std::string& filter,
                                 int filterIndex)
{
    const std::size_t baseStart = name.rfind('/') == std::string::npos ? 0 : name.rfind('/') + 1;
    const std::size_t dot = name.rfind('.');
    const bool hasExtension = dot != std::string::npos && dot >= baseStart && dot + 1 < name.size();
    if (defaultExt.empty() || baseStart == name.size() || hasExtension)
        return name;
    const std::string filterExt = FilterExtension(filter, filterIndex);
    const std::string ext = filterExt.empty() ? defaultExt : filterExt;
    // A name typed with a closing dot takes the extension after that dot.
    return name.back() == '.' ? name + ext : name + '.' + ext;
}

}  // namespace

std::string SaveFileNameProblem(const std::string& path, const std::string& defaultExt)
{
    const bool control = std::any_of(path.begin(), path.end(), [](char c) {
        const auto byte = static_cast<unsigned char>(c);
        return byte < 0x20 || byte == 0x7F;
    });
    if (control)
        return "O nome do arquivo não pode conter quebras de linha, tabulações ou outros caracteres de controle. "
               "Digite o nome em uma só linha.";
    const std::size_t slash = path.rfind('/');
    const std::string folder = slash == std::string::npos ? std::string(".") : path.substr(0, std::max<std::size_t>(slash, 1));
    const std::string name = slash == std::string::npos ? path : path.substr(slash + 1);
    const std::string saved = WithDefaultExtension(name, defaultExt, std::string(), 0);
    long longestName = ::pathconf(folder.c_str(), _PC_NAME_MAX);
    if (longestName <= 0)
        longestName = 255;
    long longestPath = ::pathconf(folder.c_str(), _PC_PATH_MAX);
    if (longestPath <= 0)
        longestPath = 4096;
    if (saved.size() > static_cast<std::size_t>(longestName) ||
        folder.size() + 1 + saved.size() >= static_cast<std::size_t>(longestPath))
        return "O nome do arquivo é longo demais para ser gravado. Escolha um nome mais curto.";
    return {};
}

bool TOpenDialog::Execute()
{
    return Run(false);
}

bool TSaveDialog::Execute()
{
    return Run(true);
}

bool TOpenDialog::Run(bool save)
{
    Application();
    const std::optional<FileDialogAnswer> chosen = CurrentPrompter().ChooseFile(
        FileDialogRequest{filter_, fileName_, save, title_, defaultExt_, filterIndex_, initialDir_});
    if (!chosen)
        return false;
    filterIndex_ = chosen->filterIndex;
    fileName_ = save ? WithDefaultExtension(chosen->fileName, defaultExt_, filter_, filterIndex_) : chosen->fileName;
    return true;
}

}  // namespace plat
