// The walk. Mouse actions go to a control drawn among those the window shows now
// (disabled ones too: a person clicks what looks clickable, and what does not);
// keys go where the focus is, as a person's keys do; while a pop-up menu is open,
// keys and clicks go to it, as the window system hands them over. An action is
// recorded by the control's path, so the same sequence finds the same controls in
// the window opened again.
#include "tests/walker/Andarilho.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPointer>
#include <QTabBar>
#include <QWidget>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <iostream>
#include <set>

#include "grid/control/core/BaseGrid.h"
#include "platform/ui/controls/CheckBox.h"
#include "platform/ui/controls/Notebook.h"
#include "platform/ui/core/CustomControl.h"
#include "platform/ui/core/Forms.h"
#include "platform/ui/core/application/Activation.h"
#include "platform/ui/core/application/Application.h"
#include "platform/ui/dialogs/ScriptedPrompter.h"
#include "platform/ui/input/Input.h"
#include "tests/endtoend/Maos.h"
#include "tests/walker/Controles.h"

namespace andarilho {

namespace {

void QtMouse(QWidget& w, QEvent::Type tipo, QPoint em, Qt::MouseButtons botoes)
{
    QMouseEvent evento(tipo, QPointF(em), QPointF(w.mapToGlobal(em)), Qt::LeftButton, botoes, Qt::NoModifier);
    QCoreApplication::sendEvent(&w, &evento);
}

// A click as the window system hands it to the widget under it, or to the open pop-up.
void CliqueQt(QWidget& w, QPoint em)
{
    QtMouse(w, QEvent::MouseButtonPress, em, Qt::LeftButton);
    QtMouse(w, QEvent::MouseButtonRelease, em, Qt::NoButton);
    QApplication::processEvents();
}

void TeclaQt(QWidget& w, int tecla)
{
    QKeyEvent baixa(QEvent::KeyPress, tecla, Qt::NoModifier);
    QCoreApplication::sendEvent(&w, &baixa);
    QKeyEvent alta(QEvent::KeyRelease, tecla, Qt::NoModifier);
    QCoreApplication::sendEvent(&w, &alta);
    QApplication::processEvents();
}

const TControle* PeloCaminho(const std::vector<TControle>& lista, const std::string& caminho)
{
    for (const TControle& c : lista)
        if (c.caminho == caminho)
            return &c;
    return nullptr;
}

// TORVANE_ANDARILHO_MOSTRA=1 prints every action as it is taken, for a replay.
void Mostra(const plat::TForm& form, const TAcao& acao)
{
    static const bool mostra = std::getenv("TORVANE_ANDARILHO_MOSTRA") != nullptr;
    if (mostra)
        std::cerr << "[andarilho] " << form.Name() << ": " << Descreve(acao) << " (foco em " << OndeEstaOFoco()
                  << ")\n";
}

bool Fechada(const QPointer<QWidget>& vivo, plat::TForm& form)
{
    return vivo.isNull() || form.ModalResult() != plat::mrNone || !form.Visible();
}

}  // namespace

void TAndarilho::NaTela(plat::TForm& form)
{
    // The scripted prompter runs a modal window without showing it; the window
    // system shows and activates a window as it opens, which gives the focus.
    if (form.HasWidget() && !form.Widget()->isVisible())
        form.Widget()->show();
    maos_.Simulador().Activate(&form);
    plat::DispatchPendingMessages();
    QApplication::processEvents();
}

TAndarilho::TAndarilho(endtoend::TMaos& maos, plat::ScriptedPrompter& prompter, TCobertura* cobertura)
    : maos_(maos), prompter_(prompter), verificador_(&prompter), cobertura_(cobertura)
{
    prompter_.OnShown([this](plat::TForm& f) { verificador_.JanelaMostrada(f); });
}

TAndarilho::~TAndarilho() { prompter_.OnShown({}); }

void TAndarilho::Abre(plat::TForm& form)
{
    vivo_ = form.Widget();
    NaTela(form);
    verificador_.NaAbertura(form);
    if (cobertura_ != nullptr)
        cobertura_->Olha(form);
}

bool TAndarilho::Passo(plat::TForm& form, const TAcao& acao)
{
    if (Fechada(vivo_, form))
        return false;
    Mostra(form, acao);
    verificador_.Antes(form, acao);
    verificador_.ContaPasso();
    plat::TControl* alvo = Executa(form, acao);
    if (!vivo_.isNull()) {
        verificador_.Depois(form, acao, alvo);
        if (cobertura_ != nullptr && !Fechada(vivo_, form))
            cobertura_->Olha(form);
    }
    return true;
}

std::vector<TAcao> TAndarilho::Anda(plat::TForm& form, std::uint32_t semente, int n)
{
    std::mt19937 sorte(semente);
    std::vector<TAcao> feitas;
    Abre(form);
    // Every grid a page shows has its bar held once, whether or not the draw would
    // reach it: a grid one page of many shows is otherwise seldom drawn. The held
    // bar is recorded as any action, so a replay takes it too.
    std::set<std::string> barraSegurada;
    const auto seguraAsBarras = [&] {
        // A step may have closed the window, and a preview frees itself on closing.
        if (Fechada(vivo_, form))
            return;
        for (const TControle& c : Controles(form))
            if (!Fechada(vivo_, form) && EhGrade(c.tipo) && Mostrado(*c.controle) &&
                barraSegurada.insert(c.caminho).second) {
                feitas.push_back(TAcao{TGesto::SeguraBarraDireita, c.caminho, 0});
                Passo(form, feitas.back());
            }
    };
    seguraAsBarras();
    for (int i = 0; i < n && !Fechada(vivo_, form); ++i) {
        feitas.push_back(Sorteia(form, sorte, [this, &form](const std::string& caminho) {
            return cobertura_ != nullptr && cobertura_->Alcancado(form.Name(), caminho);
        }));
        Passo(form, feitas.back());
        seguraAsBarras();
    }
    return feitas;
}

void TAndarilho::Repete(plat::TForm& form, const std::vector<TAcao>& acoes)
{
    Abre(form);
    for (const TAcao& acao : acoes)
        if (!Passo(form, acao))
            break;
}

void TAndarilho::Fecha(plat::TForm& form)
{
    // The window may have gone during the walk (a preview frees itself on closing).
    const QPointer<QWidget> vivo = vivo_;
    if (vivo.isNull())
        return;
    // The main window's close box ends the program, which offscreen leaves nothing
    // to look at.
    if (Fechada(vivo, form) || plat::Application().MainForm() == &form)
        return;
    plat::GuardedCall([&form] { form.CloseBox(); });
    plat::DispatchPendingMessages();
    QApplication::processEvents();
    verificador_.DepoisDeFechar(form, !Fechada(vivo, form));
}

plat::TControl* TAndarilho::Executa(plat::TForm& form, const TAcao& acao)
{
    plat::DispatchPendingMessages();
    QWidget* popup = QApplication::activePopupWidget();
    const std::vector<TControle> lista = Controles(form);
    const TControle* alvo = acao.caminho.empty() ? nullptr : PeloCaminho(lista, acao.caminho);
    if (!acao.caminho.empty() && (alvo == nullptr || !Mostrado(*alvo->controle)))
        return nullptr;
    plat::TControl* c = alvo != nullptr ? alvo->controle : nullptr;
    auto* janela = dynamic_cast<plat::TWinControl*>(c);

    // A pop-up menu takes the keys and the clicks while it is open; a click outside it closes it.
    if (popup != nullptr && (NoFoco(acao.gesto) || c != nullptr)) {
        switch (acao.gesto) {
        case TGesto::Esc: TeclaQt(*popup, Qt::Key_Escape); return c;
        case TGesto::Enter: TeclaQt(*popup, Qt::Key_Return); return c;
        case TGesto::Abaixo: TeclaQt(*popup, Qt::Key_Down); return c;
        case TGesto::Acima: TeclaQt(*popup, Qt::Key_Up); return c;
        case TGesto::Tab: TeclaQt(*popup, Qt::Key_Tab); return c;
        case TGesto::Home: TeclaQt(*popup, Qt::Key_Home); return c;
        case TGesto::End: TeclaQt(*popup, Qt::Key_End); return c;
        case TGesto::Esquerda: TeclaQt(*popup, Qt::Key_Left); return c;
        case TGesto::Direita: TeclaQt(*popup, Qt::Key_Right); return c;
        case TGesto::Digita: TeclaQt(*popup, Qt::Key_5); return c;
        default: break;
        }
        if (c != nullptr || acao.gesto == TGesto::CliqueNoFundo) {
            QWidget& sob = c != nullptr ? *c->Widget() : *form.Widget();
            const QPoint global = sob.mapToGlobal(c != nullptr ? sob.rect().center() : QPoint(1, 1));
            // The press goes to the pop-up wherever it is: outside it closes it, over
            // it (the pop-up lying over the control aimed at) it is the pop-up's.
            if (popup->rect().contains(popup->mapFromGlobal(global)))
                verificador_.CliqueNoPopup();
            QtMouse(*popup, QEvent::MouseButtonPress, popup->mapFromGlobal(global), Qt::LeftButton);
            QtMouse(*popup, QEvent::MouseButtonRelease, popup->mapFromGlobal(global), Qt::NoButton);
            QApplication::processEvents();
            return c;
        }
    }

    // A press on a window that another one (a side window it opened) left inactive
    // activates it first, as the window system does, and then goes where it was aimed.
    if (!NoFoco(acao.gesto) && c != nullptr &&
        (!plat::FormActive(&form) || QApplication::activeWindow() != form.Widget()->window())) {
        form.Widget()->window()->activateWindow();
        maos_.Simulador().Activate(&form);
        plat::DispatchPendingMessages();
        QApplication::processEvents();
    }
    plat::TWinControl* foco = plat::GetFocus();
    plat::TControl& paraTeclas = foco != nullptr ? static_cast<plat::TControl&>(*foco) : form;
    const auto tecla = [&](std::uint16_t vk, plat::TShiftState shift = 0) { maos_.Tecla(paraTeclas, vk, shift); };
    const int x = c != nullptr ? (dynamic_cast<plat::TCheckBox*>(c) != nullptr ? 7 : c->Width() / 2) : 0;
    const int y = c != nullptr ? c->Height() / 2 : 0;
    switch (acao.gesto) {
    case TGesto::Clique: maos_.ClicaComoVier(*c, x, y); break;
    case TGesto::DuploClique:
        // A self-drawn control hears the double click's message; a widget of Qt's
        // own tells two quick clicks apart itself.
        if (janela != nullptr && dynamic_cast<plat::TCustomControl*>(c) != nullptr) {
            maos_.DuploClique(*janela, x, y);
        } else {
            maos_.ClicaComoVier(*c, x, y);
            maos_.ClicaComoVier(*c, x, y);
        }
        break;
    case TGesto::CliqueDireito:
        // A control without a window of its own (a label) lies on its parent's, which
        // the window system hands the press to.
        if (janela != nullptr)
            maos_.ClicaDireito(*janela, x, y);
        else if (c != nullptr && c->Parent() != nullptr)
            maos_.ClicaDireito(*c->Parent(), c->Left() + x, c->Top() + y);
        break;
    case TGesto::CliqueNoFundo: maos_.ClicaComoVier(form, 1, 1); break;
    case TGesto::Aba:
        // The bar shows the tabs of the pages that have one; a page without is not clicked.
        if (auto* pc = dynamic_cast<plat::TPageControl*>(c); pc != nullptr && pc->HasWidget() && acao.indice < pc->PageCount()) {
            if (QTabBar* barra = pc->Widget()->findChild<QTabBar*>(); barra != nullptr)
                for (int aba = 0; aba < barra->count(); ++aba)
                    if (barra->tabData(aba).value<void*>() == static_cast<void*>(pc->Pages(acao.indice)))
                        CliqueQt(*barra, barra->tabRect(aba).center());
        }
        break;
    case TGesto::Tab: tecla(plat::VK_TAB); break;
    case TGesto::ShiftTab: tecla(plat::VK_TAB, plat::ssShift); break;
    case TGesto::Digita: maos_.Escreve(paraTeclas, "5"); break;
    case TGesto::DigitaDecimal: maos_.Escreve(paraTeclas, "1,5"); break;
    case TGesto::Esc: tecla(plat::VK_ESCAPE); break;
    case TGesto::Enter: tecla(plat::VK_RETURN); break;
    case TGesto::Esquerda: tecla(plat::VK_LEFT); break;
    case TGesto::Direita: tecla(plat::VK_RIGHT); break;
    case TGesto::Acima: tecla(plat::VK_UP); break;
    case TGesto::Abaixo: tecla(plat::VK_DOWN); break;
    case TGesto::Home: tecla(plat::VK_HOME); break;
    case TGesto::End: tecla(plat::VK_END); break;
    case TGesto::CtrlHome: tecla(plat::VK_HOME, plat::ssCtrl); break;
    case TGesto::CtrlEnd: tecla(plat::VK_END, plat::ssCtrl); break;
    case TGesto::RodaAbaixo:
    case TGesto::RodaAcima:
        if (janela != nullptr)
            maos_.Roda(*janela, acao.gesto == TGesto::RodaAbaixo ? -1 : 1, x, y);
        break;
    case TGesto::SeguraDireita: {
        // Long enough to cross every column, a cell's text at a time; the person lets
        // go once the view stands at the last column. Where Right goes on round to the
        // next row from the last cell that takes the focus (an edit with TabRowWrap),
        // the view comes back left at every row, and a fixed number of presses would
        // end anywhere along that round.
        grid::TtsBaseGrid* g = nullptr;
        for (plat::TControl* p = foco; p != nullptr && g == nullptr; p = p->Parent())
            g = dynamic_cast<grid::TtsBaseGrid*>(p);
        const int vezes = g != nullptr ? (g->ColCount() + 1) * 10 : 10;
        for (int i = 0; i < vezes; ++i) {
            plat::TWinControl* agora = plat::GetFocus();
            if (agora == nullptr || QApplication::activeModalWidget() != nullptr)
                break;
            maos_.Tecla(*agora, plat::VK_RIGHT);
            if (g != nullptr && g->LeftCol() >= g->MaxLeftCol())
                break;
        }
        break;
    }
    case TGesto::SeguraBarraDireita:
    case TGesto::BarraAoFim:
        if (janela != nullptr && dynamic_cast<grid::TtsBaseGrid*>(c) != nullptr) {
            auto* g = dynamic_cast<grid::TtsBaseGrid*>(c);
            if (acao.gesto == TGesto::SeguraBarraDireita) {
                for (int i = 0; i < g->ColCount() + 2; ++i)
                    maos_.Simulador().Scroll(janela, plat::SB_HORZ, plat::SB_LINERIGHT);
                maos_.Simulador().Scroll(janela, plat::SB_HORZ, plat::SB_ENDSCROLL);
            } else {
                maos_.Simulador().Scroll(janela, plat::SB_VERT, plat::SB_BOTTOM);
                maos_.Simulador().Scroll(janela, plat::SB_VERT, plat::SB_ENDSCROLL);
            }
            plat::DispatchPendingMessages();
        }
        break;
    case TGesto::Redimensiona:
        // A window that declares no smallest size is the window manager's to limit.
        if (form.BorderStyle() == plat::bsSizeable && form.HasWidget() && !form.Widget()->minimumSize().isEmpty()) {
            QWidget& w = *form.Widget();
            const QSize antes = w.size();
            w.resize(w.minimumSize().expandedTo(QSize(1, 1)));
            QApplication::processEvents();
            plat::DispatchPendingMessages();
            verificador_.CortesNoMinimo(form);
            w.resize(antes);
            QApplication::processEvents();
            plat::DispatchPendingMessages();
        }
        break;
    }
    plat::DispatchPendingMessages();
    QApplication::processEvents();
    return c;
}

std::vector<TAcao> Encurta(const TAbertura& abre, endtoend::TMaos& maos, plat::ScriptedPrompter& prompter,
                           const std::vector<TAcao>& acoes, const TFalha& falha, int repeticoes)
{
    const auto aindaFalha = [&](const std::vector<TAcao>& sequencia) {
        bool achou = false;
        abre([&](plat::TForm& f) {
            TAndarilho andarilho(maos, prompter);
            andarilho.Repete(f, sequencia);
            andarilho.Fecha(f);
            for (const TFalha& outra : andarilho.Falhas())
                if (outra.verificacao == falha.verificacao && outra.controle == falha.controle)
                    achou = true;
        });
        return achou;
    };
    std::vector<TAcao> atual(acoes.begin(), acoes.begin() + static_cast<std::ptrdiff_t>(
                                                                std::min(falha.passo, acoes.size())));
    if (atual.empty() || !aindaFalha(atual))
        return atual;
    int usadas = 1;
    std::size_t partes = 2;
    while (atual.size() > 1 && usadas < repeticoes) {
        const std::size_t pedaco = (atual.size() + partes - 1) / partes;
        bool encurtou = false;
        for (std::size_t i = 0; i < atual.size() && usadas < repeticoes; i += pedaco) {
            std::vector<TAcao> sem(atual.begin(), atual.begin() + static_cast<std::ptrdiff_t>(i));
            sem.insert(sem.end(), atual.begin() + static_cast<std::ptrdiff_t>(std::min(atual.size(), i + pedaco)),
                       atual.end());
            ++usadas;
            if (aindaFalha(sem)) {
                atual = sem;
                partes = std::max<std::size_t>(partes - 1, 2);
                encurtou = true;
                break;
            }
        }
        if (!encurtou) {
            if (partes >= atual.size())
                break;
            partes = std::min(atual.size(), partes * 2);
        }
    }
    return atual;
}

}  // namespace andarilho
