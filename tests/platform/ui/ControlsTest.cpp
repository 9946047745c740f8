#include <QComboBox>
#include <QEventLoop>
#include <QTimer>
#include <memory>

#include "platform/rtl/Exceptions.h"
#include "platform/ui/controls/ComCtrls.h"
#include "platform/ui/controls/ExtCtrls.h"
#include "platform/ui/core/Forms.h"
#include "platform/ui/controls/StdCtrls.h"
#include "tests/platform/ui/UiTestSupport.h"
#include "tests/ScopedTempFolder.h"

namespace plat::test {
namespace {

using ControlsTest = UiTest;

TEST_F(ControlsTest, ProgressBarStepsByThreeAndStartsAgainPastItsMaximum)
{
    TProgressBar bar(nullptr);
    EXPECT_EQ(bar.Step(), 10);
    bar.SetStep(3);
    std::vector<int> positions;
    for (int i = 0; i < 35; ++i) {
        bar.StepIt();
        positions.push_back(bar.Position());
    }
    EXPECT_EQ(positions[32], 99);
    EXPECT_EQ(positions[33], 0);  // 102 is past 100: back to the minimum
    EXPECT_EQ(positions[34], 3);

    bar.SetPosition(97);
    bar.StepIt();
    EXPECT_EQ(bar.Position(), 100);  // reaching the maximum is not passing it
    bar.SetPosition(500);
    EXPECT_EQ(bar.Position(), 100);
    bar.SetRange(10, 20);
    bar.SetStep(-4);
    bar.SetPosition(12);
    bar.StepIt();
    EXPECT_EQ(bar.Position(), 20);
}

TEST_F(ControlsTest, TimerFiresOnTheFakeClocksTicks)
{
    TTimer timer(nullptr);
    EXPECT_EQ(timer.Interval(), 1000u);
    std::vector<std::uint32_t> ticks;
    timer.OnTimer = [&](TObject*) { ticks.push_back(GetTickCount()); };
    const std::uint32_t start = GetTickCount();
    clock.Advance(999);
    EXPECT_TRUE(ticks.empty());
    clock.Advance(1);
    clock.Advance(3000);
    EXPECT_EQ(ticks, (std::vector<std::uint32_t>{start + 1000, start + 2000, start + 3000, start + 4000}));
    timer.SetEnabled(false);
    clock.Advance(5000);
    EXPECT_EQ(ticks.size(), 4u);
    timer.SetInterval(250);
    timer.SetEnabled(true);
    clock.Advance(500);
    EXPECT_EQ(ticks.size(), 6u);
}

TEST_F(ControlsTest, ATimerHandlerThatThrowsIsReportedAndTheTimerGoesOn)
{
    TTimer timer(nullptr);
    int calls = 0;
    timer.OnTimer = [&](TObject*) {
        ++calls;
        throw EDatabaseError("sem conexão");
    };
    prompter.Answer(ClickButton("OK")).Answer(ClickButton("OK"));
    clock.Advance(2000);
    EXPECT_EQ(calls, 2);
    ASSERT_EQ(prompter.Shown().size(), 2u);
    EXPECT_EQ(prompter.Shown()[0].Text(), "sem conexão");
}

TEST_F(ControlsTest, ATimerFreedByItsOwnTickStopsCleanly)
{
    auto timer = std::make_unique<TTimer>(nullptr);
    timer->OnTimer = [&](TObject*) { timer.reset(); };
    clock.Advance(5000);
    EXPECT_EQ(timer, nullptr);
    EXPECT_EQ(clock.ActiveTimers(), 0);
}

// The work a person started from a click ends: its window (with its timer) is
// freed, and a message follows in a modal run of its own. On the real clock the
// freed timer must tick no more inside that run, although its Qt timer is deleted
// only when the click's loop turns again.
TEST(RealClockTest, AFreedTimerTicksNoMoreInsideTheModalRunThatFollows)
{
    Application();
    int ticks = -1;
    int ticksInModalRun = 0;
    QEventLoop clickLoop;
    QTimer::singleShot(0, &clickLoop, [&] {
        auto window = std::make_unique<TForm>(nullptr);
        auto* timer = new TTimer(window.get());
        timer->SetInterval(1);
        timer->OnTimer = [&](TObject*) { ++ticksInModalRun; };
        QEventLoop work;
        QTimer::singleShot(20, &work, &QEventLoop::quit);
        work.exec();
        ticks = ticksInModalRun;
        window.reset();
        ticksInModalRun = 0;
        QEventLoop modalRun;
        QTimer::singleShot(30, &modalRun, &QEventLoop::quit);
        modalRun.exec(QEventLoop::DialogExec);
        clickLoop.quit();
    });
    clickLoop.exec();
    EXPECT_GT(ticks, 0) << "the timer ran while its window lived";
    EXPECT_EQ(ticksInModalRun, 0);
}

TEST_F(ControlsTest, ComboBoxItemsCarryIntegerObjects)
{
    TComboBox combo(nullptr);
    combo.SetStyle(csDropDownList);
    combo.Items().AddObject("ANA", 10);
    combo.Items().AddObject("CPRM", -2147483647 - 1);
    combo.Items().AddObject("INMET", 30);
    int changes = 0;
    combo.OnChange = [&](TObject* sender) {
        EXPECT_EQ(sender, &combo);
        ++changes;
    };
    EXPECT_EQ(combo.ItemIndex(), -1);
    combo.SetItemIndex(2);
    EXPECT_EQ(combo.Items().Objects(combo.ItemIndex()), 30);
    EXPECT_EQ(combo.Text(), "INMET");
    EXPECT_EQ(combo.Items().IndexOfObject(-2147483647 - 1), 1);
    EXPECT_EQ(combo.Items().IndexOfObject(99), -1);
    EXPECT_EQ(changes, 0);  // selecting by program fires nothing
    combo.SetItemIndex(7);
    EXPECT_EQ(combo.ItemIndex(), -1);
    EXPECT_THROW(combo.Items().Objects(3), EListError);

    // The user's choice in the real widget reaches OnChange.
    auto* box = qobject_cast<QComboBox*>(combo.Widget());
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->count(), 3);
    emit box->activated(1);
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(combo.ItemIndex(), 1);
    combo.Items().Delete(1);
    EXPECT_EQ(combo.Items().Strings(1), "INMET");
    EXPECT_EQ(box->count(), 2);
}

TEST_F(ControlsTest, ClientAlignedControlFillsItsParent)
{
    TForm form(nullptr);
    form.SetBorderStyle(bsSingle);
    form.SetClientWidth(487 - 6);
    form.SetClientHeight(64 - 25);
    auto* bar = new TProgressBar(&form);
    bar->SetParent(&form);
    bar->SetAlign(alClient);
    EXPECT_EQ(bar->BoundsRect(), Rect(0, 0, 481, 39));
    form.SetClientWidth(200);
    EXPECT_EQ(bar->Width(), 200);
}

TEST_F(ControlsTest, ImageShowsStockIconsAndPictureFiles)
{
    TImage image(nullptr);
    image.Picture().SetStockIcon(IDI_QUESTION);
    EXPECT_EQ(image.Picture().Width(), 32);
    EXPECT_EQ(image.Picture().StockIconId(), IDI_QUESTION);
    EXPECT_THROW(image.Picture().LoadFromFile("/nonexistent/splash.jpg"), EFOpenError);
    EXPECT_THROW(image.Picture().LoadFromFile("notes.txt"), EInvalidGraphic);

    const testsupport::TScopedTempFolder folder("torvane-picture");
    const std::string dir = folder.Path().string() + "/";
    QImage jpeg(40, 20, QImage::Format_RGB32);
    jpeg.fill(Qt::red);
    ASSERT_TRUE(jpeg.save(QString::fromStdString(dir + "splash.jpg"), "JPEG"));
    image.Picture().LoadFromFile(dir + "splash.jpg");
    EXPECT_EQ(image.Picture().Width(), 40);
    EXPECT_EQ(image.Picture().StockIconId(), 0);
}

}  // namespace
}  // namespace plat::test
