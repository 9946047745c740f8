#include "platform/rtl/Exceptions.h"
#include "platform/ui/dialogs/Dialogs.h"
#include "platform/ui/dialogs/MessageBox.h"
#include "tests/platform/ui/UiTestSupport.h"

namespace plat::test {
namespace {

using OpenDialogTest = UiTest;

TEST_F(OpenDialogTest, TheScriptChoosesOrCancelsTheFile)
{
    TOpenDialog dialog(nullptr);
    dialog.SetFileName("*.mdb");
    dialog.SetFilter("Banco de dados MS Access (*.mdb)|*.mdb");
    prompter.AnswerFile("/dados/Chuvas Sul.mdb").CancelFile();

    EXPECT_TRUE(dialog.Execute());
    EXPECT_EQ(dialog.FileName(), "/dados/Chuvas Sul.mdb");
    EXPECT_FALSE(dialog.Execute());
    EXPECT_EQ(dialog.FileName(), "/dados/Chuvas Sul.mdb");
    EXPECT_FALSE(dialog.Execute());  // nothing left in the script: cancelled

    const auto& shown = prompter.FileDialogs();
    ASSERT_EQ(shown.size(), 3u);
    EXPECT_EQ(shown[0].request.fileName, "*.mdb");
    EXPECT_EQ(shown[0].request.filter, "Banco de dados MS Access (*.mdb)|*.mdb");
    EXPECT_EQ(shown[1].request.fileName, "/dados/Chuvas Sul.mdb");
    EXPECT_FALSE(shown[1].chosen.has_value());
    EXPECT_TRUE(shown[1].answered);
    EXPECT_FALSE(shown[2].answered);
    EXPECT_EQ(prompter.Unanswered(), 1);
}

TEST_F(OpenDialogTest, AnAnswerMeantForAnotherKindOfDialogIsAnError)
{
    TOpenDialog dialog(nullptr);
    prompter.Answer(ClickButton("OK"));
    EXPECT_THROW(dialog.Execute(), EInvalidOperation);

    ScriptedPrompter files;
    files.AnswerFile("/dados/a.mdb");
    EXPECT_THROW(MessageBox("Texto", "Legenda", MB_OK), EInvalidOperation);
}

}  // namespace
}  // namespace plat::test
