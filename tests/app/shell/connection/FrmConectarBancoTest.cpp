// The connection dialog, run through the scripted prompter as the analyst would
// answer it, over a temporary ODBC set-up that names one data source.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QLineEdit>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>
#include <vector>

#include "app/shell/connection/FrmConectarBanco.h"
#include "platform/ui/controls/CheckBox.h"
#include "platform/ui/controls/Edit.h"
#include "platform/ui/controls/GroupBox.h"
#include "platform/ui/graphics/Picture.h"
#include "platform/ui/controls/StdCtrls.h"
#include "tests/platform/ui/UiTestSupport.h"

namespace app {
namespace {

using plat::ClickButton;

constexpr int kSemTipo = -2147483647 - 1;

class FrmConectarBancoTest : public plat::test::UiTest {
protected:
    static void SetUpTestSuite()
    {
        pasta = std::filesystem::temp_directory_path() / ("torvane-odbc-" + std::to_string(::getpid()));
        std::filesystem::create_directories(pasta);
        std::ofstream(pasta / "odbcinst.ini") << "[SQLite3]\nDescription=SQLite3 ODBC Driver\nDriver=libsqlite3odbc.so\n";
        std::ofstream(pasta / "odbc.ini") << "[Chuvas Sul]\nDriver=SQLite3\nDatabase=/dados/chuvas.db\n";
        setenv("ODBCSYSINI", pasta.c_str(), 1);
        setenv("ODBCINI", (pasta / "odbc.ini").c_str(), 1);
    }

    static void TearDownTestSuite()
    {
        unsetenv("ODBCSYSINI");
        unsetenv("ODBCINI");
        std::filesystem::remove_all(pasta);
    }

    static TFormConectarBanco& Dialogo(plat::TForm& form) { return dynamic_cast<TFormConectarBanco&>(form); }

    static std::filesystem::path pasta;
};

std::filesystem::path FrmConectarBancoTest::pasta;

// The controls of a group that are enabled, as "1" or "0" in their order.
std::string Habilitados(const plat::TGroupBox& grupo)
{
    std::string out;
    for (int i = 0; i < grupo.ControlCount(); ++i)
        out += grupo.Controls(i)->Enabled() ? '1' : '0';
    return out;
}

TEST_F(FrmConectarBancoTest, OpensOnTheGroupOfTheTypeAndCancelLeavesTheValues)
{
    struct Caso {
        int tipo;
        bool fonte;
        const char* tipoMostrado;
        const char* arquivo;  // enabled controls of each group
        const char* odbc;
    };
    const Caso casos[] = {
        {0, false, "", "1111111", "00000000"},
        {2, true, "SQL Server", "0000000", "11111111"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.tipo);
        int tipo = c.tipo;
        std::string nome = "Vazel.mdb", conta = "hidro", senha = "segredo";
        std::string visto;
        prompter.OnShown([&](plat::TForm& form) {
            TFormConectarBanco& d = Dialogo(form);
            EXPECT_EQ(d.chkFonte->Checked(), c.fonte);
            EXPECT_EQ(d.cbFonteTipo->Text(), c.tipoMostrado);
            EXPECT_EQ(Habilitados(*d.gbArquivo), c.arquivo);
            EXPECT_EQ(Habilitados(*d.gbFonte), c.odbc);
            EXPECT_TRUE(d.gbArquivo->Enabled());
            EXPECT_TRUE(d.gbFonte->Enabled());
            EXPECT_EQ(d.Tipo(), c.tipo);
            // The values landed in the group of the type.
            const bool fonte = c.fonte;
            EXPECT_EQ((fonte ? d.cbFonteNome->Text() : d.edtArquivoNome->Text()), "Vazel.mdb");
            EXPECT_EQ((fonte ? d.edtFonteConta : d.edtArquivoConta)->Text(), "hidro");
            EXPECT_EQ((fonte ? d.edtFonteSenha : d.edtArquivoSenha)->Text(), "segredo");
            EXPECT_EQ((fonte ? d.edtArquivoConta : d.edtFonteConta)->Text(), "");
            d.SetTipo(0);
            d.SetNome("Outro.mdb");
            d.SetConta("outra");
        });
        prompter.Answer(ClickButton("Cancelar"));
        EXPECT_EQ(ConectarBancoDeDados(tipo, nome, conta, senha), 2);
        EXPECT_EQ(tipo, c.tipo);
        EXPECT_EQ(nome, "Vazel.mdb");
        EXPECT_EQ(conta, "hidro");
        EXPECT_EQ(senha, "segredo");
    }
    const plat::ShownForm& f = prompter.Last();
    EXPECT_EQ(f.caption, "Conectar Banco de Dados");
    EXPECT_EQ(f.bounds, plat::Bounds((1024 - 374) / 2, (768 - 283) / 2, 374, 283));
    EXPECT_EQ(f.ButtonCaptions(), "...|&OK|&Cancelar");
    EXPECT_TRUE(f.Button("OK")->isDefault);
    EXPECT_TRUE(f.Button("Cancelar")->isCancel);
    EXPECT_EQ(f.texts, (std::vector<std::string>{"Nome:", "Conta:", "Senha:", "Nome:", "Tipo:", "Conta:", "Senha:"}));
}

TEST_F(FrmConectarBancoTest, OkWritesBackTheValuesOfTheGroupInUse)
{
    TFormConectarBanco d(nullptr);
    for (plat::TEdit* e : {d.edtArquivoConta, d.edtArquivoSenha, d.edtFonteConta, d.edtFonteSenha})
        EXPECT_EQ(e->MaxLength(), 30) << e->Name();
    EXPECT_EQ(d.edtArquivoSenha->PasswordChar(), '*');
    EXPECT_EQ(d.edtFonteSenha->PasswordChar(), '*');
    EXPECT_EQ(d.edtArquivoConta->PasswordChar(), 0);

    // An Access file chosen through the file dialog.
    int tipo = 0;
    std::string nome, conta, senha;
    prompter.Answer(ClickButton("btnArquivoNome"))
        .AnswerFile("/dados/Vazel Sul.mdb")
        .Answer([](plat::TForm& form) { Dialogo(form).edtArquivoConta->SetText("Admin"); })
        .Answer(ClickButton("OK"));
    EXPECT_EQ(ConectarBancoDeDados(tipo, nome, conta, senha), 1);
    EXPECT_EQ(tipo, 0);
    EXPECT_EQ(nome, "/dados/Vazel Sul.mdb");
    EXPECT_EQ(conta, "Admin");
    EXPECT_EQ(senha, "");
    ASSERT_EQ(prompter.FileDialogs().size(), 1u);
    EXPECT_EQ(prompter.FileDialogs()[0].request.fileName, "*.mdb");
    EXPECT_EQ(prompter.FileDialogs()[0].request.filter, "Banco de dados MS Access (*.mdb)|*.mdb");

    // Switched to a data source: the file group's values stay behind.
    prompter.Answer([](plat::TForm& form) {
        TFormConectarBanco& dlg = Dialogo(form);
        dlg.chkFonte->SetChecked(true);
        dlg.cbFonteNome->SetText("Chuvas Sul");
        dlg.cbFonteTipo->UserSelect(2);
        dlg.edtFonteConta->SetText("hidro");
        dlg.edtFonteSenha->SetText("segredo");
    });
    prompter.Answer(ClickButton("OK"));
    EXPECT_EQ(ConectarBancoDeDados(tipo, nome, conta, senha), 1);
    EXPECT_EQ(tipo, 3);
    EXPECT_EQ(nome, "Chuvas Sul");
    EXPECT_EQ(conta, "hidro");
    EXPECT_EQ(senha, "segredo");
    EXPECT_EQ(prompter.Unanswered(), 0);
}

TEST_F(FrmConectarBancoTest, OkIsRefusedWithoutANameOrWithoutTheSourceType)
{
    struct Caso {
        const char* como;
        plat::PromptAction preencher;
        const char* aviso;
    };
    const Caso casos[] = {
        {"blank file name", [](plat::TForm& f) { Dialogo(f).edtArquivoNome->SetText("  \t "); },
         "\"Nome\" não pode estar vazio."},
        {"data source without a name",
         [](plat::TForm& f) {
             Dialogo(f).SetTipo(1);
             Dialogo(f).cbFonteNome->SetText(" ");
         },
         "\"Nome\" não pode estar vazio."},
        {"data source without a type",
         [](plat::TForm& f) {
             Dialogo(f).chkFonte->SetChecked(true);
             Dialogo(f).cbFonteNome->SetText("Chuvas Sul");
         },
         "\"Tipo\" não pode estar vazio."},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.como);
        plat::ScriptedPrompter p;
        int tipo = 0;
        std::string nome = "Vazel.mdb", conta, senha;
        p.Answer([](plat::TForm& f) { Dialogo(f).edtArquivoNome->SetText(""); })
            .Answer(c.preencher)
            .Answer(ClickButton("OK"))
            .Answer(ClickButton("OK"))  // the warning
            .Answer([](plat::TForm& f) { EXPECT_TRUE(Dialogo(f).Visible()); })
            .Answer(ClickButton("Cancelar"));
        EXPECT_EQ(ConectarBancoDeDados(tipo, nome, conta, senha), 2);
        EXPECT_EQ(nome, "Vazel.mdb");
        ASSERT_EQ(p.Shown().size(), 3u);
        const plat::ShownForm& aviso = p.Shown()[1];
        EXPECT_EQ(aviso.caption, "Conectar Banco de Dados");
        EXPECT_EQ(aviso.Text(), c.aviso);
        EXPECT_EQ(aviso.iconId, plat::IDI_EXCLAMATION);
        EXPECT_EQ(aviso.ButtonCaptions(), "OK");
        EXPECT_EQ(p.Shown()[2].caption, "Conectar Banco de Dados");
        EXPECT_EQ(p.Unanswered(), 0);
        EXPECT_EQ(p.PendingAnswers(), 0);
    }
}

TEST_F(FrmConectarBancoTest, ListsTheOdbcSourcesAndTheirKinds)
{
    TFormConectarBanco d(nullptr);
    EXPECT_GE(d.cbFonteNome->Items().IndexOf("Chuvas Sul"), 0);
    EXPECT_EQ(d.cbFonteNome->Style(), plat::csDropDown);
    ASSERT_EQ(d.cbFonteTipo->Items().Count(), 3);
    EXPECT_EQ(d.cbFonteTipo->Style(), plat::csDropDownList);
    const char* const tipos[] = {"Access", "SQL Server", "Oracle"};
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(d.cbFonteTipo->Items().Strings(i), tipos[i]);
        EXPECT_EQ(d.cbFonteTipo->Items().Objects(i), i + 1);
    }
    d.SetTipo(0);
    EXPECT_EQ(d.Tipo(), 0);
    d.chkFonte->SetChecked(true);
    EXPECT_EQ(d.Tipo(), kSemTipo);
}

// A source name typed outside the list stays as typed when Enter takes it (and
// presses "OK"), and "OK" says that no such source is known instead of calling the
// name empty; the dialog stays open with the name in it.
TEST_F(FrmConectarBancoTest, ANameTypedOutsideTheListStaysAndIsSaidToBeUnknown)
{
    int tipo = 2;
    std::string nome = "Chuvas Sul", conta, senha;
    std::string digitado;
    prompter
        .Answer([&digitado](plat::TForm& f) {
            // Qt's keys, as the window system hands them to the combo's edit.
            QLineEdit* edit = qobject_cast<QComboBox*>(Dialogo(f).cbFonteNome->Widget())->lineEdit();
            const auto tecla = [edit](Qt::Key k, const QString& texto = {}) {
                QKeyEvent desce(QEvent::KeyPress, k, Qt::NoModifier, texto);
                QCoreApplication::sendEvent(edit, &desce);
                QKeyEvent sobe(QEvent::KeyRelease, k, Qt::NoModifier, texto);
                QCoreApplication::sendEvent(edit, &sobe);
            };
            tecla(Qt::Key_End);
            for (int i = 0; i < 12; ++i)
                tecla(Qt::Key_Backspace);
            for (const QChar c : QString("Chuvas Norte"))
                tecla(c == ' ' ? Qt::Key_Space : Qt::Key_A, QString(c));
            tecla(Qt::Key_Return, "\r");
            digitado = Dialogo(f).cbFonteNome->Text();
        })
        .Answer(ClickButton("OK"))  // the warning, after Enter pressed the default "OK"
        .Answer([](plat::TForm& f) { EXPECT_EQ(Dialogo(f).cbFonteNome->Text(), "Chuvas Norte"); })
        .Answer(ClickButton("Cancelar"));
    EXPECT_EQ(ConectarBancoDeDados(tipo, nome, conta, senha), 2);
    EXPECT_EQ(digitado, "Chuvas Norte");
    std::vector<std::string> avisos;
    for (const plat::ShownForm& f : prompter.Shown())
        if (f.caption == "Conectar Banco de Dados" && f.name != "FormConectarBanco")
            avisos.push_back(f.Text());
    EXPECT_EQ(avisos, std::vector<std::string>{"\"Chuvas Norte\" não é uma fonte de dados ODBC conhecida."});
    EXPECT_EQ(nome, "Chuvas Sul");
}

}  // namespace
}  // namespace app
