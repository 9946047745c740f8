#pragma once
// Where the parts of a message dialog go, in dialog units derived from the
// dialog's font: the icon, the message and the row of buttons, and the size of
// the client area that holds them. Measuring is the caller's; this is arithmetic.
#include <functional>
#include <string>
#include <vector>

#include "engine/mensagens/MensagemTipos.h"

namespace engine {

struct MetricasMensagem {
    int margemHorizontal = 0;
    int margemVertical = 0;
    int espacoHorizontal = 0;
    int espacoVertical = 0;
    int larguraBotao = 0;
    int alturaBotao = 0;
    int espacoBotoes = 0;
};

// From the average width of the 52 letters "A".."Z", "a".."z" and their height.
MetricasMensagem CalcularMetricas(int larguraMedia, int altura);

// The widest of the base width and the captions of the set's kinds (each plus 8).
// A caption is measured once per process, the first time a dialog needs its kind.
int LarguraBotoes(TBotoesMensagem botoes, const std::string& idioma, int larguraBase,
                  const std::function<int(const std::string& legenda)>& medir);

struct RetanguloMensagem {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
};

struct BotaoNoLayout {
    TBotaoMensagem botao = bmOK;
    RetanguloMensagem limites;
};

struct LayoutMensagem {
    int larguraCliente = 0;
    int alturaCliente = 0;
    RetanguloMensagem icone;  // empty without an icon
    RetanguloMensagem texto;
    std::vector<BotaoNoLayout> botoes;  // in the order of the kinds
};

struct EntradaLayoutMensagem {
    MetricasMensagem metricas;
    int larguraTexto = 0;  // the message as laid out, word-wrapped
    int alturaTexto = 0;
    bool temIcone = false;
    TBotoesMensagem botoes;
    int larguraBotao = 0;  // from LarguraBotoes
    bool direitaParaEsquerda = false;
};

inline constexpr int TamanhoIconeMensagem = 32;

LayoutMensagem CalcularLayoutMensagem(const EntradaLayoutMensagem& entrada);

}  // namespace engine
