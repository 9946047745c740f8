// How the hands reach a control: a self-drawn control (one that paints its own
// window image) hears the platform's messages through the input simulator; a
// standard Qt widget (and the map, whose widget reads Qt's mouse itself) gets the
// mouse and key events Qt would deliver from the window system, sent to the widget, so its own behaviour (a check box toggling, an edit
// taking characters, a combo box moving to an item) runs as it does for a person.
#include "tests/endtoend/Maos.h"

#include <QAbstractButton>
#include <QAbstractSpinBox>
#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QCheckBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QTabBar>
#include <QWheelEvent>

#include <utility>

#include <gtest/gtest.h>

#include "platform/map/TMap.h"
#include "platform/ui/controls/Menus.h"
#include "platform/ui/controls/Notebook.h"
#include "platform/ui/controls/StdCtrls.h"
#include "platform/ui/input/Input.h"

namespace endtoend {

namespace {

// Qt events ------------------------------------------------------------------------------

void QtMouse(QWidget& w, QEvent::Type tipo, QPoint em, Qt::MouseButton botao, Qt::MouseButtons botoes)
{
    QMouseEvent evento(tipo, QPointF(em), QPointF(w.mapToGlobal(em)), botao, botoes, Qt::NoModifier);
    QCoreApplication::sendEvent(&w, &evento);
}

void QtClique(QWidget& w, QPoint em, Qt::MouseButton botao = Qt::LeftButton)
{
    QtMouse(w, QEvent::MouseButtonPress, em, botao, botao);
    QtMouse(w, QEvent::MouseButtonRelease, em, botao, Qt::NoButton);
    QApplication::processEvents();
}

void QtTecla(QWidget& w, int tecla, Qt::KeyboardModifiers mods, const QString& texto = {})
{
    QKeyEvent baixa(QEvent::KeyPress, tecla, mods, texto);
    QCoreApplication::sendEvent(&w, &baixa);
    QKeyEvent alta(QEvent::KeyRelease, tecla, mods, texto);
    QCoreApplication::sendEvent(&w, &alta);
}

Qt::Key TeclaQt(std::uint16_t vk)
{
    switch (vk) {
    case plat::VK_RETURN: return Qt::Key_Return;
    case plat::VK_ESCAPE: return Qt::Key_Escape;
    case plat::VK_TAB: return Qt::Key_Tab;
    case plat::VK_DOWN: return Qt::Key_Down;
    case plat::VK_UP: return Qt::Key_Up;
    case plat::VK_LEFT: return Qt::Key_Left;
    case plat::VK_RIGHT: return Qt::Key_Right;
    case plat::VK_PRIOR: return Qt::Key_PageUp;
    case plat::VK_NEXT: return Qt::Key_PageDown;
    case plat::VK_HOME: return Qt::Key_Home;
    case plat::VK_END: return Qt::Key_End;
    case plat::VK_DELETE: return Qt::Key_Delete;
    case plat::VK_SPACE: return Qt::Key_Space;
    default: break;
    }
    if ((vk >= 'A' && vk <= 'Z') || (vk >= '0' && vk <= '9'))
        return static_cast<Qt::Key>(vk);
    return Qt::Key_unknown;
}

Qt::KeyboardModifiers Modificadores(plat::TShiftState shift)
{
    Qt::KeyboardModifiers m;
    if (shift & plat::ssShift)
        m |= Qt::ShiftModifier;
    if (shift & plat::ssCtrl)
        m |= Qt::ControlModifier;
    if (shift & plat::ssAlt)
        m |= Qt::AltModifier;
    return m;
}

// Where keys typed into a widget go: an editable combo box's line.
QWidget& AlvoDeTeclas(QWidget& w)
{
    if (auto* combo = qobject_cast<QComboBox*>(&w); combo != nullptr && combo->lineEdit() != nullptr)
        return *combo->lineEdit();
    return w;
}

}  // namespace

std::string SemAtalho(const std::string& texto)
{
    std::string limpo;
    for (char c : texto)
        if (c != '&')
            limpo += c;
    return limpo;
}

// Hands ----------------------------------------------------------------------------------

bool TMaos::Padrao(plat::TControl& controle)
{
    // Qt's own widgets behave by Qt's events, and so does the map's widget, which
    // reads the mouse from Qt itself; every other control hears messages.
    if (dynamic_cast<plat::TMap*>(&controle) != nullptr)
        return true;
    QWidget* w = controle.Widget();
    return qobject_cast<QAbstractButton*>(w) != nullptr || qobject_cast<QLineEdit*>(w) != nullptr ||
           qobject_cast<QComboBox*>(w) != nullptr || qobject_cast<QAbstractSpinBox*>(w) != nullptr ||
           qobject_cast<QAbstractItemView*>(w) != nullptr;
}

void TMaos::Clica(plat::TControl& controle)
{
    QWidget* w = controle.Widget();
    if (qobject_cast<QCheckBox*>(w) != nullptr) {
        // On the box itself, whatever the caption's width.
        ClicaEm(controle, 7, controle.Height() / 2);
        return;
    }
    ClicaEm(controle, controle.Width() / 2, controle.Height() / 2);
}

void TMaos::ClicaEm(plat::TControl& controle, int x, int y) { Clique(controle, x, y, true); }

void TMaos::ClicaComoVier(plat::TControl& controle, int x, int y) { Clique(controle, x, y, false); }

void TMaos::Clique(plat::TControl& controle, int x, int y, bool soHabilitado)
{
    relogio_.Advance(600);  // never the second half of a double click
    auto* janela = dynamic_cast<plat::TWinControl*>(&controle);
    if (janela != nullptr && !Padrao(controle)) {
        simulador_.Click(janela, x, y);
        plat::DispatchPendingMessages();
        return;
    }
    ASSERT_NE(controle.Widget(), nullptr) << controle.Name();
    if (soHabilitado) {
        ASSERT_TRUE(controle.Widget()->isEnabled()) << controle.Name() << " takes no clicks";
        QtClique(*controle.Widget(), QPoint(x, y));
        return;
    }
    // As the window system hands a click over: to the innermost widget under the
    // point (a spin box's line, a list's viewport), the focus going to the nearest
    // of it and its parents that a click gives it to.
    QWidget* alvo = controle.Widget();
    QPoint em(x, y);
    if (QWidget* filho = alvo->childAt(em); filho != nullptr) {
        em = filho->mapFrom(alvo, em);
        alvo = filho;
    }
    for (QWidget* w = alvo; w != nullptr; w = w->parentWidget()) {
        if (w->isEnabled() && (w->focusPolicy() & Qt::ClickFocus) != 0) {
            w->setFocus(Qt::MouseFocusReason);
            break;
        }
        if (w == controle.Widget() || w->isWindow())
            break;
    }
    QtClique(*alvo, em);
}

void TMaos::DuploClique(plat::TControl& controle, int x, int y)
{
    auto* janela = dynamic_cast<plat::TWinControl*>(&controle);
    ASSERT_NE(janela, nullptr) << controle.Name();
    relogio_.Advance(600);
    simulador_.DoubleClick(janela, x, y);
    plat::DispatchPendingMessages();
}

void TMaos::ClicaDireito(plat::TControl& controle, int x, int y)
{
    auto* janela = dynamic_cast<plat::TWinControl*>(&controle);
    ASSERT_NE(janela, nullptr) << controle.Name();
    relogio_.Advance(600);
    simulador_.Click(janela, x, y, plat::mbRight);
    plat::DispatchPendingMessages();
    QApplication::processEvents();
}

void TMaos::Digita(plat::TControl& controle, const std::string& texto)
{
    auto* janela = dynamic_cast<plat::TWinControl*>(&controle);
    ASSERT_NE(janela, nullptr) << controle.Name();
    simulador_.Focus(janela);
    if (!Padrao(controle)) {
        // A masked edit: its whole text selected by the keyboard, then typed over.
        simulador_.PressKey(janela, plat::VK_HOME);
        simulador_.PressKey(janela, plat::VK_END, plat::ssShift);
        simulador_.PressKey(janela, plat::VK_DELETE);
        simulador_.Type(janela, texto);
        plat::DispatchPendingMessages();
        return;
    }
    QWidget& alvo = AlvoDeTeclas(*controle.Widget());
    QtTecla(alvo, Qt::Key_A, Qt::ControlModifier);
    QtTecla(alvo, Qt::Key_Delete, Qt::NoModifier);
    Escreve(controle, texto);
}

void TMaos::Escreve(plat::TControl& controle, const std::string& texto)
{
    auto* janela = dynamic_cast<plat::TWinControl*>(&controle);
    ASSERT_NE(janela, nullptr) << controle.Name();
    if (!Padrao(controle)) {
        simulador_.Type(janela, texto);
        plat::DispatchPendingMessages();
        return;
    }
    QWidget& alvo = AlvoDeTeclas(*controle.Widget());
    for (const QChar c : QString::fromStdString(texto)) {
        // Qt names a Latin-1 character's key by its capital letter's code.
        const int tecla = c.unicode() < 256 ? static_cast<int>(c.toUpper().unicode()) : static_cast<int>(Qt::Key_unknown);
        QtTecla(alvo, tecla, Qt::NoModifier, QString(c));
    }
    QApplication::processEvents();
}

void TMaos::Roda(plat::TControl& controle, int entalhes, int x, int y)
{
    auto* janela = dynamic_cast<plat::TWinControl*>(&controle);
    ASSERT_NE(janela, nullptr) << controle.Name();
    if (!Padrao(controle)) {
        simulador_.Wheel(janela, entalhes * 120, x, y);
        plat::DispatchPendingMessages();
        return;
    }
    QWidget& w = *controle.Widget();
    QWheelEvent evento(QPointF(x, y), QPointF(w.mapToGlobal(QPoint(x, y))), QPoint(), QPoint(0, entalhes * 120),
                       Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
    QCoreApplication::sendEvent(&w, &evento);
    QApplication::processEvents();
}

void TMaos::Tecla(plat::TControl& controle, std::uint16_t vk, plat::TShiftState shift)
{
    auto* janela = dynamic_cast<plat::TWinControl*>(&controle);
    ASSERT_NE(janela, nullptr) << controle.Name();
    if (!Padrao(controle)) {
        simulador_.PressKey(janela, vk, shift);
        plat::DispatchPendingMessages();
        return;
    }
    const QString texto = vk == plat::VK_RETURN ? QStringLiteral("\r") : QString();
    QtTecla(AlvoDeTeclas(*controle.Widget()), TeclaQt(vk), Modificadores(shift), texto);
    // The key's own events carry the modifiers as held, and the form takes the
    // keyboard's state from them when it moves the focus by Tab; the person then lets
    // go of them, which the window system tells the control the focus reached. Left
    // held, they would make the next key Shift+key (a Right the grids take for none).
    const std::pair<plat::TShiftState, std::uint16_t> modificadores[] = {
        {plat::ssShift, plat::VK_SHIFT}, {plat::ssCtrl, plat::VK_CONTROL}, {plat::ssAlt, plat::VK_MENU}};
    for (const auto& [flag, tecla] : modificadores)
        if ((shift & flag) != 0 && plat::GetFocus() != nullptr)
            simulador_.KeyUp(plat::GetFocus(), tecla);
    QApplication::processEvents();
}

void TMaos::Escolhe(plat::TComboBox& combo, const std::string& item)
{
    auto* qcombo = qobject_cast<QComboBox*>(combo.Widget());
    ASSERT_NE(qcombo, nullptr) << combo.Name();
    // The first item, then one down at a time until the item shows.
    QtTecla(*qcombo, Qt::Key_Home, Qt::NoModifier);
    for (int i = 0; i < qcombo->count() && qcombo->currentText().toStdString() != item; ++i)
        QtTecla(*qcombo, Qt::Key_Down, Qt::NoModifier);
    ASSERT_EQ(qcombo->currentText().toStdString(), item) << combo.Name();
    QApplication::processEvents();
}

void TMaos::Menu(plat::TMainMenu& menu, const std::vector<std::string>& caminho)
{
    auto* barra = qobject_cast<QMenuBar*>(menu.Widget());
    ASSERT_NE(barra, nullptr);
    QList<QAction*> acoes = barra->actions();
    for (std::size_t nivel = 0; nivel < caminho.size(); ++nivel) {
        QAction* achada = nullptr;
        for (QAction* a : acoes)
            if (SemAtalho(a->text().toStdString()) == caminho[nivel])
                achada = a;
        ASSERT_NE(achada, nullptr) << "no menu entry " << caminho[nivel];
        ASSERT_TRUE(achada->isEnabled()) << caminho[nivel];
        if (nivel + 1 == caminho.size()) {
            achada->trigger();
            return;
        }
        ASSERT_NE(achada->menu(), nullptr) << caminho[nivel];
        acoes = achada->menu()->actions();
    }
}

bool TMaos::EntradaDoPopup(const std::string& texto)
{
    for (QWidget* w : QApplication::topLevelWidgets()) {
        auto* menu = qobject_cast<QMenu*>(w);
        if (menu == nullptr || !menu->isVisible())
            continue;
        for (QAction* a : menu->actions())
            if (SemAtalho(a->text().toStdString()) == texto && a->isEnabled()) {
                // The chosen entry runs once the menu has closed, as a click does.
                menu->setActiveAction(a);
                QtTecla(*menu, Qt::Key_Return, Qt::NoModifier);
                QApplication::processEvents();
                return true;
            }
    }
    return false;
}

void TMaos::Aba(plat::TPageControl& paginas, int indice)
{
    QTabBar* barra = paginas.Widget() != nullptr ? paginas.Widget()->findChild<QTabBar*>() : nullptr;
    ASSERT_NE(barra, nullptr);
    ASSERT_LT(indice, barra->count());
    QtClique(*barra, barra->tabRect(indice).center());
    ASSERT_EQ(paginas.ActivePageIndex(), indice);
}

}  // namespace endtoend
