#include "tests/app/analysis/shared/Analista.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QTabBar>

#include <algorithm>
#include <vector>

#include "grid/db/core/CustomDBGrid.h"
#include "platform/data/dataset/ADODataSet.h"
#include "platform/data/dataset/Field.h"
#include "platform/rtl/text/DateTime.h"
#include "platform/rtl/text/FormatSettings.h"
#include "platform/rtl/text/SysUtils.h"
#include "platform/ui/controls/Notebook.h"
#include "platform/ui/controls/StdCtrls.h"
#include "platform/ui/core/application/Clock.h"
#include "platform/ui/core/Messages.h"
#include "platform/ui/input/Input.h"
#include "platform/ui/input/VirtualKeys.h"

namespace app::test {

void CliqueQt(QWidget& alvo, const QPointF& em)
{
    for (const QEvent::Type tipo : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
        QMouseEvent evento(tipo, em, alvo.mapToGlobal(em), Qt::LeftButton,
                           tipo == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(&alvo, &evento);
    }
    QApplication::processEvents();
    plat::DispatchPendingMessages();
}

Analista::Analista(TfrmResult& r, plat::FakeClock* relogio) : r_(r), entrada_(relogio), relogio_(relogio)
{
    if (!r_.Widget()->isVisible()) {
        r_.Widget()->show();
        plat::DispatchPendingMessages();
    }
}

void Analista::Tecla(std::uint16_t vk, plat::TShiftState shift)
{
    entrada_.PressKey(plat::GetFocus(), vk, shift);
    plat::DispatchPendingMessages();
}

void Analista::Espaco()
{
    entrada_.KeyDown(plat::GetFocus(), plat::VK_SPACE);
    entrada_.Type(plat::GetFocus(), " ");
    entrada_.KeyUp(plat::GetFocus(), plat::VK_SPACE);
    plat::DispatchPendingMessages();
}

void Analista::Digita(const std::string& texto)
{
    entrada_.Type(plat::GetFocus(),
                  plat::StringReplaceAll(texto, ".", std::string(1, plat::FormatSettings().DecimalSeparator)));
    plat::DispatchPendingMessages();
}

void Analista::DigitaSobre(const std::string& texto)
{
    // Nothing selected first: the cell, reached by a key or a click, shows its text
    // selected, so what is typed takes its place.
    Digita(texto);
}

void Analista::Clica(plat::TButton& botao) { Clica(botao, botao.Width() / 2, botao.Height() / 2); }

void Analista::Clica(plat::TWinControl& controle, int x, int y)
{
    // A while after the last click, so that two clicks on one spot are never a double click.
    if (relogio_ != nullptr)
        relogio_->Advance(1000);
    entrada_.Click(&controle, x, y);
    plat::DispatchPendingMessages();
}

void Analista::Passa(plat::TWinControl& controle, int x, int y)
{
    entrada_.MouseMove(&controle, x, y);
    plat::DispatchPendingMessages();
}

void Analista::Aba(plat::TTabSheet& pagina)
{
    // The tab bar is Qt's own: it takes Qt's mouse events, as on a display.
    QWidget* paginas = pagina.PageControl()->Widget();
    QTabBar* barra = paginas->findChild<QTabBar*>(QString(), Qt::FindDirectChildrenOnly);
    ASSERT_NE(barra, nullptr);
    int aba = -1;
    for (int i = 0; i < barra->count(); ++i)
        if (barra->tabData(i).value<void*>() == &pagina)
            aba = i;
    ASSERT_GE(aba, 0) << pagina.Name() << " has no tab shown";
    CliqueQt(*barra, barra->tabRect(aba).center());
    ASSERT_EQ(pagina.PageControl()->ActivePage(), &pagina);
}

bool Analista::Menu(plat::TWinControl& controle, const std::string& entrada)
{
    if (relogio_ != nullptr)
        relogio_->Advance(1000);
    entrada_.Click(&controle, controle.Width() / 2, controle.Height() / 2, plat::mbRight);
    plat::DispatchPendingMessages();
    QApplication::processEvents();
    for (QWidget* w : QApplication::topLevelWidgets()) {
        auto* menu = qobject_cast<QMenu*>(w);
        if (menu == nullptr || !menu->isVisible())
            continue;
        for (QAction* acao : menu->actions())
            if (acao->isVisible() && acao->isEnabled() &&
                plat::StripAccelChars(acao->text().toStdString()) == plat::StripAccelChars(entrada)) {
                // Picked as a person does: the entry under the pointer, taken by Enter;
                // it runs once the menu has closed.
                menu->setActiveAction(acao);
                QKeyEvent baixa(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
                QApplication::sendEvent(menu, &baixa);
                QApplication::processEvents();
                plat::DispatchPendingMessages();
                return true;
            }
        menu->close();
    }
    return false;
}

void Analista::FocaGrade()
{
    // The grid or its cell's box.
    for (const plat::TControl* c = plat::GetFocus(); c != nullptr; c = c->Parent())
        if (c == r_.dbgResultado)
            return;
    entrada_.Focus(r_.dbgResultado);
}

void Analista::VaiParaColuna(int dataCol)
{
    grid::TtsCustomDBGrid& g = *r_.dbgResultado;
    FocaGrade();
    for (int guarda = 0; guarda < 20 && g.CurrentDataCol() != dataCol; ++guarda)
        Tecla(g.CurrentDataCol() < dataCol ? plat::VK_RIGHT : plat::VK_LEFT);
}

std::string Analista::DataAtual() const
{
    const plat::TField& data = *r_.adoqResultado->FieldByName("Data");
    return data.IsNull() ? std::string() : plat::DateToIso(data.AsDateTime());
}

bool Analista::VaiParaData(const std::string& data)
{
    FocaGrade();
    // The rows are in date order: the distance is the number of dates between.
    plat::TADOQuery datas(nullptr);
    datas.SetConnection(r_.adoqResultado->Connection());
    datas.SetSQL("SELECT Data FROM Resultado WHERE Data IS NOT NULL ORDER BY Data");
    datas.Open();
    std::vector<std::string> ordem;
    for (; !datas.Eof(); datas.Next())
        ordem.push_back(plat::DateToIso(datas.Fields(0)->AsDateTime()));
    const auto indice = [&](const std::string& d) {
        return static_cast<int>(std::lower_bound(ordem.begin(), ordem.end(), d) - ordem.begin());
    };
    for (int guarda = 0; guarda < 100; ++guarda) {
        const std::string atual = DataAtual();
        if (atual == data)
            return true;
        const int distancia = indice(data) - indice(atual);
        // A page is worth taking while the row is more than a page away.
        if (distancia > 25 || distancia < -25)
            Tecla(distancia > 0 ? plat::VK_NEXT : plat::VK_PRIOR);
        else
            Tecla(distancia > 0 ? plat::VK_DOWN : plat::VK_UP);
    }
    return DataAtual() == data;
}

bool Analista::CorrigeLinha(const std::string& data, const std::string& valor)
{
    if (!VaiParaData(data))
        return false;
    VaiParaColuna(TfrmResult::colOcorr2);
    DigitaSobre(valor);
    Tecla(plat::VK_DOWN);
    Tecla(plat::VK_UP);
    return DataAtual() == data;
}

}  // namespace app::test
