// The engine driver's command line; the input's NUL bytes split it into arguments.
#include <vector>

#include "fuzz/FuzzTarget.h"
#include "tools/engine-driver/Argumentos.h"

void fuzz::FuzzOne(std::string_view input)
{
    std::vector<std::string> arguments;
    std::size_t start = 0;
    for (std::size_t i = 0; i <= input.size(); ++i)
        if (i == input.size() || input[i] == '\0') {
            arguments.emplace_back(input.substr(start, i - start));
            start = i + 1;
        }
    std::string error;
    const auto command = tools::LerArgumentos(arguments, error);
    Check(command.has_value() || !error.empty(), "a refused command line says why");
}
