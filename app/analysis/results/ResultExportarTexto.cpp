// The text and CSV exports of the suggested series: one header line and one line
// per row of Resultado in date order, fields joined by TAB or ";", a real with two
// decimals and the locale's separator. The lines are gathered first and the file
// written whole through the platform's saver, so a failure halfway leaves the
// analyst's old file as it was.
#include "app/analysis/results/Result.h"

#include "app/analysis/setup/Main.h"
#include "app/shell/shared/MenuDaGrade.h"
#include "app/shell/shared/PastasUsadas.h"
#include "engine/mensagens/MensagemDlgs.h"
#include "platform/data/dataset/ADODataSet.h"
#include "platform/data/dataset/Field.h"
#include "platform/rtl/files/SaveFile.h"
#include "platform/rtl/text/SysUtils.h"
#include "platform/ui/core/application/Application.h"
#include "platform/ui/dialogs/Dialogs.h"

namespace app {

namespace {

std::string Texto(const plat::TField& campo)
{
    if (campo.IsNull())
        return {};
    switch (campo.DataType()) {
    case plat::TFieldType::ftFloat:
    case plat::TFieldType::ftCurrency:
    case plat::TFieldType::ftBCD:
        return plat::FormatFloat("0.00", campo.AsFloat());
    default:
        return campo.AsString();
    }
}

std::string Linha(const std::vector<std::string>& campos, char separador)
{
    std::string linha;
    for (std::size_t i = 0; i < campos.size(); ++i) {
        if (i > 0)
            linha += separador;
        linha += campos[i];
    }
    return linha + "\n";
}

}  // namespace

// The menu items --------------------------------------------------------------------------

namespace {

// The dialog on the filter given, opening in the folder of the last text export
// with a name that says what the file holds (the station's corrections), for the
// analyst to keep or type over; when confirmed, the file written.
void ExportaEscolhido(TfrmResult& janela, const std::string& filtro, const std::string& extensao, char separador)
{
    if (!janela.Enabled())
        return;
    janela.sdResult->SetFilter(filtro);
    janela.sdResult->SetDefaultExt(extensao);
    long long codigo = 0;
    const std::string nome = plat::TryStrToInt64(plat::Trim(janela.CodigoEstacao), codigo)
                                 ? "Correcoes_" + plat::IntToStr(codigo) + "." + extensao
                                 : "Correcoes." + extensao;
    if (!EscolherArquivo(*janela.sdResult, PastaExportacaoTexto, nome))
        return;
    janela.ExportarTexto(separador);
}

}  // namespace

void TfrmResult::Copiarparaareadetransferncia2Click(plat::TObject*)
{
    ExportaEscolhido(*this, "Texto (*.TXT)|*.txt|CSV (*.CSV)|*.csv|Todos (*.*)|*.*", "txt", '\t');
}

void TfrmResult::SalvarResultadosemArquivoTextoCSV1Click(plat::TObject*)
{
    ExportaEscolhido(*this, "CSV (*.CSV)|*.csv|Texto (*.TXT)|*.txt|Todos (*.*)|*.*", "csv", ';');
}

// The file --------------------------------------------------------------------------------

void TfrmResult::ExportarTexto(char Separador)
{
    const std::string arquivo = sdResult->FileName();
    if (!PodeSubstituir(arquivo))
        return;
    const TfrmMain& main = *frmMain();
    std::vector<std::string> cabecalho = {"Mes", "Ano", "Bruto", "Corr1", "Corr2"};
    for (int i = 0; i < main.Calculo().Apoios->Count(); ++i)
        cabecalho.push_back(main.Calculo().Apoios->Strings(i));
    std::string conteudo = Linha(cabecalho, Separador);
    PercorreTodoResultado([&](plat::TDataSet& d) {
        std::vector<std::string> campos;
        for (const char* nome : {"Mes", "Ano", "Observd", "Ocorr1", "Ocorr2"})
            campos.push_back(Texto(*d.FieldByName(nome)));
        for (int i = 0; i < main.Calculo().Apoios->Count(); ++i)
            campos.push_back(Texto(*d.FieldByName("Apoio" + std::to_string(i))));
        conteudo += Linha(campos, Separador);
    });
    plat::SaveFile(arquivo, [&](plat::TStream& saida) {
        saida.WriteBuffer(conteudo.data(), static_cast<std::int64_t>(conteudo.size()));
    });
    engine::MostraMensagem("Arquivo \"" + arquivo + "\" criado com sucesso.");
}

}  // namespace app
