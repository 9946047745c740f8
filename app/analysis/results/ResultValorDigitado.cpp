// The second correction typed into the corrections grid. The grid hands the typed
// text over before it reaches the row: a value no rainfall can have is refused
// there, naming the month (or the year), so the row never holds it, nothing is
// starred or kept for it, and the text stays in the cell for the analyst to mend.
// A text that is no number is left to the field, which refuses it in its own words;
// an emptied cell is refused too.
#include "app/analysis/results/Result.h"

#include "app/analysis/setup/Main.h"
#include "app/analysis/shared/LimitesChuva.h"
#include "engine/base/Funcoes.h"
#include "engine/calculo/TipoCalculo.h"
#include "platform/data/dataset/ADODataSet.h"
#include "platform/data/dataset/Field.h"
#include "platform/rtl/Exceptions.h"
#include "platform/rtl/text/SysUtils.h"
#include "platform/rtl/variant/Variant.h"

namespace app {

void TfrmResult::dbgResultadoUpdateField(plat::TObject*, int DataCol, const plat::Variant&, plat::Variant& Value,
                                         bool&)
{
    if (DataCol != colOcorr2 || !adoqResultado->Active() || adoqResultado->IsEmpty())
        return;
    const bool anual = Calculo().TipoCalculo == engine::tcAnual;
    const plat::TDateTime data = adoqResultado->FieldByName("Data")->AsDateTime();
    const std::string quando =
        anual ? "do ano " + plat::IntToStr(plat::YearOf(data)) : "de " + engine::FormatarMesAno(data);
    // The cell's editor hands over text; a value put in by a program may be a number.
    const std::string texto = Value.IsNumeric() ? plat::FloatToStr(Value.AsDouble()) : plat::VarToStr(Value);
    // An emptied cell is no correction: kept, it would write the month (or year) back
    // without a total. Esc gives the value back.
    if (plat::Trim(texto).empty())
        throw plat::Exception("O valor de 2a. Corr. " + quando + " não pode ficar vazio.");
    const std::string recusa = RecusaDeChuva("de 2a. Corr. " + quando, texto,
                                             anual ? kMaximoChuvaAnual : kMaximoChuvaMensal);
    if (!recusa.empty())
        throw plat::Exception(recusa);
}

}  // namespace app
