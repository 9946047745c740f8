#include "reports/LacoVisualizacao.h"

#include "platform/ui/core/Application.h"
#include "reports/RpDados.h"
#include "reports/RpVisualizar.h"

namespace reports {

void VisualizarRelatorio(TRepDados& relatorio, const std::function<void()>& antesDeCadaPassagem)
{
    for (;;) {
        if (antesDeCadaPassagem)
            antesDeCadaPassagem();
        // Owned by the application; it frees itself when closed.
        RepVisualizar = new TRepVisualizar(&plat::Application());
        if (!RepVisualizar->Visualizar(&relatorio))
            return;
    }
}

}  // namespace reports
