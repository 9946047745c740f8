// The record numbers and import flags of rainfall rows, shared by the saving,
// the write-back and the Access export.
#include "app/analysis/shared/RegistrosChuvas.h"

#include "platform/data/connection/ADOConnection.h"
#include "platform/data/dataset/ADODataSet.h"
#include "platform/data/dataset/Field.h"

namespace app {

double ProximoRegistro(plat::TADOConnection& conexao, const std::string& tabela)
{
    plat::TADOQuery maior(nullptr);
    maior.SetConnection(&conexao);
    maior.SetSQL("SELECT Max(RegistroID) AS Maior FROM " + tabela);
    maior.Open();
    const plat::TField& f = *maior.Fields(0);
    return (f.IsNull() ? 0 : f.AsFloat()) + 1;
}

// The columns are flags in some bases and numbers in others.
void ZeraMarcasDeImportacao(plat::TDataSet& d)
{
    for (const char* nome : {"Importado", "Temporario", "Removido", "ImportadoRepetido"}) {
        plat::TField& campo = *d.FieldByName(nome);
        if (campo.DataType() == plat::TFieldType::ftBoolean)
            campo.SetAsBoolean(false);
        else
            campo.SetAsInteger(0);
    }
}

}  // namespace app
