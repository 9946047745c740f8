// The actions and how often each is drawn: clicks and typing most, the long ones
// (a held key, the window resized) least, so forty actions reach most controls of a
// window and still take each kind of action now and then. A page not yet shown
// draws its tab more often, a few pages a walk, until every page was shown.
#include "tests/walker/Acoes.h"

#include <vector>

#include "platform/ui/controls/Notebook.h"
#include "platform/ui/core/Forms.h"
#include "tests/walker/Controles.h"

namespace andarilho {

namespace {

struct TPeso {
    TGesto gesto;
    int peso;
};

// How often each action is drawn: clicks and typing most, the long ones least.
const std::vector<TPeso>& Pesos()
{
    static const std::vector<TPeso> pesos = {
        {TGesto::Clique, 22},      {TGesto::DuploClique, 4}, {TGesto::CliqueDireito, 4},
        {TGesto::CliqueNoFundo, 2}, {TGesto::Aba, 4},        {TGesto::Tab, 9},
        {TGesto::ShiftTab, 4},     {TGesto::Digita, 9},     {TGesto::DigitaDecimal, 3},
        {TGesto::Esc, 5},          {TGesto::Enter, 4},      {TGesto::Esquerda, 2},
        {TGesto::Direita, 2},      {TGesto::Acima, 2},      {TGesto::Abaixo, 3},
        {TGesto::Home, 2},         {TGesto::End, 2},        {TGesto::CtrlHome, 1},
        {TGesto::CtrlEnd, 2},      {TGesto::RodaAbaixo, 3}, {TGesto::RodaAcima, 1},
        {TGesto::SeguraDireita, 3}, {TGesto::SeguraBarraDireita, 3}, {TGesto::BarraAoFim, 2},
        {TGesto::Redimensiona, 2},
    };
    return pesos;
}

// A page not yet shown makes its tab this many times likelier.
constexpr int PesoDaAbaNova = 5;

// The tabs of the page control whose pages no walk showed yet.
std::vector<int> AbasNovas(const TControle& abas, const TJaAlcancado& alcancado)
{
    std::vector<int> novas;
    auto* pc = dynamic_cast<plat::TPageControl*>(abas.controle);
    if (pc == nullptr || !alcancado)
        return novas;
    for (int i = 0; i < pc->PageCount(); ++i) {
        plat::TTabSheet* pagina = pc->Pages(i);
        if (pagina->TabVisible() && !alcancado(abas.caminho + "/" + pagina->Name()))
            novas.push_back(i);
    }
    return novas;
}

}  // namespace

bool NoFoco(TGesto g)
{
    switch (g) {
    case TGesto::Tab: case TGesto::ShiftTab: case TGesto::Digita: case TGesto::DigitaDecimal:
    case TGesto::Esc: case TGesto::Enter: case TGesto::Esquerda: case TGesto::Direita: case TGesto::Acima:
    case TGesto::Abaixo: case TGesto::Home: case TGesto::End: case TGesto::CtrlHome: case TGesto::CtrlEnd:
    case TGesto::SeguraDireita: case TGesto::CliqueNoFundo: case TGesto::Redimensiona:
        return true;
    default:
        return false;
    }
}


std::string Descreve(const TAcao& a)
{
    const std::string em = a.caminho.empty() ? std::string() : " em " + a.caminho;
    switch (a.gesto) {
    case TGesto::Clique: return "clique" + em;
    case TGesto::DuploClique: return "duplo clique" + em;
    case TGesto::CliqueDireito: return "clique direito" + em;
    case TGesto::CliqueNoFundo: return "clique no fundo da janela";
    case TGesto::Aba: return "aba " + std::to_string(a.indice) + em;
    case TGesto::Tab: return "Tab";
    case TGesto::ShiftTab: return "Shift+Tab";
    case TGesto::Digita: return "digita \"5\"";
    case TGesto::DigitaDecimal: return "digita \"1,5\"";
    case TGesto::Esc: return "Esc";
    case TGesto::Enter: return "Enter";
    case TGesto::Esquerda: return "Esquerda";
    case TGesto::Direita: return "Direita";
    case TGesto::Acima: return "Acima";
    case TGesto::Abaixo: return "Abaixo";
    case TGesto::Home: return "Home";
    case TGesto::End: return "End";
    case TGesto::CtrlHome: return "Ctrl+Home";
    case TGesto::CtrlEnd: return "Ctrl+End";
    case TGesto::RodaAbaixo: return "roda para baixo" + em;
    case TGesto::RodaAcima: return "roda para cima" + em;
    case TGesto::SeguraDireita: return "Direita segurada";
    case TGesto::SeguraBarraDireita: return "seta direita da barra segurada" + em;
    case TGesto::BarraAoFim: return "barra vertical levada ao fim" + em;
    case TGesto::Redimensiona: return "janela levada ao tamanho mínimo e de volta";
    }
    return "?";
}

TAcao Sorteia(plat::TForm& form, std::mt19937& sorte, const TJaAlcancado& alcancado)
{
    const std::vector<TControle> lista = Controles(form);
    bool haAbaNova = false;
    for (const TControle& c : lista)
        if (c.tipo == TTipo::Abas && Mostrado(*c.controle) && !AbasNovas(c, alcancado).empty())
            haAbaNova = true;
    const auto peso = [&](const TPeso& p) { return p.gesto == TGesto::Aba && haAbaNova ? p.peso * PesoDaAbaNova : p.peso; };
    int total = 0;
    for (const TPeso& p : Pesos())
        total += peso(p);
    int escolha = std::uniform_int_distribution<int>(0, total - 1)(sorte);
    TAcao acao;
    for (const TPeso& p : Pesos()) {
        if (escolha < peso(p)) {
            acao.gesto = p.gesto;
            break;
        }
        escolha -= peso(p);
    }
    if (NoFoco(acao.gesto))
        return acao;
    std::vector<const TControle*> mostrados;
    std::vector<const TControle*> preferidos;
    for (const TControle& c : lista) {
        if (!Mostrado(*c.controle))
            continue;
        mostrados.push_back(&c);
        const bool barra = acao.gesto == TGesto::SeguraBarraDireita || acao.gesto == TGesto::BarraAoFim ||
                           acao.gesto == TGesto::RodaAbaixo || acao.gesto == TGesto::RodaAcima;
        if ((barra && EhGrade(c.tipo)) ||
            (acao.gesto == TGesto::Aba && c.tipo == TTipo::Abas && (!haAbaNova || !AbasNovas(c, alcancado).empty())))
            preferidos.push_back(&c);
    }
    const std::vector<const TControle*>& de = preferidos.empty() ? mostrados : preferidos;
    if (de.empty())
        return TAcao{TGesto::Tab, "", 0};
    const TControle& alvo = *de[std::uniform_int_distribution<std::size_t>(0, de.size() - 1)(sorte)];
    acao.caminho = alvo.caminho;
    if (acao.gesto == TGesto::Aba) {
        auto* pc = dynamic_cast<plat::TPageControl*>(alvo.controle);
        const std::vector<int> novas = AbasNovas(alvo, alcancado);
        if (pc == nullptr || pc->PageCount() == 0)
            acao.gesto = TGesto::Clique;
        else if (!novas.empty())
            acao.indice = novas[std::uniform_int_distribution<std::size_t>(0, novas.size() - 1)(sorte)];
        else
            acao.indice = std::uniform_int_distribution<int>(0, pc->PageCount() - 1)(sorte);
    }
    return acao;
}

}  // namespace andarilho
