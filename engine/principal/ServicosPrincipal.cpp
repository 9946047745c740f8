#include "engine/principal/ServicosPrincipal.h"

#include "platform/rtl/Exceptions.h"

namespace engine {

namespace {
ServicosPrincipal* principalAtual = nullptr;
}

ServicosPrincipal* FPrincipal()
{
    return principalAtual;
}

void DefinirFPrincipal(ServicosPrincipal* principal)
{
    principalAtual = principal;
}

plat::TADOConnection& ConexaoTrabalho()
{
    plat::TADOConnection* const conexao = principalAtual != nullptr ? principalAtual->ConexaoTrabalho() : nullptr;
    if (conexao == nullptr)
        throw plat::EInvalidOperation("Não há conexão com o banco de dados de trabalho.");
    return *conexao;
}

}  // namespace engine
