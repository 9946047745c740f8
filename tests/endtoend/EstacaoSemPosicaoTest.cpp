// A station the register gives no latitude and longitude (204907 of the demo) on
// the analyst's road: as the station under analysis, "Selecionar" says it has no
// position and searches nothing (no circle around the station chosen before, none
// of its neighbours listed), and the set-up and results windows show no position
// and no distance, since none was measured; as a support of a placed station, its
// distance stays empty while the others' are measured.
#include <QImage>
#include <QPixmap>
#include <QWidget>

#include "app/analysis/results/Result.h"
#include "app/analysis/setup/Main.h"
#include "app/shell/mainwindow/Principal.h"
#include "platform/data/controls/DBEdit.h"
#include "platform/data/controls/DBLookupComboBox.h"
#include "platform/data/dataset/ADODataSet.h"
#include "platform/data/dataset/Field.h"
#include "platform/map/TMap.h"
#include "platform/ui/controls/ListBox.h"
#include "platform/ui/controls/SpinEdit.h"
#include "platform/ui/controls/StdCtrls.h"
#include "platform/ui/controls/ToolButton.h"
#include "platform/ui/input/VirtualKeys.h"
#include "tests/endtoend/Estrada.h"

namespace endtoend {
namespace {

const char* const SemPosicao = "204907";

class EstacaoSemPosicao : public EstradaTest {
protected:
    void SetUp() override
    {
        Inicia();
        ASSERT_FALSE(HasFatalFailure());
        Conecta();
        ASSERT_FALSE(HasFatalFailure());
        ASSERT_EQ(Sql(std::string("SELECT coalesce(Latitude, 'nula') || coalesce(Longitude, 'nula') FROM Estacao "
                                  "WHERE Codigo = ") +
                      SemPosicao),
                  "nulanula");
    }

    void TearDown() override
    {
        Mensagens();
        maos.Clica(*principal_->btnFechar);
        EXPECT_TRUE(Mensagens().empty());
        EXPECT_EQ(prompter.Unanswered(), 0);
    }

    // The station box moved by the arrow keys until it shows the code.
    void EscolheNaCaixa(const std::string& codigo)
    {
        app::TFPrincipal& p = *principal_;
        maos.Tecla(*p.DBLookupComboBox1, plat::VK_HOME);
        for (int i = 0; i < 40 && p.DBLookupComboBox1->Text() != codigo; ++i)
            maos.Tecla(*p.DBLookupComboBox1, plat::VK_DOWN);
        ASSERT_EQ(p.DBLookupComboBox1->Text(), codigo);
    }

    // The calculation of the nine best candidates; verifica looks at the results
    // window, which is then closed without writing anything back.
    void Calcula(app::TfrmMain& j, const std::function<void(app::TfrmResult&)>& verifica)
    {
        maos.Clica(*j.btnAddCorrel);
        ASSERT_GE(j.Apoios->Count(), 2);
        bool resultados = false;
        prompter.Answer([&](plat::TForm& f) {
            auto* r = dynamic_cast<app::TfrmResult*>(&f);
            ASSERT_NE(r, nullptr) << "expected the results window, shown: " << plat::DescribeForm(f).Text();
            resultados = true;
            verifica(*r);
            prompter.Answer(plat::ClickButton("Não"));
            maos.Clica(*r->btnFechar);
        });
        maos.Clica(*j.btnCalcular);
        ASSERT_TRUE(resultados);
        maos.Clica(*j.btnFechar);
    }
};

TEST_F(EstacaoSemPosicao, UnderAnalysisItIsSearchedAroundByNothingAndShowsNoPositionOrDistance)
{
    app::TFPrincipal& p = *principal_;
    // Its sub-basin reached on the map through a placed station, then it is chosen in the box.
    EscolheEstacao("194902");
    ASSERT_FALSE(HasFatalFailure());
    maos.Digita(*p.SpinEdit1, "150");
    maos.Clica(*p.BSelecionarRaio);
    ASSERT_GT(p.Candidatas().Count(), 0) << "the placed station has neighbours";
    EscolheNaCaixa(SemPosicao);
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_EQ(p.Candidatas().Count(), 0);
    EXPECT_EQ(p.DBELatitude->Text(), "");
    EXPECT_EQ(p.DBELongitude->Text(), "");

    const QImage antes = p.Map1->Widget()->grab().toImage();
    EsperaMensagem([&] { maos.Clica(*p.BSelecionarRaio); },
                   std::string("A estação ") + SemPosicao +
                       " não tem posição (latitude e longitude) no mapa: não há como buscar as estações ao seu redor. "
                       "Adicione as estações de apoio pela tabela.");
    EXPECT_EQ(p.Candidatas().Count(), 0) << "no station was searched for";
    EXPECT_EQ(p.ListBox1->Items().Count(), 0);
    EXPECT_EQ(p.Label2->Caption(), "");
    EXPECT_TRUE(p.Map1->Widget()->grab().toImage() == antes) << "no circle drawn anywhere";

    // The supports come from the table page.
    for (const char* codigo : {"194902", "194903", "204906"}) {
        AdicionaPelaTabela(codigo);
        ASSERT_FALSE(HasFatalFailure());
    }
    bool analisou = false;
    AbreAnalise([&](app::TfrmMain& j) {
        analisou = true;
        EXPECT_EQ(j.CodigoEstacao, std::string("0") + SemPosicao);
        EXPECT_EQ(j.lblLatitude->Caption(), "");
        EXPECT_EQ(j.lblLongitude->Caption(), "");
        EXPECT_EQ(Sql("SELECT count(*) FROM Apoios"), "3");
        EXPECT_EQ(Sql("SELECT count(*) FROM Apoios WHERE Distancia IS NOT NULL"), "0");
        ASSERT_TRUE(j.adoqApoios->Active());
        EXPECT_EQ(j.adoqApoios->FieldByName("Distancia")->DisplayText(), "");
        Calcula(j, [&](app::TfrmResult& r) {
            // Its own distance is none; no support's was measured.
            EXPECT_EQ(Sql("SELECT group_concat(Codigo || ':' || coalesce(Distancia, '-'), ' ') FROM (SELECT * FROM "
                          "TempIdentificacao ORDER BY Codigo)"),
                      "194902:- 194903:- 204906:- " + std::string(SemPosicao) + ":0.0");
            ASSERT_TRUE(r.adoqDadosEstacoes->Active());
            ASSERT_TRUE(r.adoqDadosEstacoes->Locate("Codigo", plat::Variant(static_cast<std::int64_t>(194903))));
            EXPECT_EQ(r.adoqDadosEstacoes->FieldByName("Distancia")->DisplayText(), "");
        });
    });
    ASSERT_TRUE(analisou);
}

TEST_F(EstacaoSemPosicao, AsASupportItsDistanceStaysEmptyWhileTheOthersAreMeasured)
{
    EscolheEstacao("194802");
    ASSERT_FALSE(HasFatalFailure());
    for (const char* codigo : {SemPosicao, "194701", "194803"}) {
        AdicionaPelaTabela(codigo);
        ASSERT_FALSE(HasFatalFailure());
    }
    bool analisou = false;
    AbreAnalise([&](app::TfrmMain& j) {
        analisou = true;
        EXPECT_NE(j.lblLatitude->Caption(), "");
        EXPECT_EQ(Sql("SELECT group_concat(CAST(EstacaoCodigo AS INTEGER) || ':' || (Distancia IS NULL), ' ') FROM "
                      "(SELECT * FROM Apoios ORDER BY CAST(EstacaoCodigo AS INTEGER))"),
                  "194701:0 194803:0 " + std::string(SemPosicao) + ":1");
        Calcula(j, [&](app::TfrmResult& r) {
            EXPECT_EQ(Sql("SELECT group_concat(Codigo || ':' || (Distancia IS NULL), ' ') FROM (SELECT * FROM "
                          "TempIdentificacao ORDER BY Codigo)"),
                      "194701:0 194802:0 194803:0 " + std::string(SemPosicao) + ":1");
            ASSERT_TRUE(r.adoqDadosEstacoes->Locate("Codigo", plat::Variant(static_cast<std::int64_t>(204907))));
            EXPECT_EQ(r.adoqDadosEstacoes->FieldByName("Distancia")->DisplayText(), "");
        });
    });
    ASSERT_TRUE(analisou);
}

}  // namespace
}  // namespace endtoend
