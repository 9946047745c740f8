#include "tests/app/analysis/shared/ResultadoAnalise.h"

#include <QRadioButton>

#include "app/analysis/hooks/RegistroAnalise.h"
#include "app/shell/mainwindow/Registro.h"
#include "engine/calculo/TipoCalculo.h"
#include "grid/db/core/CustomDBGrid.h"
#include "platform/data/dataset/ADODataSet.h"
#include "platform/data/dataset/Field.h"
#include "platform/ui/controls/RadioGroup.h"
#include "platform/ui/controls/CheckListBox.h"
#include "platform/ui/controls/StdCtrls.h"
#include "platform/ui/core/Messages.h"
#include "platform/ui/input/Input.h"
#include "platform/ui/input/InputSimulator.h"
#include "platform/ui/input/VirtualKeys.h"
#include "tests/app/analysis/shared/Analista.h"

namespace app::test {

namespace {

void Mostra(plat::TForm& janela)
{
    if (!janela.Widget()->isVisible()) {
        janela.Widget()->show();
        plat::DispatchPendingMessages();
    }
}

}  // namespace

ResultadoAnaliseTest::ResultadoAnaliseTest(const std::string& perfil) : JanelaAnaliseTest(perfil)
{
    RegistrarJanelaAnalise();
}

ResultadoAnaliseTest::~ResultadoAnaliseTest()
{
    RegistrarAbreAnalise(nullptr);
    RegistrarResultados(nullptr);
}

void ResultadoAnaliseTest::Analisa(int tipo, plat::TDateTime inicio, plat::TDateTime fim,
                                   const std::function<void(TfrmMain&)>& acao, const std::string& candidatas)
{
    TfrmMain janela(nullptr);
    Roda(janela, 194802, candidatas, inicio, fim, [&](TfrmMain& j) {
        // The type first: choosing it correlates the candidates again and empties the supports.
        EscolheTipo(j, tipo == engine::tcAnual ? 1 : 0);
        EscolheMedias(j, tipo == engine::tcMensalMediasMensais ? 1 : 0);
        Pressiona(*j.btnAddCorrel);
        ASSERT_GT(j.lbEstApoio->Items().Count(), 0) << "no support added by \"9\"";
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
    Pressiona(*main.btnCalcular);
}

void ResultadoAnaliseTest::Reabre(TfrmMain& main, const std::function<void(TfrmResult&)>& acao,
                                  const std::vector<std::string>& respostas)
{
    Roteiro(acao, respostas);
    Pressiona(*main.btnResultados);
}

void ResultadoAnaliseTest::ClicaTipo(TfrmMain& main, int indice)
{
    Mostra(main);
    QRadioButton* opcao = nullptr;
    for (QRadioButton* b : main.rgTipoCalculo->Widget()->findChildren<QRadioButton*>())
        if (b->property("plat.radioIndex").toInt() == indice)
            opcao = b;
    ASSERT_NE(opcao, nullptr) << "no option " << indice;
    relogio.Advance(1000);
    CliqueQt(*opcao, QRectF(opcao->rect()).center());
}

void ResultadoAnaliseTest::EscolheTipo(TfrmMain& main, int indice)
{
    ClicaTipo(main, indice);
    ASSERT_EQ(main.rgTipoCalculo->ItemIndex(), indice);
}

void ResultadoAnaliseTest::EscolheMedias(TfrmMain& main, int indice)
{
    if (!main.cbTipoCalculo->Visible())
        return;
    Mostra(main);
    plat::InputSimulator entrada(&relogio);
    entrada.Focus(main.cbTipoCalculo);
    for (int guarda = 0; guarda < 4 && main.cbTipoCalculo->ItemIndex() != indice; ++guarda)
        entrada.PressKey(plat::GetFocus(), main.cbTipoCalculo->ItemIndex() < indice ? plat::VK_DOWN : plat::VK_UP);
    plat::DispatchPendingMessages();
    ASSERT_EQ(main.cbTipoCalculo->ItemIndex(), indice);
}

void ResultadoAnaliseTest::Pressiona(plat::TWinControl& botao)
{
    Mostra(*botao.ParentForm());
    relogio.Advance(1000);
    plat::InputSimulator(&relogio).Click(&botao, botao.Width() / 2, botao.Height() / 2);
    plat::DispatchPendingMessages();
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
