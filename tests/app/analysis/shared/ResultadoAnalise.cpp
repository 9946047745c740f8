#include "tests/app/analysis/shared/ResultadoAnalise.h"

#include "app/analysis/hooks/RegistroAnalise.h"
#include "app/shell/mainwindow/Registro.h"
#include "engine/TipoCalculo.h"
#include "grid/db/core/CustomDBGrid.h"
#include "platform/data/dataset/ADODataSet.h"
#include "platform/data/dataset/Field.h"
#include "platform/ui/controls/RadioGroup.h"
#include "platform/ui/controls/StdCtrls.h"
#include "tests/app/analysis/shared/Analista.h"

namespace app::test {

ResultadoAnaliseTest::ResultadoAnaliseTest() { RegistrarJanelaAnalise(); }

ResultadoAnaliseTest::~ResultadoAnaliseTest()
{
    RegistrarAbreAnalise(nullptr);
    RegistrarResultados(nullptr);
}

void ResultadoAnaliseTest::Analisa(int tipo, const std::function<void(TfrmMain&)>& acao)
{
    TfrmMain janela(nullptr);
    Roda(janela, 194802, Candidatas, Mes(1989, 1), Mes(2000, 12), [&](TfrmMain& j) {
        // The type first: choosing it correlates the candidates again and empties the supports.
        j.rgTipoCalculo->SetItemIndex(tipo == engine::tcAnual ? 1 : 0);
        j.cbTipoCalculo->SetItemIndex(tipo == engine::tcMensalMediasMensais ? 1 : 0);
        j.btnAddCorrelClick(&j);
        acao(j);
    });
}

void ResultadoAnaliseTest::Roteiro(const std::function<void(TfrmResult&)>& acao, const std::vector<std::string>& respostas)
{
    prompter.Answer([this, acao](plat::TForm& form) {
        auto* r = dynamic_cast<TfrmResult*>(&form);
        if (r == nullptr) {
            ADD_FAILURE() << "expected the results window, shown: " << plat::DescribeForm(form).Text();
            form.EndModal(plat::mrCancel);
            return;
        }
        ++aberturas;
        acao(*r);
        // "&Fechar" clicked, unless the action has closed the window.
        if (r->ModalResult() == plat::mrNone)
            Analista(*r, &relogio).Clica(*r->btnFechar);
    });
    for (const std::string& resposta : respostas)
        prompter.Answer(plat::ClickButton(resposta));
}

void ResultadoAnaliseTest::Calcula(TfrmMain& main, const std::function<void(TfrmResult&)>& acao,
                                   const std::vector<std::string>& respostas)
{
    Roteiro(acao, respostas);
    main.btnCalcularClick(&main);
}

void ResultadoAnaliseTest::Reabre(TfrmMain& main, const std::function<void(TfrmResult&)>& acao,
                                  const std::vector<std::string>& respostas)
{
    Roteiro(acao, respostas);
    main.btnResultadosClick(&main);
}

void ResultadoAnaliseTest::Linha(TfrmResult& r, const std::string& data, const std::string& atribuicoes)
{
    Valor("UPDATE Resultado SET " + atribuicoes + " WHERE Data = '" + data + "'");
    r.adoqResultado->Requery();
    plat::TDateTime dia;
    ASSERT_TRUE(plat::TryIsoToDate(data, dia)) << data;
    ASSERT_TRUE(r.adoqResultado->Locate("Data", plat::Variant(dia))) << data;
}

void ResultadoAnaliseTest::TrintaAnos()
{
    const std::string colunas =
        Valor("SELECT group_concat(name, ', ') FROM pragma_table_info('Resultado') WHERE name NOT IN ('Data', 'Ano')");
    const std::string copia = "INSERT INTO Resultado (Data, Ano, " + colunas + ") SELECT date(Data, '-12 years'), Ano - 12, " +
                              colunas + " FROM Resultado";
    Valor(copia);
    Valor(copia + " WHERE Ano BETWEEN 1983 AND 1988");
    ASSERT_EQ(Valor("SELECT COUNT(DISTINCT Ano) || ' ' || MIN(Ano) FROM Resultado"), "30 1971");
}

std::string ResultadoAnaliseTest::Despejo()
{
    const std::string colunas =
        Valor("SELECT group_concat('quote(' || name || ')', ' || '','' || ') FROM pragma_table_info('Chuvas')");
    return Valor("SELECT group_concat(linha, char(10)) FROM (SELECT " + colunas +
                 " AS linha FROM Chuvas ORDER BY RegistroID)");
}

std::string Campo(TfrmResult& r, const char* nome)
{
    const plat::TField& f = *r.adoqResultado->FieldByName(nome);
    return f.IsNull() ? "null" : f.AsString();
}

bool Negrito(TfrmResult& r, int coluna)
{
    const plat::TFont* fonte =
        r.dbgResultado->GetCellFontByKey(coluna, plat::Variant(r.adoqResultado->Bookmark()));
    return fonte != nullptr && fonte->HasStyle(plat::fsBold);
}

}  // namespace app::test
