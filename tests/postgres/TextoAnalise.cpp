// Values are written as the window's datasets give them, every field with its kind,
// so a kind that differs between backends shows as much as a value that does.
#include "TextoAnalise.h"

#include <sstream>

#include "ServerTest.h"
#include "app/analysis/setup/Main.h"
#include "engine/base/Registros.h"
#include "engine/principal/ServicosPrincipal.h"
#include "grid/db/core/CustomDBGrid.h"
#include "grid/db/columns/DBCol.h"
#include "platform/data/dataset/ADODataSet.h"
#include "platform/ui/controls/CheckListBox.h"
#include "platform/ui/controls/SpinEdit.h"
#include "platform/ui/controls/StdCtrls.h"
#include "tools/engine-driver/Csv.h"

namespace pgtest {

namespace {

std::string Tabela(plat::TADOConnection& conexao, const std::string& nome, const std::string& ordem)
{
    plat::TADOQuery consulta(nullptr);
    consulta.SetConnection(&conexao);
    consulta.SetSQL("SELECT * FROM " + nome + " ORDER BY " + ordem);
    consulta.Open();
    std::ostringstream saida;
    tools::ImprimirTabela(saida, nome, engine::LerRegistros(consulta));
    return saida.str();
}

std::string Lista(const app::TfrmMain& j)
{
    std::ostringstream t;
    for (int i = 0; i < j.lbEstApoio->Items().Count(); ++i)
        t << j.lbEstApoio->Items().Strings(i) << (j.lbEstApoio->Checked(i) ? " [x]\n" : " [ ]\n");
    return t.str();
}

}  // namespace

std::string EstacaoEmAnalise(const app::TfrmMain& j)
{
    std::ostringstream t;
    t << j.Caption() << "\n";
    for (const plat::TLabel* rotulo : {j.lblCodigo, j.lblNome, j.lblMunicipio, j.lblEntResp, j.lblLatitude,
                                       j.lblLongitude, j.lblAltitude, j.lblDadosIni, j.lblDadosFim})
        t << rotulo->Caption() << "|";
    t << j.SubBacia << "|" << j.NumAnos << "\n";
    return t.str();
}

std::string Grade(app::TfrmMain& j)
{
    std::ostringstream t;
    for (int c = 1; c <= j.dbgApoios->Cols(); ++c)
        t << j.dbgApoios->DBCol(c)->GetHeading() << "|";
    t << "\n" << Registros(*j.adoqApoios);
    return t.str();
}

std::string Calcula(app::TfrmMain& j)
{
    std::ostringstream t;
    j.btnAddCorrelClick(&j);
    j.SpinEdit1->SetFocus();
    j.SpinEdit1->SetValue(3);
    t << Lista(j);
    j.btnCalcularClick(&j);
    t << "resultados " << j.btnResultados->Enabled() << " participantes " << j.Participantes->CommaText()
      << " distâncias " << j.Distancias->CommaText() << "\n";
    t << Tabela(engine::ConexaoTrabalho(), "Resultado", "Data");
    return t.str();
}

}  // namespace pgtest
