#pragma once
// The list a cell's drop-down shows, as the analyst sees it open under the cell:
// the drop-down grid on the one pop-up form shown, or none.
#include <QApplication>
#include <QWidget>

#include "grid/control/core/BaseGrid.h"
#include "platform/ui/core/Forms.h"

namespace app::test {

inline grid::TtsBaseGrid* ListaAberta()
{
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (!w->isVisible())
            continue;
        auto* form = dynamic_cast<plat::TForm*>(plat::ControlOfWidget(w));
        if (form == nullptr)
            continue;
        for (int i = 0; i < form->ControlCount(); ++i)
            if (auto* lista = dynamic_cast<grid::TtsBaseGrid*>(form->Controls(i));
                lista != nullptr && lista->IsComboGrid() && lista->Visible())
                return lista;
    }
    return nullptr;
}

}  // namespace app::test
