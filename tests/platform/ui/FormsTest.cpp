#include <QAbstractButton>
#include <QApplication>
#include <QFileInfo>
#include <QFontInfo>
#include <QKeyEvent>
#include <QLibraryInfo>
#include <QPointer>
#include <QTimer>
#include <cstdlib>
#include <memory>

#include "platform/rtl/Exceptions.h"
#include "platform/ui/graphics/Canvas.h"
#include "platform/ui/core/FormFocus.h"
#include "platform/ui/core/Forms.h"
#include "platform/ui/dialogs/MessageBox.h"
#include "platform/ui/graphics/Picture.h"
#include "platform/ui/core/QtConvert.h"
#include "platform/ui/core/application/Translations.h"
#include "platform/ui/controls/Edit.h"
#include "platform/ui/controls/StdCtrls.h"
#include "platform/ui/input/Input.h"
#include "platform/ui/input/InputSimulator.h"
#include "tests/platform/ui/UiTestSupport.h"

namespace plat::test {
namespace {

class FormsTest : public UiTest {
protected:
    // A dialog with Yes (default), No (cancel) and a plain button without a result.
    std::unique_ptr<TForm> MakeDialog()
    {
        auto form = std::make_unique<TForm>(nullptr);
        form->SetCaption("Pergunta");
        form->SetBorderStyle(bsDialog);
        form->SetPosition(poScreenCenter);
        form->SetClientWidth(300);
        form->SetClientHeight(100);
        auto* label = new TLabel(form.get());
        label->SetParent(form.get());
        label->SetCaption("Continuar?");
        yes = AddButton(*form, "btnYes", "&Sim", mrYes);
        yes->SetDefault(true);
        no = AddButton(*form, "btnNo", "&Não", mrNo);
        no->SetCancel(true);
        plain = AddButton(*form, "btnPlain", "Outro", mrNone);
        return form;
    }

    static TButton* AddButton(TForm& form, const std::string& name, const std::string& caption, int result)
    {
        auto* b = new TButton(&form);
        b->SetName(name);
        b->SetParent(&form);
        b->SetCaption(caption);
        b->SetModalResult(result);
        return b;
    }

    TButton* yes = nullptr;
    TButton* no = nullptr;
    TButton* plain = nullptr;
};

TEST_F(FormsTest, ShowModalReturnsTheResultOfTheWayTheDialogWasClosed)
{
    struct Case {
        const char* how;
        PromptAction action;
        int expected;
    };
    const Case cases[] = {
        {"click Sim", ClickButton("Sim"), mrYes},
        {"click by name", ClickButton("btnNo"), mrNo},
        {"click by result", ClickResult(mrYes), mrYes},
        {"Esc presses the cancel button", PressEscape(), mrNo},
        {"Enter presses the default button", PressEnter(), mrYes},
        {"the close box cancels", PressCloseBox(), mrCancel},
    };
    for (const Case& c : cases) {
        auto form = MakeDialog();
        prompter.Answer(c.action);
        EXPECT_EQ(form->ShowModal(), c.expected) << c.how;
        EXPECT_FALSE(form->Visible()) << c.how;
    }
    ASSERT_EQ(prompter.Shown().size(), 6u);
    const ShownForm& shown = prompter.Shown().front();
    EXPECT_EQ(shown.caption, "Pergunta");
    EXPECT_EQ(shown.Text(), "Continuar?");
    EXPECT_EQ(shown.ButtonCaptions(), "&Sim|&Não|Outro");
    EXPECT_TRUE(shown.Button("Sim")->isDefault);
    EXPECT_TRUE(shown.Button("Não")->isCancel);
    EXPECT_EQ(prompter.Unanswered(), 0);
}

TEST_F(FormsTest, AButtonWithoutResultKeepsTheDialogOpenForTheNextAnswer)
{
    auto form = MakeDialog();
    int clicks = 0;
    plain->OnClick = [&](TObject*) { ++clicks; };
    prompter.Answer(ClickButton("Outro")).Answer(ClickButton("Sim"));
    EXPECT_EQ(form->ShowModal(), mrYes);
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(prompter.Shown().size(), 1u);
}

TEST_F(FormsTest, EscWithoutACancelButtonDoesNothing)
{
    auto form = MakeDialog();
    no->SetCancel(false);
    prompter.Answer(PressEscape()).Answer(ClickButton("Não"));
    EXPECT_EQ(form->ShowModal(), mrNo);
}

TEST_F(FormsTest, AThrowingClickHandlerIsReportedAndTheProgramGoesOn)
{
    auto form = MakeDialog();
    plain->OnClick = [](TObject*) { throw EConvertError("'abc' is not a valid integer value"); };
    prompter.Answer(ClickButton("Outro")).Answer(ClickButton("OK")).Answer(ClickButton("Sim"));
    EXPECT_EQ(form->ShowModal(), mrYes);
    ASSERT_EQ(prompter.Shown().size(), 2u);
    const ShownForm& error = prompter.Shown()[1];
    EXPECT_EQ(error.caption, "Torvane");
    EXPECT_EQ(error.Text(), "'abc' is not a valid integer value");
    EXPECT_EQ(error.ButtonCaptions(), "OK");
    EXPECT_EQ(error.iconId, IDI_HAND);
}

TEST_F(FormsTest, AnAbortEndsTheHandlerSilently)
{
    auto form = MakeDialog();
    plain->OnClick = [](TObject*) { Abort(); };
    prompter.Answer(ClickButton("Outro")).Answer(ClickButton("Sim"));
    EXPECT_EQ(form->ShowModal(), mrYes);
    EXPECT_EQ(prompter.Shown().size(), 1u);
}

TEST_F(FormsTest, AClickThroughTheRealWidgetIsGuardedToo)
{
    auto form = MakeDialog();
    plain->OnClick = [](TObject*) { throw std::runtime_error("falhou"); };
    prompter.Answer(ClickButton("OK"));
    auto* button = qobject_cast<QAbstractButton*>(plain->Widget());
    ASSERT_NE(button, nullptr);
    button->click();
    ASSERT_EQ(prompter.Shown().size(), 1u);
    EXPECT_EQ(prompter.Shown()[0].Text(), "falhou");
}

TEST_F(FormsTest, KeyPreviewGivesTheFormTheKeysOfItsControlsFirst)
{
    auto form = MakeDialog();
    form->SetKeyPreview(true);
    std::vector<std::uint16_t> seen;
    form->OnKeyDown = [&](TObject*, std::uint16_t& key, TShiftState) {
        seen.push_back(key);
        if (key == VK_F2)
            key = 0;
    };
    QKeyEvent f2(QEvent::KeyPress, Qt::Key_F2, Qt::NoModifier);
    QApplication::sendEvent(yes->Widget(), &f2);
    EXPECT_EQ(seen, std::vector<std::uint16_t>{VK_F2});
}

TEST_F(FormsTest, ScreenCentredDialogSizesIncludeTheFrame)
{
    auto form = MakeDialog();
    prompter.Answer(PressEscape());
    form->ShowModal();
    const ShownForm& shown = prompter.Last();
    EXPECT_EQ(shown.clientWidth, 300);
    EXPECT_EQ(shown.bounds.Width(), 306);
    EXPECT_EQ(shown.bounds.Height(), 125);
    EXPECT_EQ(shown.bounds.Left, (1024 - 306) / 2);
    EXPECT_EQ(shown.bounds.Top, (768 - 125) / 2);
}

TEST_F(FormsTest, AFormShownWithoutAModalRunIsPlacedWhenFirstShownAndToldOfEveryShowing)
{
    TForm form(nullptr);
    form.SetPosition(poScreenCenter);
    form.SetBounds(0, 0, 300, 200);
    std::vector<bool> shows;
    form.OnShow = [&](TObject*) { shows.push_back(form.Visible() && form.HasWidget()); };
    form.Show();
    EXPECT_EQ(form.Left(), (1024 - 300) / 2);
    EXPECT_EQ(form.Top(), (768 - 200) / 2);
    EXPECT_EQ(form.Widget()->pos(), QPoint(form.Left(), form.Top()));
    form.Show();  // already shown: no second showing
    EXPECT_EQ(shows, std::vector<bool>{true});
    // Moved and shown again, it stays where it was put.
    form.Hide();
    form.SetBounds(5, 6, 300, 200);
    form.Show();
    EXPECT_EQ(form.Left(), 5);
    EXPECT_EQ(form.Top(), 6);
    EXPECT_EQ(shows, (std::vector<bool>{true, true}));

    // A modal run is told once per run, and places the form each run.
    auto dialog = MakeDialog();
    int modalShows = 0;
    dialog->OnShow = [&](TObject*) { ++modalShows; };
    prompter.Answer(PressEscape()).Answer(PressEscape());
    dialog->ShowModal();
    dialog->SetBounds(1, 2, dialog->Width(), dialog->Height());
    dialog->ShowModal();
    EXPECT_EQ(modalShows, 2);
    EXPECT_EQ(prompter.Last().bounds.Left, (1024 - dialog->Width()) / 2);
}

TEST_F(FormsTest, AModalRunGoesAboveAStayOnTopFormOnTheScreen)
{
    TForm splash(nullptr);
    splash.SetBorderStyle(bsNone);
    splash.SetFormStyle(fsStayOnTop);
    splash.Show();
    auto dialog = MakeDialog();
    std::vector<bool> onTop;
    prompter.OnShown([&](TForm& f) { onTop.push_back(f.Widget()->windowFlags().testFlag(Qt::WindowStaysOnTopHint)); });
    prompter.Answer(PressEscape()).Answer(PressEscape());
    dialog->ShowModal();
    // With the splash gone, the dialog is an ordinary window again.
    splash.Hide();
    dialog->ShowModal();
    EXPECT_EQ(onTop, (std::vector<bool>{true, false}));
    EXPECT_EQ(dialog->FormStyle(), fsNormal);
}

TEST_F(FormsTest, CloseQueryAndOnCloseCanKeepAModalFormOpen)
{
    auto form = MakeDialog();
    int refusals = 1;
    form->OnCloseQuery = [&](TObject*, bool& canClose) { canClose = refusals-- <= 0; };
    std::vector<TCloseAction> closes;
    form->OnClose = [&](TObject*, TCloseAction& a) { closes.push_back(a); };
    prompter.Answer(ClickButton("Sim")).Answer(ClickButton("Não"));
    EXPECT_EQ(form->ShowModal(), mrNo);
    EXPECT_EQ(closes, std::vector<TCloseAction>{caHide});
}

TEST_F(FormsTest, ADialogLeftWithoutAnswerIsClosedAndCounted)
{
    auto form = MakeDialog();
    EXPECT_EQ(form->ShowModal(), mrCancel);
    EXPECT_EQ(prompter.Unanswered(), 1);
}

TEST_F(FormsTest, MessageBoxButtonsSpeakTheLanguageOfQtsTranslationsWhenTheyAreInstalled)
{
    // A language Qt has no file for leaves its texts English.
    EXPECT_FALSE(LoadQtTranslations("xx_YY"));
    prompter.Answer(ClickButton("Cancel"));
    MessageBox("Apagar?", "Conectar", MB_YESNOCANCEL);
    EXPECT_EQ(prompter.Last().ButtonCaptions(), "&Yes|&No|Cancel");

    const QString file = QLibraryInfo::path(QLibraryInfo::TranslationsPath) + "/qtbase_pt_BR.qm";
    if (!QFileInfo::exists(file))
        GTEST_SKIP() << "Qt's Portuguese translations are not installed (scripts/setup installs them)";
    ASSERT_TRUE(LoadQtTranslations("pt_BR"));
    struct Unload {
        ~Unload() { UnloadQtTranslations(); }
    } unload;
    prompter.Answer(ClickButton("Cancel"));
    MessageBox("Apagar?", "Conectar", MB_YESNOCANCEL);
    EXPECT_EQ(prompter.Last().ButtonCaptions(), "&Sim|&Não|Cancelar");
    // Loaded twice, one set of texts stays installed.
    ASSERT_TRUE(LoadQtTranslations("pt_BR"));
    prompter.Answer(ClickButton("OK"));
    MessageBox("Pronto", "Conectar", MB_OK);
    EXPECT_EQ(prompter.Last().ButtonCaptions(), "OK");
}

TEST_F(FormsTest, MessageBoxButtonsIconsAndAnswers)
{
    prompter.Answer(ClickButton("No"));
    EXPECT_EQ(MessageBox("Apagar?", "Conectar", MB_YESNO | MB_ICONQUESTION), IDNO);
    EXPECT_EQ(prompter.Last().ButtonCaptions(), "&Yes|&No");
    EXPECT_EQ(prompter.Last().iconId, IDI_QUESTION);
    EXPECT_TRUE(prompter.Last().Button("Yes")->isDefault);

    prompter.Answer(PressCloseBox());
    EXPECT_EQ(MessageBox("Aviso", "Conectar Banco de Dados", MB_OK | MB_ICONEXCLAMATION), IDOK);
    EXPECT_EQ(prompter.Last().caption, "Conectar Banco de Dados");
    EXPECT_EQ(prompter.Last().iconId, IDI_EXCLAMATION);

    // Neither Esc nor the close box answers a box without Cancel.
    prompter.Answer(PressEscape()).Answer(PressCloseBox()).Answer(ClickButton("Retry"));
    EXPECT_EQ(MessageBox("x", "c", MB_ABORTRETRYIGNORE | MB_DEFBUTTON2), IDRETRY);
    EXPECT_TRUE(prompter.Last().Button("Retry")->isDefault);

    prompter.Answer(PressEscape());
    EXPECT_EQ(MessageBox("x", "c", MB_YESNOCANCEL), IDCANCEL);
    EXPECT_EQ(prompter.Unanswered(), 0);
}

TEST_F(FormsTest, ControlsUseDejaVuSansAtEightPoints)
{
    TForm form(nullptr);
    auto* label = new TLabel(&form);
    label->SetParent(&form);
    EXPECT_EQ(label->Font().Name(), "MS Sans Serif");
    EXPECT_EQ(label->Font().Size(), 8);
    EXPECT_EQ(label->Font().Height(), -11);
    EXPECT_EQ(QFontInfo(ToQFont(label->Font())).family(), QStringLiteral("DejaVu Sans"));
    EXPECT_EQ(QFontInfo(ToQFont(Screen().MessageFont())).family(), QStringLiteral("DejaVu Sans"));
    // A label follows its form's font until given its own.
    form.Font().SetSize(10);
    EXPECT_EQ(label->Font().Size(), 10);
    label->Font().SetStyle(fsBold);
    form.Font().SetSize(12);
    EXPECT_EQ(label->Font().Size(), 10);
}

TEST_F(FormsTest, AutoSizedLabelsTakeTheirTextsSize)
{
    TForm form(nullptr);
    auto* label = new TLabel(&form);
    label->SetParent(&form);
    label->SetCaption("Estação");
    EXPECT_EQ(label->Width(), form.Canvas().TextWidth("Estação"));
    EXPECT_EQ(label->Height(), form.Canvas().TextHeight("Estação"));
    label->SetWordWrap(true);
    label->SetWidth(60);
    label->SetCaption("uma frase longa que quebra em linhas");
    EXPECT_LE(label->Width(), 60);
    EXPECT_GE(label->Height(), 3 * form.Canvas().TextHeight("X"));
}

TEST_F(FormsTest, FreeingAFormAfterQtDeletedAChildWidgetIsSafe)
{
    auto form = std::make_unique<TForm>(nullptr);
    auto* panelButton = new TButton(form.get());
    panelButton->SetParent(form.get());
    QWidget* w = form->Widget();
    EXPECT_TRUE(panelButton->HasWidget());
    delete panelButton->Widget();
    EXPECT_FALSE(panelButton->HasWidget());
    EXPECT_EQ(w, form->Widget());
    form.reset();
    SUCCEED();
}

}  // namespace
}  // namespace plat::test

namespace plat::test {
namespace {

TEST_F(UiTest, TheWindowPrompterRunsARealModalLoop)
{
    TForm form(nullptr);
    auto* ok = new TButton(&form);
    ok->SetParent(&form);
    ok->SetModalResult(mrOk);
    Prompter* scripted = SetPrompter(nullptr);
    // The click arrives through the event loop of the modal run, as a user's would.
    QTimer::singleShot(0, qApp, [ok] { qobject_cast<QAbstractButton*>(ok->Widget())->click(); });
    const int result = form.ShowModal();
    SetPrompter(scripted);
    EXPECT_EQ(result, mrOk);
    EXPECT_FALSE(form.Widget()->isVisible());
}

// A form answered by the scripted prompter meets what a modal run on the screen
// delivers before any click: calls queued before the run, a form released, and
// platform messages posted, each once, before the answer; a form freed meanwhile
// is gone when the answer comes.
TEST_F(UiTest, TheScriptedPrompterRunsWhatIsPendingBeforeItAnswers)
{
    TForm form(nullptr);
    auto* ok = new TButton(&form);
    ok->SetParent(&form);
    ok->SetCaption("OK");
    ok->SetModalResult(mrOk);
    auto* released = new TForm(nullptr);
    QPointer<QWidget> releasedWindow = released->Widget();
    int queued = 0;
    QTimer::singleShot(0, qApp, [&queued] { ++queued; });
    released->Release();
    std::vector<std::string> seen;
    prompter.Answer([&](TForm& f) {
        seen.push_back("queued " + std::to_string(queued));
        seen.push_back(releasedWindow.isNull() ? "released gone" : "released there");
        ClickButton("OK")(f);
    });
    EXPECT_EQ(form.ShowModal(), mrOk);
    EXPECT_EQ(seen, (std::vector<std::string>{"queued 1", "released gone"}));
}

// The form names the control that has, or last had, its focus: the focus moving
// to another form leaves it, and a control freed is forgotten.
TEST_F(FormsTest, TheFormNamesTheControlThatLastHadItsFocus)
{
    TForm form(nullptr);
    form.SetBounds(10, 10, 300, 200);
    auto* first = new TEdit(&form);
    first->SetParent(&form);
    auto* second = new TEdit(&form);
    second->SetParent(&form);
    second->SetTop(40);
    TForm otherForm(nullptr);
    otherForm.SetBounds(400, 10, 200, 100);
    TEdit elsewhere(nullptr);
    elsewhere.SetParent(&otherForm);
    form.SetVisible(true);
    otherForm.SetVisible(true);
    InputSimulator sim(&clock);
    EXPECT_EQ(FormActiveControl(form), nullptr);
    sim.Focus(first);
    EXPECT_EQ(FormActiveControl(form), first);
    sim.Focus(second);
    EXPECT_EQ(FormActiveControl(form), second);
    sim.Focus(&elsewhere);
    EXPECT_EQ(FormActiveControl(form), second);
    EXPECT_EQ(FormActiveControl(otherForm), &elsewhere);
    delete second;
    EXPECT_EQ(FormActiveControl(form), nullptr);
    sim.Focus(&form);
    EXPECT_EQ(FormActiveControl(form), nullptr);
}

// A form kept until the program ends (a fixture held for the life of a process) is
// freed after everything made later; the window system's tables its destructor
// writes must still be there, though a form freed earlier was the first to use them.
TEST(FormsLifetimeDeathTest, AFormThatLivesUntilTheProgramEndsIsFreedBeforeTheWindowSystemsTables)
{
    // The check runs in a new process, where nothing has used the tables yet.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(
        {
            static TForm lasting(nullptr);
            std::make_unique<TForm>(nullptr).reset();
            std::exit(0);
        },
        ::testing::ExitedWithCode(0), "");
}

}  // namespace
}  // namespace plat::test
