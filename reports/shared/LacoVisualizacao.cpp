#include "reports/shared/LacoVisualizacao.h"

#include "platform/ui/core/application/Application.h"
#include "reports/tables/RpDados.h"
#include "reports/shared/RpVisualizar.h"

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
