// Saved layouts in streams shared with other bytes, read where the stream
// stands; counts and sizes of the grid's own block held to the limits; a combo
// column loaded from a layout whose list takes a clicked entry; and the file a
// layout is saved to, kept whole when a save fails and named in full in the
// registry.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <memory>
#include <string>

#include "grid/control/props/PropCollections.h"
#include "platform/rtl/Exceptions.h"
#include "platform/rtl/files/Registry.h"
#include "platform/rtl/files/Streams.h"
#include "tests/grid/control/PaintGrid.h"
#include "tests/grid/control/stream/StreamedComboScene.h"
#include "tests/platform/ui/UiTestSupport.h"

namespace grid {
namespace {

using testing::BytesOf;
using testing::FillStream;
using testing::PaintGrid;
using testing::StreamedComboWindow;
using testing::WithInteger;

class LayoutStreamTest : public plat::test::UiTest {
protected:
    LayoutStreamTest()
    {
        EXPECT_TRUE(folder.isValid());
        plat::SetRegistryFolder(folder.path().toStdString() + "/registry");
    }
    std::string Path(const std::string& name) const { return folder.path().toStdString() + "/" + name; }

    QTemporaryDir folder;
};

std::string Layout(TtsBaseGrid& grid)
{
    plat::TMemoryStream stream;
    grid.SaveToStream(stream, true);
    return BytesOf(stream);
}

TEST_F(LayoutStreamTest, AComboColumnLoadedFromALayoutTakesTheClickedEntry)
{
    TtsGrid source(nullptr);
    testing::MakeComboColumnGrid(source);
    plat::TMemoryStream stream;
    source.SaveToStream(stream, true);
    StreamedComboWindow window(clock);
    stream.SetPosition(0);
    window.grid.LoadFromStream(stream, true);
    window.Show();
    ASSERT_EQ(window.Value(), "beta");
    window.PickWithTheMouse(3);
    EXPECT_FALSE(window.grid.ComboDropDownVisible());
    EXPECT_EQ(window.Value(), "gamma");
}

// A layout is read from where the stream stands and leaves it just after the
// layout: behind a header of the caller's, and one layout after another.
TEST_F(LayoutStreamTest, LayoutsAreReadOneAfterAnotherAndAfterOtherBytes)
{
    PaintGrid four;
    four.SetCols(4);
    PaintGrid six;
    six.SetCols(6);
    six.GridCols().Item(5)->SetColor(plat::clRed);
    plat::TMemoryStream stream;
    const std::string header = "TORVANE-LAYOUTS";
    stream.Write(header.data(), static_cast<std::int64_t>(header.size()));
    four.SaveToStream(stream, true);
    const std::int64_t second = stream.Position();
    six.SaveToStream(stream, true);
    const std::int64_t end = stream.Position();
    stream.Write("tail", 4);

    PaintGrid target;
    stream.SetPosition(static_cast<std::int64_t>(header.size()));
    target.LoadFromStream(stream, true);
    EXPECT_EQ(target.Cols(), 4);
    EXPECT_EQ(stream.Position(), second) << "the stream stands after the first layout";
    target.LoadFromStream(stream, true);
    EXPECT_EQ(target.Cols(), 6);
    EXPECT_EQ(target.GridCols().Item(5)->Color(), plat::clRed);
    EXPECT_EQ(Layout(target), Layout(six));
    EXPECT_EQ(stream.Position(), end) << "the stream stands after the second layout";
    // The caller's own bytes are no layout: refused, and the stream stays put.
    EXPECT_THROW(target.LoadFromStream(stream, true), plat::EReadError);
    EXPECT_EQ(stream.Position(), end);
    EXPECT_EQ(target.Cols(), 6);
}

// The grid's own block of a layout holds Cols, Rows and the default sizes too:
// they meet the limits of the layout's own entries, and the grid stays as it was.
TEST_F(LayoutStreamTest, CountsAndSizesInTheGridsOwnBlockAreRefusedByName)
{
    PaintGrid source;
    const std::string good = Layout(source);
    ASSERT_NE(good.find("Grid"), std::string::npos);
    PaintGrid target;
    target.SetCols(2);
    target.SetCell(1, 1, plat::Variant(std::string("mine")));
    const std::string before = Layout(target);
    for (const testing::StreamLimitCase& c : testing::StreamLimitCases()) {
        plat::TMemoryStream damaged;
        FillStream(damaged, WithInteger(good, c.property, c.value));
        try {
            target.LoadFromStream(damaged, true);
            ADD_FAILURE() << c.property << " " << c.value << " accepted";
        } catch (const plat::EReadError& e) {
            EXPECT_NE(std::string(e.what()).find(c.property), std::string::npos) << e.what();
        }
        EXPECT_EQ(Layout(target), before) << c.property;
    }
    // The same bytes within the limits load.
    plat::TMemoryStream within;
    FillStream(within, WithInteger(good, "Rows", 70000));
    target.LoadFromStream(within, true);
    EXPECT_EQ(target.Rows(), 70000);
}

// A layout of the rows without the grid's own block carries the row count as an
// entry of its own: held to the rows' limit, which lies far past the columns'.
TEST_F(LayoutStreamTest, ALayoutOfTheRowsCarriesMoreRowsThanColumnsMayBe)
{
    for (const int rows : {TtsBaseGrid::MaxStreamCols + 1, TtsBaseGrid::MaxStreamRows}) {
        PaintGrid source;
        source.SetRows(rows);
        plat::TMemoryStream stream;
        source.SaveToStreamEx(stream, TtsPropKinds::FromBits(1u << pkRows), TtsPropIdSet::All(), false);
        stream.SetPosition(0);
        PaintGrid target;
        target.LoadFromStream(stream, true);
        EXPECT_EQ(target.Rows(), rows);
    }
}

// A grid whose layout breaks off while it is written.
class BrokenGrid : public PaintGrid {
public:
    std::unique_ptr<TtsCellCollection> GetCellCollection(bool nonDefaultOnly) override
    {
        if (nonDefaultOnly)
            throw plat::EWriteError("disk full");
        return PaintGrid::GetCellCollection(nonDefaultOnly);
    }
};

TEST_F(LayoutStreamTest, ASaveThatFailsKeepsTheFileThatWasThere)
{
    PaintGrid first;
    first.SetCols(5);
    const std::string file = Path("layout.grd");
    first.SaveToFileEx(file, TtsPropKinds::FromBits(15), TtsPropIdSet::All(), true);
    QFile saved(QString::fromStdString(file));
    ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
    const QByteArray before = saved.readAll();
    saved.close();
    BrokenGrid broken;
    EXPECT_THROW(broken.SaveToFileEx(file, TtsPropKinds::FromBits(15), TtsPropIdSet::All(), true),
                 plat::EWriteError);
    ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
    EXPECT_EQ(saved.readAll(), before);
    saved.close();
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files), QStringList{"layout.grd"}) << "nothing left beside it";
    PaintGrid target;
    target.LoadFromFile(file, true);
    EXPECT_EQ(target.Cols(), 5);
}

// A relative file name is saved in the registry in full: the layout is found
// again from any working folder.
TEST_F(LayoutStreamTest, ARelativeFileNameIsKeptInTheRegistryInFull)
{
    const QString previous = QDir::currentPath();
    ASSERT_TRUE(QDir(folder.path()).mkpath("work/sub"));
    ASSERT_TRUE(QDir::setCurrent(folder.path() + "/work"));
    struct Back {
        QString folder;
        ~Back() { QDir::setCurrent(folder); }
    } back{previous};
    PaintGrid source;
    source.SetCols(7);
    source.SaveToRegistry("Software\\Torvane\\Grids", "Layout", "sub/../layout.grd", true);
    const std::string full = QDir(folder.path() + "/work/layout.grd").canonicalPath().toStdString();
    ASSERT_FALSE(full.empty()) << "the file is in the working folder";
    plat::TRegistry registry;
    ASSERT_TRUE(registry.OpenKey("Software\\Torvane\\Grids", false));
    EXPECT_EQ(registry.ReadString("Layout"), full);
    ASSERT_TRUE(QDir::setCurrent(folder.path() + "/work/sub"));
    PaintGrid target;
    EXPECT_TRUE(target.LoadFromRegistry("Software\\Torvane\\Grids", "Layout", true));
    EXPECT_EQ(target.Cols(), 7);
}

}  // namespace
}  // namespace grid
