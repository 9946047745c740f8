// What the analyst chooses in the main window before "&Calcular", by the simulated
// mouse and keyboard on the real controls: the station panel shows the one station
// that "&Calcular" analyses, also after the entity boxes read the station list
// again; a year no date holds and a period beyond the station's data are said
// before anything runs; the table page's "+" is reached by Tab; and no two
// commands of the window name the same Alt key.
#include <cctype>
#include <map>
#include <string>
#include <vector>

#include "app/shell/mainwindow/Registro.h"
#include "platform/data/dataset/ADODataSet.h"
#include "platform/data/controls/DBEdit.h"
#include "platform/data/controls/DBLookupComboBox.h"
#include "platform/data/dataset/Field.h"
#include "platform/rtl/text/DateTime.h"
#include "platform/ui/controls/CheckBox.h"
#include "platform/ui/controls/Edit.h"
#include "platform/ui/controls/ListBox.h"
#include "platform/ui/controls/Menus.h"
#include "platform/ui/controls/SpinEdit.h"
#include "platform/ui/controls/StdCtrls.h"
#include "platform/ui/input/Input.h"
#include "platform/ui/input/InputSimulator.h"
#include "platform/ui/input/VirtualKeys.h"
#include "tests/app/shell/mainwindow/JanelaPrincipal.h"

namespace app::test {
namespace {

class PrincipalEscolhasTest : public JanelaPrincipalTest {
protected:
    // Station 194802 under analysis with its candidates within 111 km, the window shown.
    TFPrincipal& AbreCom194802()
    {
        TFPrincipal& janela = Abre();
        ClicaNaEstacao("194802");
        janela.Show();
        janela.SpinEdit1->SetValue(111);
        entrada.Focus(janela.SpinEdit1);
        entrada.PressKey(janela.SpinEdit1, plat::VK_RETURN);
        EXPECT_EQ(janela.Candidatas().Count(), 5);
        return janela;
    }

    // What the register says of a station: name, municipality and entity.
    std::string Registro(const std::string& codigo)
    {
        return Sqlite(Banco(), "SELECT E.Nome || '|' || COALESCE(M.Nome, '') || '|' || COALESCE(N.Sigla, '') FROM "
                               "Estacao E LEFT JOIN Municipio M ON M.Codigo = E.MunicipioCodigo LEFT JOIN Entidade N "
                               "ON N.Codigo = E.ResponsavelCodigo WHERE E.Codigo = " +
                                   codigo);
    }

    // What the panel shows, in the same form.
    static std::string Painel(const TFPrincipal& janela)
    {
        return janela.DBENome->Text() + "|" + janela.lblMunicipio->Text() + "|" + janela.lblEntResp->Text();
    }

    // A click as a person gives it, well after the one before (no double click).
    void Clica(plat::TWinControl* controle)
    {
        relogio.Advance(1000);
        entrada.Click(controle, 5, 5);
    }

    plat::InputSimulator entrada{&relogio};
};

TEST_F(PrincipalEscolhasTest, ThePanelShowsTheStationCalcularAnalysesWhenTheEntityBoxesReadTheListAgain)
{
    TFPrincipal& janela = AbreCom194802();
    ASSERT_EQ(janela.DBLookupComboBox1->Text(), "194802");
    ASSERT_EQ(Painel(janela), Registro("194802"));
    const std::string latitude = janela.DBELatitude->Text();
    const std::string atualizacao = janela.DBEAtualizacao->Text();

    // INMET, then all: 194802 stays in the list and stays the station, every field its own.
    struct Caso {
        const char* acao;
        plat::TWinControl* controle;
    };
    const Caso casos[] = {{"INMET", janela.CheckBox[4]}, {"Marca Todas", janela.btnTodas}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.acao);
        Clica(c.controle);
        EXPECT_EQ(janela.DBLookupComboBox1->Text(), "194802");
        EXPECT_EQ(Painel(janela), Registro("194802"));
        EXPECT_EQ(janela.DBELatitude->Text(), latitude);
        EXPECT_EQ(janela.DBEAtualizacao->Text(), atualizacao);
        EXPECT_EQ(janela.QEstacaoPrincipal->FieldByName("Codigo")->AsString(), "194802");
        // The list was read again: the candidates go.
        EXPECT_EQ(janela.Candidatas().Count(), 0);
        EXPECT_EQ(janela.ListBox1->Items().Count(), 0);
        EXPECT_EQ(janela.Label2->Caption(), "");
    }

    // A list without 194802 (INMET alone): the list's first station becomes the
    // station, and the panel shows that one.
    janela.CheckBox[4]->SetChecked(true);
    for (int i : {1, 2, 3, 5, 6, 7, 8, 9})
        janela.CheckBox[i]->SetChecked(false);
    ASSERT_TRUE(janela.CheckBox[4]->Checked());
    ASSERT_FALSE(janela.CheckBox[1]->Checked());
    const std::string codigo = janela.DBLookupComboBox1->Text();
    ASSERT_FALSE(codigo.empty()) << "a station stays under analysis";
    EXPECT_NE(codigo, "194802");
    EXPECT_EQ(janela.QEstacaoPrincipal->FieldByName("Codigo")->AsString(), codigo);
    EXPECT_EQ(Painel(janela), Registro(codigo));
}

TEST_F(PrincipalEscolhasTest, AYearNoDateHoldsIsSaidAndAPeriodBeyondTheDataIsAskedBeforeAnalysing)
{
    TFPrincipal& janela = AbreCom194802();
    std::vector<std::string> analises;
    RegistrarAbreAnalise([&](TFPrincipal&, const std::string&, int codigo, const plat::TStringList&,
                             plat::TDateTime inicio, plat::TDateTime fim) {
        analises.push_back(std::to_string(codigo) + " " + plat::FormatDateTime("mm/yyyy", inicio) + "-" +
                           plat::FormatDateTime("mm/yyyy", fim));
    });
    // The station's data: 01/1989 to 12/2000 in the small demo.
    ASSERT_EQ(janela.DBEdit1->Text(), "01/1989");
    auto calcula = [&](int anoIni, int anoFim) {
        janela.AnoIni->SetValue(anoIni);
        janela.AnoFim->SetValue(anoFim);
        Clica(janela.btnCalcular);
    };
    const std::size_t antes = prompter.Shown().size();
    auto mensagens = [&] {
        std::vector<std::string> textos;
        for (std::size_t i = antes; i < prompter.Shown().size(); ++i)
            textos.push_back(prompter.Shown()[i].Text());
        return textos;
    };

    // A year no date holds: said, nothing runs.
    calcula(1989, 99999);
    ASSERT_EQ(mensagens().size(), 1u);
    EXPECT_EQ(mensagens()[0], "O ano 99999 não é válido: informe um ano entre 1 e 9999.");
    EXPECT_TRUE(analises.empty());

    // Within the data: no question, the analysis starts.
    calcula(1990, 2000);
    EXPECT_EQ(mensagens().size(), 1u);
    ASSERT_EQ(analises.size(), 1u);

    // Starting before the data: asked; "Não" stops, "Sim" goes on as before.
    const std::string pergunta =
        "O período escolhido (01/1950 a 12/2000) vai além dos dados da estação (01/1989 a 12/2000): os meses sem "
        "dados serão estimados. Deseja continuar?";
    prompter.Answer(plat::ClickButton("Não"));
    calcula(1950, 2000);
    ASSERT_EQ(mensagens().size(), 2u);
    EXPECT_EQ(mensagens()[1], pergunta);
    EXPECT_EQ(prompter.Last().caption, "Confirmação");
    EXPECT_EQ(analises.size(), 1u);
    prompter.Answer(plat::ClickButton("Sim"));
    calcula(1950, 2000);
    ASSERT_EQ(analises.size(), 2u);
    EXPECT_EQ(analises[1], "194802 01/1950-12/2000");

    // Ending after the data is asked too.
    prompter.Answer(plat::ClickButton("Não"));
    calcula(1990, 2005);
    ASSERT_EQ(mensagens().size(), 4u);
    EXPECT_NE(mensagens()[3].find("(01/1990 a 12/2005)"), std::string::npos) << mensagens()[3];
    EXPECT_EQ(analises.size(), 2u);
    RegistrarAbreAnalise(nullptr);
}

TEST_F(PrincipalEscolhasTest, TabReachesTheTablePagesAddButton)
{
    TFPrincipal& janela = AbreCom194802();
    janela.miTabelaClick(&janela);
    entrada.Focus(janela.EBusca);
    // From the code box: the search, then "+".
    bool alcancou = false;
    for (int tab = 0; tab < 3 && !alcancou; ++tab) {
        entrada.PressKey(plat::GetFocus(), plat::VK_TAB);
        alcancou = plat::GetFocus() == janela.SpeedButton2;
    }
    ASSERT_TRUE(alcancou) << "Tab never reached \"+\"";
}

// The letter after '&' in a caption, upper case; 0 when none.
char Letra(const std::string& texto)
{
    const std::size_t e = texto.find('&');
    return e == std::string::npos || e + 1 >= texto.size() ? 0 : static_cast<char>(std::toupper(static_cast<unsigned char>(texto[e + 1])));
}

TEST_F(PrincipalEscolhasTest, NoTwoCommandsOfTheWindowAnswerTheSameAltKey)
{
    TFPrincipal& janela = Abre();
    std::map<char, std::vector<std::string>> porLetra;
    for (int i = 0; i < janela.MainMenu1->Items().Count(); ++i) {
        const std::string texto = janela.MainMenu1->Items().Items(i)->Caption();
        if (const char l = Letra(texto))
            porLetra[l].push_back(texto);
    }
    for (int i = 0; i < janela.ComponentCount(); ++i)
        if (auto* botao = dynamic_cast<plat::TButton*>(janela.Components(i)))
            if (const char l = Letra(botao->Caption()))
                porLetra[l].push_back(botao->Caption());
    for (const auto& [letra, textos] : porLetra)
        EXPECT_EQ(textos.size(), 1u) << "Alt+" << letra << ": " << ::testing::PrintToString(textos);
}

}  // namespace
}  // namespace app::test
