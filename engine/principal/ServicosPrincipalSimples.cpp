#include "engine/principal/ServicosPrincipalSimples.h"

namespace engine {

void ServicosPrincipalSimples::MostraProgresso(const std::string& legenda)
{
    progressoAberto_ = true;
    legendaProgresso_ = legenda;
}

void ServicosPrincipalSimples::FechaProgresso()
{
    progressoAberto_ = false;
}

}  // namespace engine
