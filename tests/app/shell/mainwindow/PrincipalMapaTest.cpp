// The basin map of the main window on the demo map: the click path from the
// country to a basin and a sub-basin and back, the menu's sub-basin with its way
// back, the entity filter on the station list, and the hydrography switch.
#include "platform/data/dataset/ADODataSet.h"
#include "platform/data/controls/DBLookupComboBox.h"
#include "platform/map/TMap.h"
#include "platform/ui/controls/CheckBox.h"
#include "platform/ui/controls/Edit.h"
#include "platform/ui/controls/ToolButton.h"
#include "platform/ui/controls/Menus.h"
#include "platform/ui/controls/Notebook.h"
#include "platform/ui/controls/StdCtrls.h"
#include "platform/ui/input/InputSimulator.h"
#include "tests/app/shell/mainwindow/JanelaPrincipal.h"

namespace app::test {
namespace {

using PrincipalMapaTest = JanelaPrincipalTest;

// Codes of the station list, in its order.
std::string Lista(plat::TADOQuery& q)
{
    std::string codigos;
    for (int i = 0; i < q.RecordCount(); ++i)
        codigos += plat::VarToStr(q.ValueAt(i, q.FieldByName("Codigo")->Index())) + " ";
    return codigos;
}

TEST_F(PrincipalMapaTest, ClicksGoFromTheCountryToABasinAndASubBasinAndBackStepByStep)
{
    TFPrincipal& janela = Abre();
    int x = 0, y = 0;
    PixelDaEstacao("194802", x, y);
    janela.Map1MouseMove(janela.Map1, 0, 0, x, y);
    EXPECT_EQ(janela.Map1->Hint(), "Bacia 4");
    EXPECT_EQ(janela.Latitude->Text().substr(0, 4), "-19,");
    ClicaNaEstacao("194802");
    EXPECT_EQ(janela.Bacia(), 4);
    EXPECT_EQ(janela.SubBacia(), 43);
    EXPECT_EQ(janela.Label18->Caption(), " Sub-bacia 43");
    EXPECT_TRUE(janela.Map1->Layers().Item("pluviometricas")->Visible());
    // The first OVR rain gauge of the sub-basin is the station under analysis.
    EXPECT_EQ(Lista(*janela.QEstacaoPrincipal), "194802 204801 204802 ");
    EXPECT_EQ(janela.DBLookupComboBox1->Text(), "194802");
    EXPECT_EQ(janela.lblEntResp->Text(), "OVR");

    PixelDaEstacao("194802", x, y);
    janela.Map1MouseMove(janela.Map1, 0, 0, x, y);
    EXPECT_EQ(janela.Map1->Hint(), "194802 - Ribeirão das Pedras");
    // A click on another station of the list makes it the station under analysis.
    PixelDaEstacao("204801", x, y);
    janela.Map1MouseDown(janela.Map1, plat::moLeftButton, 0, x, y);
    EXPECT_EQ(janela.DBLookupComboBox1->Text(), "204801");
    EXPECT_EQ(janela.NivelVisao(), nvSubBacia);

    janela.BtCampoDeVisaoClick(&janela);
    EXPECT_EQ(janela.NivelVisao(), nvBacia);
    EXPECT_EQ(janela.Label18->Caption(), "Bacia 4");
    EXPECT_FALSE(janela.QEstacaoPrincipal->Active());
    EXPECT_FALSE(janela.Map1->Layers().Item("pluviometricas")->Visible());
    janela.BtCampoDeVisaoClick(&janela);
    EXPECT_EQ(janela.NivelVisao(), nvPais);
    EXPECT_EQ(janela.Label18->Caption(), "");
    EXPECT_FALSE(janela.btCampoDeVisao->Enabled());
    EXPECT_FALSE(janela.Map1->Layers().Item("subbacias")->Visible());
}

TEST_F(PrincipalMapaTest, AClickOutsideEveryBasinKeepsTheCountryView)
{
    TFPrincipal& janela = Abre();
    janela.Map1->SetExtent(plat::MapRectangle(-80, -40, -70, -35));  // the sea
    janela.Map1MouseDown(janela.Map1, plat::moLeftButton, 0, 5, 5);
    EXPECT_EQ(janela.NivelVisao(), nvPais);
    EXPECT_FALSE(janela.btCampoDeVisao->Enabled());
}

TEST_F(PrincipalMapaTest, ASubBasinFromTheMenuGoesBackToItsOwnBasin)
{
    TFPrincipal& janela = Abre();
    auto* item = dynamic_cast<plat::TMenuItem*>(janela.FindComponent("SubBacia43"));
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->Caption(), "Sub bacia 43");
    janela.SubBacia101Click(item);
    EXPECT_EQ(janela.NivelVisao(), nvSubBacia);
    EXPECT_EQ(janela.Bacia(), 0);  // the menu does not choose the basin
    janela.BtCampoDeVisaoClick(&janela);
    EXPECT_EQ(janela.NivelVisao(), nvBacia);
    EXPECT_EQ(janela.Bacia(), 4);
    EXPECT_EQ(janela.Label18->Caption(), "Bacia 4");
    EXPECT_EQ(janela.Map1->Layers().Item("subbacias")->FilterExpression(), "BACIA = 4");

    auto* bacia = dynamic_cast<plat::TMenuItem*>(janela.FindComponent("Bacias2"));
    ASSERT_NE(bacia, nullptr);
    janela.Bacias1Click(bacia);
    EXPECT_EQ(janela.Label18->Caption(), " Bacia 2");
}

TEST_F(PrincipalMapaTest, TheEntityBoxesFilterTheMapAndTheStationList)
{
    TFPrincipal& janela = Abre();
    ClicaNaEstacao("194802");
    janela.CheckBox[2]->SetChecked(true);  // DNOS
    EXPECT_EQ(janela.Map1->Layers().Item("pluviometricas")->FilterExpression(), "(Responsave = 1 or Responsave = 2)");
    EXPECT_EQ(janela.FiltroEntidades(), " and (E.ResponsavelCodigo = 1 or E.ResponsavelCodigo = 2)");
    EXPECT_EQ(Lista(*janela.QEstacaoPrincipal), "194802 194803 204801 204802 ");
    janela.CheckBox[1]->SetChecked(false);
    janela.CheckBox[2]->SetChecked(false);
    // None left: the message, then OVR alone again.
    ASSERT_GE(prompter.Shown().size(), 2u);
    EXPECT_EQ(prompter.Last().Text(), "Por favor, marque no minino uma entidade.");
    EXPECT_TRUE(janela.CheckBox[1]->Checked());
    EXPECT_EQ(janela.FiltroEntidades(), " and (E.ResponsavelCodigo = 1)");

    janela.btnTodasClick(&janela);
    janela.btnTodasClick(&janela);  // acts once
    EXPECT_EQ(janela.Map1->Layers().Item("pluviometricas")->FilterExpression(),
              "(Responsave = 1 or Responsave = 2 or Responsave = 4 or Responsave = 5 or Responsave = 10 or "
              "Responsave = 11 or Responsave = 52 or Responsave = 58 or (Responsave <> 1 and Responsave <> 2 and "
              "Responsave <> 5 and Responsave <> 11 and Responsave <> 52 and Responsave <> 58 and Responsave <> 10 "
              "and Responsave <> 4))");
    EXPECT_NE(janela.FiltroEntidades().find("(E.ResponsavelCodigo <> 1 and E.ResponsavelCodigo <> 2 and "
                                            "E.ResponsavelCodigo <> 5 and E.ResponsavelCodigo <> 11 and "
                                            "E.ResponsavelCodigo <> 52 and E.ResponsavelCodigo <> 58 and "
                                            "E.ResponsavelCodigo <> 10 and E.ResponsavelCodigo <> 4))"),
              std::string::npos);
    EXPECT_EQ(Lista(*janela.QEstacaoPrincipal),
              Sqlite(Banco(), "SELECT group_concat(Codigo, ' ') || ' ' FROM (SELECT Codigo FROM Estacao "
                              "WHERE TipoEstacao = 2 AND SubBaciaCodigo = 43 ORDER BY rowid)"));
    janela.btnDesmarcarTodasClick(&janela);
    EXPECT_TRUE(janela.CheckBox[1]->Checked());
    for (int i = 2; i <= 9; ++i)
        EXPECT_FALSE(janela.CheckBox[i]->Checked()) << i;
}

TEST_F(PrincipalMapaTest, HydrographyShowsAndHidesAndAMapClickLeavesTheCandidates)
{
    TFPrincipal& janela = Abre();
    janela.CheckBox10->SetChecked(true);
    EXPECT_TRUE(janela.Map1->Layers().Item("hidrografia")->Visible());
    janela.CheckBox10->SetChecked(false);
    EXPECT_FALSE(janela.Map1->Layers().Item("hidrografia")->Visible());
    // Rebuilding the layers hides the hydrography, and the box says so: the next
    // click shows it again.
    janela.CheckBox10->SetChecked(true);
    janela.RefreshMap1();
    EXPECT_FALSE(janela.Map1->Layers().Item("hidrografia")->Visible());
    EXPECT_FALSE(janela.CheckBox10->Checked());
    janela.CheckBox10->SetChecked(true);
    EXPECT_TRUE(janela.Map1->Layers().Item("hidrografia")->Visible());
    janela.CheckBox10->SetChecked(false);

    ClicaNaEstacao("194802");
    janela.AdicionaCandidata("204801", "Fazenda São José");
    // A click on the map where no station stands changes nothing of the candidates.
    janela.Map1MouseMove(janela.Map1, 0, 0, 1, 1);
    EXPECT_EQ(janela.Candidatas().Count(), 1);
    EXPECT_FALSE(janela.Latitude->Text().empty());
}

}  // namespace
// Without a help file the help items are greyed and only the About item acts. A
// short-cut pressed anywhere in the main window reaches its menu item before the
// window's key preview and the focused control (the window names no short-cut;
// the test gives "&Tabela" one).
TEST_F(PrincipalMapaTest, HelpItemsAreGreyedAndShortCutsReachTheMenu)
{
    TFPrincipal& janela = Abre();
    for (const char* nome : {"Conteudo1", "ObterAjuda1", "ComoUsar1"}) {
        auto* item = dynamic_cast<plat::TMenuItem*>(janela.FindComponent(nome));
        ASSERT_NE(item, nullptr) << nome;
        EXPECT_FALSE(item->Enabled()) << nome;
        EXPECT_FALSE(item->OnClick) << nome;
    }
    EXPECT_TRUE(janela.Leiame1->Enabled());

    janela.Show();
    janela.miTabela->SetShortCut(plat::ShortCut('T', plat::ssCtrl));
    ASSERT_EQ(janela.Notebook1->ActivePage(), "Mapa");
    plat::InputSimulator teclado(&relogio);
    teclado.Focus(janela.EBusca);
    teclado.PressKey(janela.EBusca, 'T', plat::ssCtrl);
    EXPECT_EQ(janela.Notebook1->ActivePage(), "Tabela");
    EXPECT_EQ(janela.EBusca->Text(), "") << "the key did not reach the edit";
}

}  // namespace app::test
