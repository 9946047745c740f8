#include "engine/mensagens/MensagemTipos.h"

#include <array>

#include "platform/ui/core/Forms.h"

namespace engine {

namespace {

struct DadosBotao {
    const char* nome;
    const char* portugues;
    const char* espanhol;
    int resultado;
};

constexpr std::array<DadosBotao, QuantidadeBotoesMensagem> botoes{{
    {"Yes", "Sim", "Sí", plat::mrYes},
    {"No", "Não", "No", plat::mrNo},
    {"OK", "OK", "OK", plat::mrOk},
    {"Cancel", "Cancelar", "Cancelar", plat::mrCancel},
    {"Abort", "Abortar", "Abortar", plat::mrAbort},
    {"Retry", "Tentar Novamente", "Reintento", plat::mrRetry},
    {"Ignore", "Ignorar", "Ignorar", plat::mrIgnore},
    {"All", "Todos", "Todos", plat::mrAll},
    {"NoToAll", "Não para Todos", "No para Todos", plat::mrNoToAll},
    {"YesToAll", "Sim para Todos", "Sí para Todos", plat::mrYesToAll},
    {"Help", "Ajuda", "Ayuda", plat::mrNone},
}};

const DadosBotao& Dados(TBotaoMensagem botao)
{
    return botoes.at(static_cast<std::size_t>(botao));
}

}  // namespace

bool IdiomaEspanhol(const std::string& idioma)
{
    return idioma == "Espanhol";
}

std::string NomeBotao(TBotaoMensagem botao)
{
    return Dados(botao).nome;
}

std::string LegendaBotao(TBotaoMensagem botao, const std::string& idioma)
{
    return IdiomaEspanhol(idioma) ? Dados(botao).espanhol : Dados(botao).portugues;
}

int ResultadoBotao(TBotaoMensagem botao)
{
    return Dados(botao).resultado;
}

std::string LegendaTipo(TTipoMensagem tipo, const std::string& idioma)
{
    const bool espanhol = IdiomaEspanhol(idioma);
    switch (tipo) {
    case tmAviso:
        return "Aviso";
    case tmErro:
        return espanhol ? "Error" : "Erro";
    case tmInformacao:
        return espanhol ? "Información" : "Informação";
    case tmConfirmacao:
        return espanhol ? "Confirmación" : "Confirmação";
    case tmPersonalizada:
        break;
    }
    return {};
}

TBotaoMensagem BotaoPadrao(TBotoesMensagem botoes)
{
    if (botoes.Contem(bmOK))
        return bmOK;
    return botoes.Contem(bmSim) ? bmSim : bmRepetir;
}

TBotaoMensagem BotaoCancelar(TBotoesMensagem botoes)
{
    if (botoes.Contem(bmCancelar))
        return bmCancelar;
    return botoes.Contem(bmNao) ? bmNao : bmOK;
}

}  // namespace engine
