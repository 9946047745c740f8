#include "app/shell/shared/MenuDaGrade.h"

#include "engine/mensagens/MensagemDlgs.h"
#include "grid/control/core/BaseGrid.h"
#include "platform/rtl/text/SysUtils.h"
#include "platform/ui/core/Forms.h"

namespace app {

bool PodeSubstituir(const std::string& arquivo)
{
    return !plat::FileExists(arquivo) ||
           engine::MensagemDlg("O arquivo já existe. Deseja substitui-lo?", engine::tmConfirmacao,
                               {engine::bmSim, engine::bmNao}, 0) == plat::mrYes;
}

void OferecerMenuDaGrade(grid::TtsBaseGrid& grade, const std::string& nomeArquivo)
{
    grade.SetProvideGridMenu(true);
    grid::TtsGridMenuTexts& textos = grade.GridMenuTexts();
    textos.ExportCaption = "Exportar grade...";
    textos.ExportTitle = "Exportar grade";
    textos.ExportFilter = "Arquivo CSV (*.csv)|*.csv|Arquivo XML (*.xml)|*.xml";
    textos.ExportFileName = nomeArquivo;
    textos.ConfirmReplace = [](const std::string& arquivo) { return PodeSubstituir(arquivo); };
}

}  // namespace app
