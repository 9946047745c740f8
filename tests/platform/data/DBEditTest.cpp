// The data-aware edit over a real SQLite table: what it shows, when it puts the
// dataset in edit mode, and when its text reaches the field.
#include <gtest/gtest.h>

#include "platform/data/dataset/ADODataSet.h"
#include "platform/data/controls/DBEdit.h"
#include "platform/data/controls/DataSource.h"
#include "platform/ui/core/Forms.h"
#include "platform/ui/dialogs/ScriptedPrompter.h"
#include "platform/ui/input/Input.h"
#include "platform/ui/input/InputSimulator.h"
#include "tests/platform/data/TestDatabase.h"

namespace plat {
namespace {

class DBEditTest : public ::testing::Test {
protected:
    DBEditTest()
    {
        db.Run({"CREATE TABLE Chuvas (Codigo Integer, Total Double, Nome String)",
                "INSERT INTO Chuvas VALUES (1, 12.34, 'Vazante')"});
        query.SetConnection(&db.Connection());
        query.SetSQL("SELECT * FROM Chuvas");
        source.SetDataSet(&query);
        for (TDBEdit* e : {total, nome}) {
            e->SetParent(&form);
            e->SetDataSource(&source);
        }
        total->SetDataField("Total");
        nome->SetDataField("Nome");
        query.Open();
    }

    testdb::TTestDatabase db;
    TForm form{nullptr};
    TADOQuery query{nullptr};
    TDataSource source{nullptr};
    TDBEdit* total = new TDBEdit(&form);
    TDBEdit* nome = new TDBEdit(&form);
    InputSimulator input;
};

TEST_F(DBEditTest, ShowsTheDisplayTextAndTypingEditsTheDataSet)
{
    EXPECT_EQ(total->Text(), "12,34");
    query.FieldByName("Total")->SetDisplayFormat("0.0");
    source.SetEnabled(false);
    source.SetEnabled(true);
    EXPECT_EQ(total->Text(), "12,3");
    EXPECT_EQ(query.State(), TDataSetState::dsBrowse);

    // A letter is no part of a number: refused, and the dataset stays browsing.
    input.Focus(total);
    input.PressKey(total, 'A', ssCtrl);  // the whole text, as a person takes it
    input.KeyUp(total, VK_CONTROL);
    input.Type(total, "x");
    EXPECT_EQ(total->Text(), "12,3");
    EXPECT_EQ(query.State(), TDataSetState::dsBrowse);
    input.Type(total, "7,5");
    EXPECT_EQ(query.State(), TDataSetState::dsEdit);
    EXPECT_DOUBLE_EQ(query.FieldByName("Total")->AsFloat(), 12.34);  // not before leaving
    input.Focus(nome);
    EXPECT_DOUBLE_EQ(query.FieldByName("Total")->AsFloat(), 7.5);

    // Esc gives the field's value back.
    input.Type(nome, "s");
    input.PressKey(nome, VK_ESCAPE);
    EXPECT_EQ(nome->Text(), "Vazante");
    query.Post();
    EXPECT_EQ(query.FieldByName("Nome")->AsString(), "Vazante");
}

TEST_F(DBEditTest, ATextSetByTheProgramReachesTheFieldOnPostButNeverThroughAReadOnlyEdit)
{
    source.Edit();
    nome->SetText("Paracatu");
    total->SetReadOnly(true);
    total->SetText("99");
    input.Focus(total);
    input.Type(total, "1");
    EXPECT_EQ(total->Text(), "99");
    query.Post();
    query.Close();
    query.Open();
    EXPECT_EQ(query.FieldByName("Nome")->AsString(), "Paracatu");
    EXPECT_DOUBLE_EQ(query.FieldByName("Total")->AsFloat(), 12.34);
    EXPECT_EQ(total->Text(), "12,34");
}

// Showing the window, focusing a box and leaving it writes nothing: the dataset
// is browsing and nobody typed, whatever the window did to the boxes' texts on its
// way to the screen (as the daily-value editor's "Cancelar" leaves its focused day).
TEST_F(DBEditTest, LeavingAnUntouchedEditWritesNothingWhileTheDataSetBrowses)
{
    // An error message would show through the prompter.
    ScriptedPrompter prompter;
    form.Show();
    input.Focus(total);
    EXPECT_NO_THROW(input.Focus(nome));
    EXPECT_EQ(plat::GetFocus(), nome);
    EXPECT_EQ(query.State(), TDataSetState::dsBrowse);
    EXPECT_DOUBLE_EQ(query.FieldByName("Total")->AsFloat(), 12.34);

    // A text the program put in while browsing is no edit of the user's: it stays
    // shown but is not written on leaving, nor when the dataset is edited and posted.
    nome->SetText("Outro");
    EXPECT_NO_THROW(input.Focus(total));
    EXPECT_EQ(query.State(), TDataSetState::dsBrowse);
    EXPECT_EQ(nome->Text(), "Outro");
    source.Edit();
    query.Post();
    EXPECT_EQ(query.FieldByName("Nome")->AsString(), "Vazante");
    ASSERT_TRUE(prompter.Shown().empty()) << prompter.Last().texts.front();
}

}  // namespace
}  // namespace plat
