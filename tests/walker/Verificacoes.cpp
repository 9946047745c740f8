// The checks read what the window shows (the focus, the texts, the selection, the
// pixels of a self-drawn box, the scroll position of a grid, what is open over the
// window) and never what the program meant: a box whose text is not selected is a
// fault whether or not its window's code selected it.
#include "tests/walker/Verificacoes.h"

#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QImage>
#include <QLineEdit>
#include <QPixmap>
#include <QWidget>

#include <algorithm>
#include <map>

#include "grid/control/core/BaseGrid.h"
#include "grid/db/core/CustomDBGrid.h"
#include "platform/data/controls/DataSource.h"
#include "platform/data/dataset/DataSet.h"
#include "platform/ui/controls/Edit.h"
#include "platform/ui/controls/MaskEdit.h"
#include "platform/ui/controls/Notebook.h"
#include "platform/ui/controls/StdCtrls.h"
#include "platform/ui/core/CustomControl.h"
#include "platform/ui/core/Forms.h"
#include "platform/ui/core/application/Screen.h"
#include "platform/ui/dialogs/ScriptedPrompter.h"
#include "platform/ui/input/Input.h"
#include "tests/app/TextosLegiveis.h"
#include "tests/walker/Acoes.h"
#include "tests/walker/Controles.h"

namespace andarilho {

namespace {

QLineEdit* LinhaDe(plat::TControl& c)
{
    if (!c.HasWidget())
        return nullptr;
    QWidget* w = c.Widget();
    if (auto* linha = qobject_cast<QLineEdit*>(w))
        return linha;
    if (auto* combo = qobject_cast<QComboBox*>(w))
        return combo->lineEdit();
    if (qobject_cast<QAbstractSpinBox*>(w) != nullptr)
        return w->findChild<QLineEdit*>();
    return nullptr;
}

bool HabilitadoAteAJanela(plat::TControl& controle)
{
    for (plat::TControl* c = &controle; c != nullptr; c = c->Parent()) {
        if (!c->Enabled())
            return false;
        if (dynamic_cast<plat::TForm*>(c) != nullptr)
            break;
    }
    return true;
}

bool SomenteLeitura(plat::TControl& c)
{
    if (auto* linha = LinhaDe(c))
        return linha->isReadOnly();
    if (auto* e = dynamic_cast<plat::TEdit*>(&c))
        return e->ReadOnly();
    return false;
}

// The grid the control is, or stands in (a cell's editor).
grid::TtsBaseGrid* GradeDe(plat::TControl* c)
{
    for (; c != nullptr; c = c->Parent())
        if (auto* g = dynamic_cast<grid::TtsBaseGrid*>(c))
            return g;
    return nullptr;
}

const TControle* Achado(const std::vector<TControle>& lista, const plat::TControl* c)
{
    for (const TControle& item : lista)
        if (item.controle == c)
            return &item;
    return nullptr;
}

// The path of the control in the list, or of the nearest parent listed.
std::string CaminhoDe(const std::vector<TControle>& lista, plat::TControl* c)
{
    for (plat::TControl* p = c; p != nullptr; p = p->Parent())
        if (const TControle* item = Achado(lista, p))
            return item->caminho + (p == c ? "" : "/" + (c->Name().empty() ? std::string("(editor)") : c->Name()));
    return c != nullptr ? c->Name() : std::string("(nenhum)");
}

bool EhDeTexto(TTipo tipo) { return tipo == TTipo::Caixa || tipo == TTipo::Giro || tipo == TTipo::Combo; }

bool TomaFocoNoClique(TTipo tipo)
{
    return EhDeTexto(tipo) || tipo == TTipo::ListaMarcada || tipo == TTipo::Lista || EhGrade(tipo);
}

bool TemLegenda(const plat::TControl& c, TTipo tipo)
{
    return tipo == TTipo::Botao || tipo == TTipo::Marca || tipo == TTipo::Painel ||
           dynamic_cast<const plat::TLabel*>(&c) != nullptr || dynamic_cast<const plat::TTabSheet*>(&c) != nullptr ||
           (tipo == TTipo::Outro && dynamic_cast<const plat::TWinControl*>(&c) != nullptr);
}

QRect NaJanela(plat::TControl& c, QWidget& janela)
{
    QWidget* w = c.Widget();
    return QRect(w->mapTo(&janela, QPoint(0, 0)), w->size());
}

bool Contem(const std::string& pai, const std::string& filho)
{
    return filho == pai || filho.rfind(pai + "/", 0) == 0;
}

}  // namespace

std::string TextoDaCaixa(plat::TControl& c)
{
    if (auto* linha = LinhaDe(c))
        return linha->text().toStdString();
    return c.Text();
}

bool TodoSelecionado(plat::TControl& c)
{
    if (auto* m = dynamic_cast<plat::TCustomMaskEdit*>(&c))
        return m->SelLength() == static_cast<int>(m->Text().size());
    if (auto* linha = LinhaDe(c))
        return linha->text().isEmpty() || linha->selectedText() == linha->text();
    return true;
}

bool PareceNaoAceitar(plat::TControl& c)
{
    if (!c.HasWidget())
        return true;
    QWidget* w = c.Widget();
    // Qt draws its own widgets disabled; a self-drawn control shows what it paints.
    if (dynamic_cast<plat::TCustomControl*>(&c) == nullptr)
        return !w->isEnabled();
    // A self-drawn box: its face, inside the frame, holds no dark text and is not
    // the background of a box that takes text.
    const QImage imagem = w->grab().toImage();
    const QRect dentro = imagem.rect().adjusted(3, 3, -3, -3);
    if (dentro.width() <= 0 || dentro.height() <= 0)
        return false;
    std::map<QRgb, int> cores;
    int escuros = 0;
    for (int y = dentro.top(); y <= dentro.bottom(); ++y)
        for (int x = dentro.left(); x <= dentro.right(); ++x) {
            const QColor cor = imagem.pixelColor(x, y);
            if (std::max({cor.red(), cor.green(), cor.blue()}) < 100)
                ++escuros;
            ++cores[cor.rgb()];
        }
    const auto fundo = std::max_element(cores.begin(), cores.end(),
                                        [](const auto& a, const auto& b) { return a.second < b.second; });
    const QColor deQuemAceita = QColor::fromRgb(plat::ColorToRGB(plat::clWindow) & 0xFF,
                                                (plat::ColorToRGB(plat::clWindow) >> 8) & 0xFF,
                                                (plat::ColorToRGB(plat::clWindow) >> 16) & 0xFF);
    return escuros == 0 && QColor::fromRgb(fundo->first) != deQuemAceita;
}

TVerificador::TVerificador(plat::ScriptedPrompter* prompter)
    : prompter_(prompter), mensagensLidas_(prompter != nullptr ? prompter->Shown().size() : 0)
{
}

std::size_t TVerificador::Mostradas() const { return prompter_ != nullptr ? prompter_->Shown().size() : 0; }

void TVerificador::Falha(const plat::TForm& form, const std::string& controle, const std::string& verificacao,
                         const std::string& detalhe)
{
    const std::string chave = form.Name() + "|" + controle + "|" + verificacao;
    if (!vistas_.insert(chave).second)
        return;
    falhas_.push_back({form.Name(), form.Caption(), controle, verificacao, detalhe, passo_});
}

void TVerificador::NaAbertura(plat::TForm& form)
{
    ultimoTitulo_ = form.Caption();
    Mensagens("a abertura");
    Tamanho(form);
    Legendas(form);
    SelecaoDoFoco(form, "pela abertura da janela");
    AparenciaDosDesabilitados(form);
}

void TVerificador::Antes(plat::TForm& form, const TAcao& acao)
{
    (void)acao;
    const std::vector<TControle> lista = Controles(form);
    focoAntes_ = plat::GetFocus();
    const TControle* foco = nullptr;
    for (plat::TControl* p = focoAntes_; p != nullptr && foco == nullptr; p = p->Parent())
        foco = Achado(lista, p);
    textoDoFocoAntes_ = foco != nullptr ? TextoDaCaixa(*foco->controle) : std::string();
    focoTodoSelecionado_ = foco != nullptr && EhDeTexto(foco->tipo) && TodoSelecionado(*foco->controle);
    textosAntes_.clear();
    paineisAntes_.clear();
    paginaAntes_.clear();
    for (const TControle& c : lista) {
        if (!Mostrado(*c.controle))
            continue;
        if (EhDeTexto(c.tipo))
            textosAntes_[c.caminho] = TextoDaCaixa(*c.controle);
        else if (c.tipo == TTipo::Painel)
            paineisAntes_.insert(c.caminho);
        else if (auto* pc = dynamic_cast<plat::TPageControl*>(c.controle))
            paginaAntes_ += c.caminho + "=" + std::to_string(pc->ActivePageIndex()) + ";";
    }
    popupAntes_ = QApplication::activePopupWidget() != nullptr;
    cliqueNoPopup_ = false;
}

void TVerificador::Depois(plat::TForm& form, const TAcao& acao, plat::TControl* alvo)
{
    const std::size_t mensagensAntes = mensagensLidas_;
    Mensagens(Descreve(acao));
    QWidget* modal = QApplication::activeModalWidget();
    const bool houveJanela = Mostradas() != mensagensAntes || (modal != nullptr && modal != form.Widget());
    const std::vector<TControle> lista = Controles(form);
    const TControle* doAlvo = Achado(lista, alvo);
    const bool clique = acao.gesto == TGesto::Clique || acao.gesto == TGesto::DuploClique;

    // A click on what takes the focus gives it, unless it looks as if it takes nothing
    // (a click that closes an open pop-up goes no further).
    if (clique && !popupAntes_ && doAlvo != nullptr && TomaFocoNoClique(doAlvo->tipo) && !houveJanela && Mostrado(*alvo) &&
        !TemOFoco(*alvo) && !PareceNaoAceitar(*alvo))
        Falha(form, doAlvo->caminho, "foco-no-clique",
              "o clique não lhe deu o foco, que está em " + OndeEstaOFoco() +
                  ", mas a caixa parece aceitar: o que se digitar agora vai para " + OndeEstaOFoco());

    // Typing replaces a selected text and lands where the focus is.
    if (acao.gesto == TGesto::Digita || acao.gesto == TGesto::DigitaDecimal) {
        const std::string foco = CaminhoDe(lista, focoAntes_);
        for (const TControle& c : lista) {
            const auto antes = textosAntes_.find(c.caminho);
            if (antes == textosAntes_.end() || !Mostrado(*c.controle))
                continue;
            const std::string agora = TextoDaCaixa(*c.controle);
            if (agora == antes->second)
                continue;
            const bool comFoco = focoAntes_ != nullptr &&
                                 (c.controle == focoAntes_ || Contem(c.caminho, foco));
            if (comFoco) {
                if (focoTodoSelecionado_ && antes->second.size() >= 2 && agora.find(antes->second) != std::string::npos)
                    Falha(form, c.caminho, "digitar-substitui",
                          "\"" + antes->second + "\" todo selecionado, digitado por cima: \"" + agora + "\"");
            } else if (HabilitadoAteAJanela(*c.controle) && !SomenteLeitura(*c.controle) && !houveJanela) {
                Falha(form, c.caminho, "digitado-no-foco",
                      "o texto digitado com o foco em " + foco + " mudou esta caixa de \"" + antes->second +
                          "\" para \"" + agora + "\"");
            }
        }
    }

    // Entered by the keyboard: the text selected. A box that refused to be left (its
    // text no value it holds) kept the focus and was entered by nothing.
    if ((acao.gesto == TGesto::Tab || acao.gesto == TGesto::ShiftTab) && plat::GetFocus() != focoAntes_)
        SelecaoDoFoco(form, acao.gesto == TGesto::Tab ? "por Tab" : "por Shift+Tab");

    // A pop-up menu closes on Esc and on a click elsewhere.
    const bool fora = !cliqueNoPopup_ &&
                      (clique || acao.gesto == TGesto::CliqueNoFundo || acao.gesto == TGesto::CliqueDireito);
    if (popupAntes_ && QApplication::activePopupWidget() != nullptr && (acao.gesto == TGesto::Esc || fora)) {
        QWidget* p = QApplication::activePopupWidget();
        Falha(form, p->objectName().isEmpty() ? std::string(p->metaObject()->className()) : p->objectName().toStdString(),
              acao.gesto == TGesto::Esc ? "popup-esc" : "popup-clique-fora",
              "o menu ficou aberto depois de " + Descreve(acao));
        p->close();
    }

    // A panel that opens over the window on a click is a pop-up: it closes on Esc,
    // on a click elsewhere and on a page change.
    std::string paginaDepois;
    for (const TControle& c : lista)
        if (auto* pc = dynamic_cast<plat::TPageControl*>(c.controle); pc != nullptr && Mostrado(*c.controle))
            paginaDepois += c.caminho + "=" + std::to_string(pc->ActivePageIndex()) + ";";
    const bool mudouPagina = paginaDepois != paginaAntes_;
    for (auto it = paineisAbertos_.begin(); it != paineisAbertos_.end();) {
        const TControle* painel = nullptr;
        for (const TControle& c : lista)
            if (c.caminho == it->first)
                painel = &c;
        const bool aberto = painel != nullptr && Mostrado(*painel->controle);
        const bool cliqueFora = fora && (acao.caminho.empty() || (!Contem(it->first, acao.caminho) && acao.caminho != it->second));
        std::string verificacao;
        if (acao.gesto == TGesto::Esc)
            verificacao = "popup-esc";
        else if (cliqueFora || mudouPagina || acao.gesto == TGesto::Aba)
            verificacao = "popup-clique-fora";
        if (aberto && !verificacao.empty() && !houveJanela)
            Falha(form, it->first, verificacao,
                  "o painel aberto por um clique em " + it->second + " ficou aberto depois de " + Descreve(acao));
        if (!aberto || !verificacao.empty())
            it = paineisAbertos_.erase(it);
        else
            ++it;
    }
    if (clique && !houveJanela) {
        for (const TControle& c : lista) {
            if (c.tipo != TTipo::Painel || paineisAntes_.count(c.caminho) != 0 || !Mostrado(*c.controle))
                continue;
            // Over other controls of the window, not laid out beside them.
            const QRect area = NaJanela(*c.controle, *form.Widget());
            bool cobre = false;
            for (const TControle& outro : lista)
                if (outro.controle != c.controle && !Contem(c.caminho, outro.caminho) &&
                    !Contem(outro.caminho, c.caminho) && outro.tipo != TTipo::Painel && Mostrado(*outro.controle) &&
                    NaJanela(*outro.controle, *form.Widget()).intersects(area))
                    cobre = true;
            if (cobre)
                paineisAbertos_[c.caminho] = acao.caminho;
        }
    }

    // Every column and row of a grid is reached by its keys and by its bars.
    if (acao.gesto == TGesto::SeguraDireita || acao.gesto == TGesto::CtrlEnd) {
        if (grid::TtsBaseGrid* g = GradeDe(focoAntes_); g != nullptr && Mostrado(*g)) {
            const std::string caminho = CaminhoDe(lista, g);
            if (acao.gesto == TGesto::SeguraDireita && g->LeftCol() < g->MaxLeftCol())
                Falha(form, caminho, "grade-colunas-teclas",
                      "Direita segurada deixou a coluna da esquerda em " + std::to_string(g->LeftCol()) +
                          " de " + std::to_string(g->MaxLeftCol()) + ": as últimas colunas não se alcançam");
            if (acao.gesto == TGesto::CtrlEnd) {
                auto* ligada = dynamic_cast<grid::TtsCustomDBGrid*>(g);
                plat::TDataSet* dados = ligada != nullptr && ligada->DataSource() != nullptr
                                            ? ligada->DataSource()->DataSet()
                                            : nullptr;
                const bool noFim = dados != nullptr ? (!dados->Active() || dados->RecNo() >= dados->RecordCount())
                                                    : g->LastVisibleRow() >= g->RowCount() - 1;
                if (!noFim)
                    Falha(form, caminho, "grade-linhas-teclas", "Ctrl+End não levou à última linha");
            }
        }
    }
    if ((acao.gesto == TGesto::SeguraBarraDireita || acao.gesto == TGesto::BarraAoFim) && alvo != nullptr) {
        if (auto* g = dynamic_cast<grid::TtsBaseGrid*>(alvo); g != nullptr && Mostrado(*g)) {
            // Judged by the last column painted whole, not by the grid's own idea of
            // how far its bar goes, which is what a fault of the grid gets wrong.
            const int ultima = g->DisplayColOf(g->Cols());
            const int largura = g->GetColWidths(ultima);
            const int esquerda = g->ColLeft(ultima);
            const bool inteira = esquerda >= 0 && esquerda + largura <= g->ClientWidth();
            if (acao.gesto == TGesto::SeguraBarraDireita && largura > 0 && largura < g->ClientWidth() && !inteira)
                Falha(form, acao.caminho, "grade-colunas-barra",
                      "a seta direita da barra segurada deixou a coluna da esquerda em " +
                          std::to_string(g->LeftCol()) + ", sem mostrar inteira a última coluna");
            if (acao.gesto == TGesto::BarraAoFim && dynamic_cast<grid::TtsCustomDBGrid*>(g) == nullptr &&
                g->TopRow() < g->MaxTopRow())
                Falha(form, acao.caminho, "grade-linhas-barra",
                      "a barra levada ao fim deixou a linha do topo em " + std::to_string(g->TopRow()) + " de " +
                          std::to_string(g->MaxTopRow()));
        }
    }

    Tamanho(form);
    if (form.Caption() != ultimoTitulo_) {
        ultimoTitulo_ = form.Caption();
        Legendas(form);
    } else if (clique || acao.gesto == TGesto::Aba || acao.gesto == TGesto::Enter) {
        Legendas(form);
    }
    AparenciaDosDesabilitados(form);
}

void TVerificador::Mensagens(const std::string& causa)
{
    if (prompter_ == nullptr)
        return;
    const auto& mostradas = prompter_->Shown();
    for (; mensagensLidas_ < mostradas.size(); ++mensagensLidas_) {
        const plat::ShownForm& m = mostradas[mensagensLidas_];
        std::vector<std::string> textos = m.texts;
        textos.push_back(m.caption);
        for (const plat::ShownButton& b : m.buttons)
            textos.push_back(b.caption);
        for (const std::string& t : textos) {
            const std::string onde = "mensagem \"" + m.caption + "\" depois de " + causa;
            if (testsupport::PareceIngles(t))
                falhas_.push_back({m.name, m.caption, onde, "texto-ingles", t, passo_});
            if (testsupport::TemNomeInterno(t))
                falhas_.push_back({m.name, m.caption, onde, "nome-interno", t, passo_});
        }
        if (m.bounds.Width() > plat::Screen().Width() || m.bounds.Height() > plat::Screen().Height())
            falhas_.push_back({m.name, m.caption, "(janela)", "janela-maior-que-tela",
                               std::to_string(m.bounds.Width()) + "x" + std::to_string(m.bounds.Height()), passo_});
    }
}

void TVerificador::JanelaMostrada(plat::TForm& form)
{
    Tamanho(form);
    Legendas(form);
}

void TVerificador::DepoisDeFechar(plat::TForm& form, bool aberta)
{
    const std::size_t antes = mensagensLidas_;
    Mensagens("a caixa de fechar");
    QWidget* modal = QApplication::activeModalWidget();
    if (aberta && Mostradas() == antes && (modal == nullptr || modal == form.Widget()))
        Falha(form, "(janela)", "fecha", "a caixa de fechar não fechou a janela, e nada disse por quê");
}

void TVerificador::Legendas(plat::TForm& form)
{
    std::vector<std::pair<std::string, std::string>> textos{{"(título)", form.Caption()}};
    for (const TControle& c : Controles(form))
        if (TemLegenda(*c.controle, c.tipo) && Mostrado(*c.controle) && !c.controle->Caption().empty())
            textos.emplace_back(c.caminho, c.controle->Caption());
    for (const auto& [onde, texto] : textos) {
        if (testsupport::PareceIngles(texto))
            Falha(form, onde, "texto-ingles", texto);
        if (testsupport::TemNomeInterno(texto))
            Falha(form, onde, "nome-interno", texto);
    }
}

void TVerificador::Tamanho(plat::TForm& form)
{
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (!w->isVisible())
            continue;
        const QRect r = w->frameGeometry();
        if (r.width() > plat::Screen().Width() || r.height() > plat::Screen().Height())
            Falha(form,
                  w == form.Widget()                ? std::string("(janela)")
                  : !w->windowTitle().isEmpty()     ? w->windowTitle().toStdString()
                  : !w->objectName().isEmpty()      ? w->objectName().toStdString()
                                                    : std::string(w->metaObject()->className()),
                  "janela-maior-que-tela",
                  std::to_string(r.width()) + "x" + std::to_string(r.height()) + " numa tela de " +
                      std::to_string(plat::Screen().Width()) + "x" + std::to_string(plat::Screen().Height()));
    }
}

void TVerificador::SelecaoDoFoco(plat::TForm& form, const std::string& como)
{
    const std::vector<TControle> lista = Controles(form);
    const TControle* foco = Achado(lista, plat::GetFocus());
    if (foco == nullptr || !EhDeTexto(foco->tipo) || !Mostrado(*foco->controle))
        return;
    const std::string texto = TextoDaCaixa(*foco->controle);
    if (!texto.empty() && !TodoSelecionado(*foco->controle))
        Falha(form, foco->caminho, "selecao-na-entrada",
              "entrada " + como + " com \"" + texto + "\" sem o texto todo selecionado: digitar não o substitui");
}

void TVerificador::AparenciaDosDesabilitados(plat::TForm& form)
{
    for (const TControle& c : Controles(form))
        if (c.tipo == TTipo::Caixa && Mostrado(*c.controle) && !HabilitadoAteAJanela(*c.controle) &&
            !PareceNaoAceitar(*c.controle))
            Falha(form, c.caminho, "aparencia-desabilitada",
                  "a caixa não aceita nada, mas parece aceitar (\"" + TextoDaCaixa(*c.controle) + "\")");
}

void TVerificador::CortesNoMinimo(plat::TForm& form)
{
    QWidget& janela = *form.Widget();
    std::string cortados;
    int n = 0;
    for (const TControle& c : Controles(form)) {
        if (!Mostrado(*c.controle) || c.controle->Parent() == nullptr || !c.controle->Parent()->HasWidget())
            continue;
        // Only the outermost control cut: one inside a cut panel goes with it.
        plat::TControl* pai = c.controle->Parent();
        const bool paiInteiro = dynamic_cast<plat::TForm*>(pai) != nullptr ||
                                janela.rect().contains(NaJanela(*pai, janela));
        if (paiInteiro && !janela.rect().contains(NaJanela(*c.controle, janela)) && ++n <= 4)
            cortados += (cortados.empty() ? "" : ", ") + c.caminho;
    }
    if (n > 0)
        Falha(form, "(janela)", "corta-controles",
              "no tamanho mínimo " + std::to_string(janela.width()) + "x" + std::to_string(janela.height()) +
                  " a janela corta " + std::to_string(n) + " controles: " + cortados);
}

}  // namespace andarilho
