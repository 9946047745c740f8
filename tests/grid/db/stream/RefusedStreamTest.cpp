// Grid streams of the fuzz corpus that once took a value no grid can hold to a setter:
// a control height of a million pixels and more, enumerations given as integers
// beyond their members, the grid's own sizes and counts beyond their limits. Each is read as the fuzz target reads it (its first byte says
// into which grid and how) and refused by the property's name, within a bounded amount
// of memory, the grid's written form what it was before.
#include <gtest/gtest.h>
#include <sys/resource.h>

#include <fstream>
#include <iterator>
#include <string>

#include "grid/control/plain/Grid.h"
#include "grid/control/props/Columns.h"
#include "grid/db/core/CustomDBGrid.h"
#include "platform/rtl/Exceptions.h"
#include "platform/rtl/files/Streams.h"
#include "platform/rtl/objects/Filer.h"

namespace {

std::string CorpusFile(const std::string& name)
{
    std::ifstream in(std::string(TORVANE_SOURCE_DIR) + "/fuzz/corpus/grid_stream/" + name, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

std::string Written(grid::TtsBaseGrid& grid)
{
    plat::TMemoryStream out;
    plat::TWriter(out).WriteProperties(grid);
    return {reinterpret_cast<const char*>(out.Memory()), out.Bytes().size()};
}

long PeakKilobytes()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

}  // namespace

TEST(RefusedStream, AValueNoGridCanHoldIsRefusedByNameWithinBoundedMemory)
{
    struct Case {
        const char* file;
        const char* message;
    };
    const Case cases[] = {
        {"plain/bounds-height-million", "Valor inválido da propriedade Height: 1000000"},
        {"plain/bounds-height-beyond-any-allocation", "Valor inválido da propriedade Height: 1700000000"},
        {"plain/font-pitch-as-integer", "Valor inválido da propriedade Pitch: 5"},
        {"bound/checkboxstyle-as-integer", "Valor inválido da propriedade CheckBoxStyle: 7"},
        {"plain/heading-height-million", "Valor inválido da propriedade HeadingHeight: 1000000"},
        {"plain/row-bar-width-negative", "Valor inválido da propriedade RowBarWidth: -1"},
        {"plain/fixed-row-count-beyond-limit", "Valor inválido da propriedade FixedRowCount: 1048577"},
        {"bound/spin-button-width-huge", "Valor inválido da propriedade SpinButtonWidth: 2000000000"},
        {"bound/rows-beyond-limit", "Valor inválido da propriedade Rows: 2000000000"},
    };
    for (const Case& c : cases) {
        const std::string input = CorpusFile(c.file);
        ASSERT_GT(input.size(), 1u) << c.file;
        grid::TtsGrid plain(nullptr);
        grid::TtsCustomDBGrid bound(nullptr);
        grid::TtsBaseGrid& grid = (input[0] & 2) != 0 ? static_cast<grid::TtsBaseGrid&>(bound) : plain;
        grid.SetName("Grid1");
        const std::string before = Written(grid);
        plat::TMemoryStream stream;
        stream.WriteBuffer(input.data() + 1, static_cast<std::int64_t>(input.size() - 1));
        stream.SetPosition(0);
        const long peakBefore = PeakKilobytes();
        try {
            plat::TReader reader(stream);
            if ((input[0] & 1) != 0)
                reader.ReadRootComponent(&grid);
            else
                reader.ReadProperties(grid);
            ADD_FAILURE() << c.file << " was read";
        } catch (const plat::EReadError& e) {
            EXPECT_EQ(std::string(e.what()), c.message) << c.file;
        }
        EXPECT_LT(PeakKilobytes() - peakBefore, 200L * 1024) << c.file;
        EXPECT_EQ(Written(grid), before) << c.file;
    }
}

// A stream refused after it gave the picture names of a grid that keeps no data puts
// the names back too: the grid's next stream, or a layout that makes it keep data,
// would otherwise carry names of pictures it never had.
TEST(RefusedStream, ARefusalAfterThePictureNamesPutsThemBack)
{
    for (const bool dataAware : {false, true}) {
        grid::TtsGrid plainSource(nullptr);
        grid::TtsCustomDBGrid boundSource(nullptr);
        grid::TtsBaseGrid& source = dataAware ? static_cast<grid::TtsBaseGrid&>(boundSource) : plainSource;
        source.ImageListIds().SetCommaText("Estacoes,Bandeiras");
        source.GridCols().Item(1)->SetFieldName("Codigo");
        const std::string written = Written(source);
        // Cut inside the column items, which come after the names.
        const std::size_t cols = written.find("ColProperties");
        ASSERT_NE(cols, std::string::npos);
        ASSERT_LT(written.find("Bandeiras"), cols);
        const std::string cut = written.substr(0, cols + std::string("ColProperties").size() + 4);

        grid::TtsGrid plain(nullptr);
        grid::TtsCustomDBGrid bound(nullptr);
        grid::TtsBaseGrid& grid = dataAware ? static_cast<grid::TtsBaseGrid&>(bound) : plain;
        const std::string before = Written(grid);
        plat::TMemoryStream stream;
        stream.WriteBuffer(cut.data(), static_cast<std::int64_t>(cut.size()));
        stream.SetPosition(0);
        EXPECT_THROW(plat::TReader(stream).ReadProperties(grid), plat::EReadError) << dataAware;
        EXPECT_EQ(grid.ImageListIds().Count(), 0) << dataAware;
        EXPECT_EQ(Written(grid), before) << dataAware;
    }
}

// The seeds of the corpus that need no table, each read as the fuzz target reads it:
// a seed named valid, a layout or a stream with collections is read whole, and one
// named truncated, foreign or of a bound grid into a plain one is refused for what its
// name says, so that each reaches the reader it was made for rather than stopping at
// bytes of a format the grid no longer writes.
TEST(RefusedStream, EachSeedReachesWhatItsNameSays)
{
    const std::string whole;
    const std::string cut = "Erro de leitura: os dados terminaram antes do esperado.";
    // Bytes of no stream at all, and a bound grid's stream read into a plain grid.
    const std::string foreign = "Formato de dados inválido.";
    const std::string notThisGrids = "Valor de propriedade inválido.";
    struct Case {
        const char* file;
        std::string verdict;
    };
    const Case cases[] = {
        {"plain/properties-valid", whole},
        {"plain/properties-older-lists", whole},
        {"plain/properties-with-collections", whole},
        {"plain/root-valid", whole},
        {"plain/root-with-collections", whole},
        {"plain/root-truncated", cut},
        {"plain/root-foreign-signature", foreign},
        {"plain/combos-column-row-cell", whole},
        {"plain/combo-truncated", cut},
        {"plain/layout-loaded-by-data-column", whole},
        {"plain/layout-of-bound-grid-loaded-into-plain", notThisGrids},
        {"bound/bound-properties-valid", whole},
        {"bound/bound-root-valid", whole},
        {"bound/bound-root-truncated", "Erro ao ler CellProperties: " + cut},
        {"bound/bound-layout-into-plain", notThisGrids},
        {"bound/layout-loaded-by-data-column", whole},
    };
    for (const Case& c : cases) {
        const std::string input = CorpusFile(c.file);
        ASSERT_GT(input.size(), 1u) << c.file;
        ASSERT_EQ(input[0] & 4, 0) << c.file << " needs a table";
        grid::TtsGrid plain(nullptr);
        grid::TtsCustomDBGrid bound(nullptr);
        grid::TtsBaseGrid& grid = (input[0] & 2) != 0 ? static_cast<grid::TtsBaseGrid&>(bound) : plain;
        grid.SetName("Grid1");
        plat::TMemoryStream stream;
        stream.WriteBuffer(input.data() + 1, static_cast<std::int64_t>(input.size() - 1));
        stream.SetPosition(0);
        std::string verdict;
        try {
            if ((input[0] & 32) != 0) {
                grid.LoadFromStream(stream, (input[0] & 64) == 0);
            } else {
                plat::TReader reader(stream);
                if ((input[0] & 1) != 0)
                    reader.ReadRootComponent(&grid);
                else
                    reader.ReadProperties(grid);
            }
        } catch (const plat::EReadError& e) {
            verdict = e.what();
        }
        EXPECT_EQ(verdict, c.verdict) << c.file;
    }
}
