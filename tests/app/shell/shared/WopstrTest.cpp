// Finding and replacing the extension of a path, with folders that hold dots.
#include <gtest/gtest.h>

#include <string>

#include "app/shell/shared/Wopstr.h"

namespace app {
namespace {

TEST(Wopstr, ReplacesOnlyAnExtensionOfTheFileName)
{
    const std::string longo(70, 'x');
    struct Caso {
        std::string nome;
        bool temExtensao;
        int posicao;
        std::string trocado;
    };
    const Caso casos[] = {
        {"C:\\Torvane\\bd\\mypluvio.shp", true, 23, "C:\\Torvane\\bd\\mypluvio.dbf"},
        {"C:\\Torvane.2\\bd\\mypluvio", false, 11, "C:\\Torvane.2\\bd\\mypluvio.dbf"},
        {"/opt/torvane/bd/mypluvio", false, 0, "/opt/torvane/bd/mypluvio.dbf"},
        // A folder with a dot: the separator after it, however far, is not an extension.
        {"/home/ana/.local/torvane/bd/mypluvio", false, 11, "/home/ana/.local/torvane/bd/mypluvio.dbf"},
        {"C:\\a.b\\" + longo + "\\mypluvio", false, 5, "C:\\a.b\\" + longo + "\\mypluvio.dbf"},
        {"mypluvio.", true, 9, "mypluvio.dbf"},
        {"", false, 0, ""},
    };
    for (const Caso& caso : casos) {
        std::uint16_t posicao = 99;
        EXPECT_EQ(TemExtensao(caso.nome, posicao), caso.temExtensao) << caso.nome;
        EXPECT_EQ(posicao, caso.posicao) << caso.nome;
        EXPECT_EQ(TrocaExtensao(caso.nome, "dbf"), caso.trocado) << caso.nome;
    }
}

}  // namespace
}  // namespace app
