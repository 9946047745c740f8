// torvane-engine: runs the consistency calculation or the candidate correlation on a
// database file without windows, for developers and scripts.
#include <iostream>
#include <string>
#include <vector>

#include "platform/rtl/files/FileSizeSignal.h"
#include "tools/engine-driver/Argumentos.h"
#include "tools/engine-driver/Execucao.h"

int main(int argc, char** argv)
{
    plat::IgnoreFileSizeSignal();
    const std::vector<std::string> argumentos(argv + 1, argv + argc);
    std::string erro;
    const auto comando = tools::LerArgumentos(argumentos, erro);
    if (!comando) {
        std::cerr << "torvane-engine: " << erro << '\n' << tools::Uso();
        return 2;
    }
    return tools::Executar(*comando, std::cout, std::cerr);
}
