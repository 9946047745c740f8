#pragma once
// What must hold for every control of a kind, checked by the walker after every
// action on the window it walks. Each check has a short name, which a failure and
// the table of known faults carry:
//   foco-no-clique        a clicked box, list or grid takes the focus, or looks as if it takes nothing
//   aparencia-desabilitada a box that takes nothing looks it: the face of a disabled box, no value shown
//   selecao-na-entrada    a box entered by the keyboard or by its window's opening shows its text selected
//   digitar-substitui     typing over a box whose text is selected replaces the text
//   digitado-no-foco      typed text lands in the box that has the focus, and nowhere else
//   popup-esc, popup-clique-fora    a pop-up menu or panel closes on Esc and on a click elsewhere
//   grade-colunas-teclas, grade-colunas-barra   every column of a grid is reached by Right and by the bar
//   grade-linhas-teclas, grade-linhas-barra     every row of a grid is reached by Ctrl+End and by the bar
//   texto-ingles, nome-interno   no message or caption shows English, SQL or an internal name
//   janela-maior-que-tela, corta-controles      no window is larger than the screen, none cuts its
//                                               controls at its smallest size
//   fecha                 the close box closes the window or a message says why not
#include <cstddef>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace plat {
class ScriptedPrompter;
class TControl;
class TForm;
}  // namespace plat

namespace andarilho {

struct TAcao;

struct TFalha {
    std::string janela;      // the form's name
    std::string titulo;      // its caption
    std::string controle;    // the control's path, or the window's part the check looks at
    std::string verificacao;
    std::string detalhe;
    std::size_t passo = 0;   // the action after which it was seen (0: on opening)
};

class TVerificador {
public:
    // The prompter whose record holds the messages shown offscreen; none on a real
    // display, where a message is a window of its own, checked as it shows.
    explicit TVerificador(plat::ScriptedPrompter* prompter);

    // What holds as the window opens.
    void NaAbertura(plat::TForm& form);
    // What the checks after the action need to know of the window before it.
    void Antes(plat::TForm& form, const TAcao& acao);
    void Depois(plat::TForm& form, const TAcao& acao, plat::TControl* alvo);
    // The click of the action landed on the open pop-up, which lay over its control:
    // no click elsewhere.
    void CliqueNoPopup() { cliqueNoPopup_ = true; }
    // The messages and windows the prompter was shown since the last look.
    void Mensagens(const std::string& causa);
    // A window shown over the walked one (a message, a side window, a preview).
    void JanelaMostrada(plat::TForm& form);
    // The close box was pressed; the window is still there (aberta) or not.
    void DepoisDeFechar(plat::TForm& form, bool aberta);

    // The window at its smallest size: every control within it.
    void CortesNoMinimo(plat::TForm& form);

    const std::vector<TFalha>& Falhas() const { return falhas_; }
    void ContaPasso() { ++passo_; }

private:
    void Falha(const plat::TForm& form, const std::string& controle, const std::string& verificacao,
               const std::string& detalhe);
    void Legendas(plat::TForm& form);
    void Tamanho(plat::TForm& form);
    void SelecaoDoFoco(plat::TForm& form, const std::string& como);
    void AparenciaDosDesabilitados(plat::TForm& form);

    plat::ScriptedPrompter* prompter_;
    std::size_t Mostradas() const;
    std::vector<TFalha> falhas_;
    std::set<std::string> vistas_;
    std::size_t mensagensLidas_ = 0;
    std::size_t passo_ = 0;
    // Before the action.
    plat::TControl* focoAntes_ = nullptr;
    std::string textoDoFocoAntes_;
    bool focoTodoSelecionado_ = false;
    std::map<std::string, std::string> textosAntes_;
    std::set<std::string> paineisAntes_;
    bool popupAntes_ = false;
    bool cliqueNoPopup_ = false;
    std::string paginaAntes_;
    // Panels that opened over the window on a click, by path, with their opener.
    std::map<std::string, std::string> paineisAbertos_;
    std::string ultimoTitulo_;
};

// Whether the control looks as if it takes nothing: a Qt widget disabled, or a
// self-drawn box painted without the face of one that takes text (no dark text,
// not the background of an editable box).
bool PareceNaoAceitar(plat::TControl& controle);
// The text a box shows (its line, a spin's number, a combo's line), and whether all
// of it is selected.
std::string TextoDaCaixa(plat::TControl& controle);
bool TodoSelecionado(plat::TControl& controle);

}  // namespace andarilho
