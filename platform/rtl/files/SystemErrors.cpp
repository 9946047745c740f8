#include "platform/rtl/files/SystemErrors.h"

// A file message is Portuguese up to its reason, which the system words in English:
// the reasons a person meets with files (a name that is gone, a folder with no
// right to write, a full or read-only disk, a size limit, a folder where a file was
// meant) are said here; a rarer one keeps the system's text, which still names it.

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <new>

#include "platform/rtl/Exceptions.h"

namespace plat {

std::string SystemErrorText(int error)
{
    switch (error) {
    case ENOENT:
        return "Arquivo ou pasta inexistente.";
    case EACCES:
    case EPERM:
        return "Permissão negada.";
    case ENOSPC:
        return "Não há espaço livre no disco.";
    case EROFS:
        return "O disco é somente leitura.";
    case EFBIG:
        return "O arquivo passa do tamanho permitido.";
    case EISDIR:
        return "O nome é de uma pasta.";
    default:
        return std::strerror(error);
    }
}

std::string SystemErrorText(const std::error_code& error)
{
    if (error.category() == std::generic_category() || error.category() == std::system_category())
        return SystemErrorText(error.value());
    return error.message();
}

std::string ExceptionText(const std::exception& error)
{
    if (dynamic_cast<const Exception*>(&error) != nullptr)
        return error.what();
    if (const auto* file = dynamic_cast<const std::filesystem::filesystem_error*>(&error)) {
        std::string text = "Erro de arquivo";
        if (!file->path1().empty())
            text += " \"" + file->path1().string() + "\"";
        return text + ": " + SystemErrorText(file->code());
    }
    if (dynamic_cast<const std::bad_alloc*>(&error) != nullptr)
        return "Memória insuficiente para concluir a operação.";
    return error.what();
}

}  // namespace plat
