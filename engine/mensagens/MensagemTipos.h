#pragma once
// The vocabulary of the system's message dialogs: dialog types, button kinds and
// sets of them, with the captions in both languages and each kind's modal result.
#include <cstdint>
#include <initializer_list>
#include <string>

namespace engine {

enum TTipoMensagem : int { tmAviso = 0, tmErro = 1, tmInformacao = 2, tmConfirmacao = 3, tmPersonalizada = 4 };

// In the order the buttons stand in a dialog.
enum TBotaoMensagem : int {
    bmSim = 0,
    bmNao = 1,
    bmOK = 2,
    bmCancelar = 3,
    bmAbortar = 4,
    bmRepetir = 5,
    bmIgnorar = 6,
    bmTodos = 7,
    bmNaoParaTodos = 8,
    bmSimParaTodos = 9,
    bmAjuda = 10,
};
inline constexpr int QuantidadeBotoesMensagem = 11;

// A set of button kinds: bit n stands for the kind of ordinal n.
class TBotoesMensagem {
public:
    constexpr TBotoesMensagem() = default;
    constexpr TBotoesMensagem(std::initializer_list<TBotaoMensagem> botoes)
    {
        for (const TBotaoMensagem b : botoes)
            bits_ = static_cast<std::uint16_t>(bits_ | (1u << b));
    }
    static constexpr TBotoesMensagem DeBits(std::uint16_t bits)
    {
        TBotoesMensagem s;
        s.bits_ = static_cast<std::uint16_t>(bits & ((1u << QuantidadeBotoesMensagem) - 1));
        return s;
    }

    constexpr std::uint16_t Bits() const { return bits_; }
    constexpr bool Contem(TBotaoMensagem b) const { return (bits_ & (1u << b)) != 0; }
    constexpr bool Vazio() const { return bits_ == 0; }
    constexpr int Quantidade() const
    {
        int n = 0;
        for (int b = 0; b < QuantidadeBotoesMensagem; ++b)
            n += Contem(static_cast<TBotaoMensagem>(b)) ? 1 : 0;
        return n;
    }
    constexpr bool operator==(const TBotoesMensagem&) const = default;

private:
    std::uint16_t bits_ = 0;
};

// "Espanhol" selects the Spanish texts; any other language the Portuguese ones.
bool IdiomaEspanhol(const std::string& idioma);

// The button's component name ("Yes", "NoToAll", ...), caption and modal result
// (0 for Help, which does not close the dialog).
std::string NomeBotao(TBotaoMensagem botao);
std::string LegendaBotao(TBotaoMensagem botao, const std::string& idioma);
int ResultadoBotao(TBotaoMensagem botao);

// The dialog caption of a type; empty for tmPersonalizada, which takes the application's title.
std::string LegendaTipo(TTipoMensagem tipo, const std::string& idioma);

// The button Enter presses: OK, else Yes, else Retry. The one Esc presses: Cancel,
// else No, else OK. Either may be absent from the set, and then nothing answers.
TBotaoMensagem BotaoPadrao(TBotoesMensagem botoes);
TBotaoMensagem BotaoCancelar(TBotoesMensagem botoes);

}  // namespace engine
