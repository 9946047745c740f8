#include <sqlite3.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "tests/grid/db/DBGridFixture.h"
#include "grid/db/fields/DBBlobField.h"
#include "grid/db/fields/DBFieldKinds.h"
#include "platform/rtl/text/DateTime.h"
#include "platform/rtl/Exceptions.h"
#include "platform/rtl/text/StringList.h"
#include "platform/rtl/text/SysUtils.h"
#include "platform/ui/graphics/Bitmap.h"
#include "platform/ui/graphics/Font.h"
#include "platform/ui/graphics/Picture.h"

namespace grid::testing {

namespace {

// A grid whose analyst's OnStartRowEdit handler may refuse to start editing a record.
class EditGuardGrid : public RecordingGrid {
public:
    explicit EditGuardGrid(plat::TComponent* owner) : RecordingGrid(owner)
    {
        OnStartRowEdit = [this](plat::TObject*, const plat::Variant&, bool& cancel) {
            ++rowEditAsked;
            cancel = refuseRowEdit;
        };
    }
    bool refuseRowEdit = false;
    int rowEditAsked = 0;
};

std::string BitmapBytes(int width, int height)
{
    plat::TBitmap bitmap(width, height);
    bitmap.Canvas().SetPixel(0, 0, plat::clRed);
    plat::TMemoryStream stream;
    bitmap.SaveToStream(stream);
    return std::string(stream.Bytes().begin(), stream.Bytes().end());
}

// The header the class library writes in front of a bitmap blob.
std::string GraphicHeader(std::uint16_t count, std::uint16_t type, std::uint32_t size)
{
    std::string header(8, '\0');
    header[0] = static_cast<char>(count & 0xFF);
    header[1] = static_cast<char>(count >> 8);
    header[2] = static_cast<char>(type & 0xFF);
    header[3] = static_cast<char>(type >> 8);
    for (int i = 0; i < 4; ++i)
        header[static_cast<std::size_t>(4 + i)] = static_cast<char>((size >> (8 * i)) & 0xFF);
    return header;
}

}  // namespace

// A table with a column of each kind the wrappers tell apart, its blobs put in with
// the database's own blob binding. Record 1 holds a bitmap behind the class
// library's header and two lines of text; the others hold pictures for the header rule.
class FieldWrapperTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        const std::string bitmap = BitmapBytes(3, 2);
        sqlite3* raw = nullptr;
        ASSERT_EQ(sqlite3_open(db.FileName().c_str(), &raw), SQLITE_OK);
        ASSERT_EQ(sqlite3_exec(raw,
                               "CREATE TABLE Amostra (Id INTEGER PRIMARY KEY, Nome VARCHAR, Postos INTEGER, "
                               "Chuva REAL, Custo CURRENCY, Ativo BOOLEAN, Dia DATETIME, Notas MEMO, Foto IMAGE, "
                               "Dados BLOB)",
                               nullptr, nullptr, nullptr),
                  SQLITE_OK);
        const auto size = static_cast<std::uint32_t>(bitmap.size());
        InsertRow(raw, 1, GraphicHeader(1, 0x0100, size) + bitmap, "primeira\nsegunda\n");
        InsertRow(raw, 2, BitmapBytes(2, 4), "");
        InsertRow(raw, 3, GraphicHeader(1, 0x0100, 0), "");
        InsertRow(raw, 4, GraphicHeader(1, 0x0100, size + 1) + bitmap, "");
        InsertRow(raw, 5, GraphicHeader(2, 0x0100, size) + bitmap, "");
        sqlite3_close(raw);

        table.SetConnection(&db.Connection());
        table.SetTableName("Amostra");
        table.SetSort("Id");
        source.SetDataSet(&table);
        grid.SetName("dbgAmostra");
        table.Open();
        grid.SetDataSourceProp(&source);
        grid.FieldList().Build();
    }

    static void InsertRow(sqlite3* raw, int id, const std::string& foto, const std::string& dados)
    {
        sqlite3_stmt* insert = nullptr;
        ASSERT_EQ(sqlite3_prepare_v2(raw,
                                     "INSERT INTO Amostra VALUES (?, 'Vazante', 12, 3.5, 12.5, 1, '2020-03-15', "
                                     "'linha 1', ?, ?)",
                                     -1, &insert, nullptr),
                  SQLITE_OK);
        sqlite3_bind_int(insert, 1, id);
        sqlite3_bind_blob(insert, 2, foto.data(), static_cast<int>(foto.size()), SQLITE_TRANSIENT);
        if (dados.empty())
            sqlite3_bind_null(insert, 3);
        else
            sqlite3_bind_blob(insert, 3, dados.data(), static_cast<int>(dados.size()), SQLITE_TRANSIENT);
        EXPECT_EQ(sqlite3_step(insert), SQLITE_DONE);
        sqlite3_finalize(insert);
    }

    TtsDBField& Wrapper(const std::string& name)
    {
        TtsDBField* wrapper = grid.FieldList().FindByName(name);
        if (wrapper == nullptr)
            throw std::runtime_error("no wrapper for " + name);
        return *wrapper;
    }

    testdb::TTestDatabase db;
    plat::TADOTable table{nullptr};
    plat::TDataSource source{nullptr};
    EditGuardGrid grid{nullptr};
};

// Each field class takes the wrapper of its kind, with the control a column shows
// it in by default; the list finds wrappers by name in any letter case.
TEST_F(FieldWrapperTest, EachFieldIsWrappedByItsKind)
{
    struct Case {
        const char* field;
        std::function<bool(TtsDBField*)> isKind;
        TtsControlType control;
        bool isInteger;
        bool isBoolean;
    };
    const Case cases[] = {
        {"Id", [](TtsDBField* f) { return dynamic_cast<TtsDBIntegerField*>(f) != nullptr; }, ctText, true, false},
        {"Nome", [](TtsDBField* f) { return dynamic_cast<TtsDBStringField*>(f) != nullptr; }, ctText, false, false},
        {"Chuva", [](TtsDBField* f) { return dynamic_cast<TtsDBFloatField*>(f) != nullptr; }, ctText, false, false},
        {"Custo", [](TtsDBField* f) { return dynamic_cast<TtsDBFloatField*>(f) != nullptr; }, ctText, false, false},
        {"Ativo", [](TtsDBField* f) { return dynamic_cast<TtsDBBooleanField*>(f) != nullptr; }, ctCheck, false, true},
        {"Dia", [](TtsDBField* f) { return dynamic_cast<TtsDBDateTimeField*>(f) != nullptr; }, ctText, false, false},
        {"Notas", [](TtsDBField* f) { return dynamic_cast<TtsDBMemoField*>(f) != nullptr; }, ctText, false, false},
        {"Foto", [](TtsDBField* f) { return dynamic_cast<TtsDBGraphicField*>(f) != nullptr; }, ctPicture, false,
         false},
        {"Dados",
         [](TtsDBField* f) {
             return dynamic_cast<TtsDBBlobField*>(f) != nullptr && dynamic_cast<TtsDBGraphicField*>(f) == nullptr &&
                    dynamic_cast<TtsDBMemoField*>(f) == nullptr;
         },
         ctText, false, false},
    };
    ASSERT_EQ(grid.FieldList().Count(), table.FieldCount());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.field);
        TtsDBField* wrapper = grid.FieldList().FindByName(plat::LowerCase(c.field));
        ASSERT_NE(wrapper, nullptr);
        EXPECT_TRUE(c.isKind(wrapper));
        EXPECT_EQ(wrapper->GetDefaultControlType(), c.control);
        EXPECT_EQ(wrapper->IsInteger(), c.isInteger);
        EXPECT_EQ(wrapper->IsBoolean(), c.isBoolean);
        EXPECT_EQ(grid.FieldList().Items(grid.FieldList().IndexOfField(&wrapper->Field())), wrapper);
        EXPECT_EQ(wrapper->GetFieldNo(), grid.FieldList().IndexOfField(&wrapper->Field()) + 1);
    }
    EXPECT_EQ(grid.FieldList().FindByName("Ausente"), nullptr);

    // A closed dataset has no fields to wrap.
    table.Close();
    grid.FieldList().Build();
    EXPECT_EQ(grid.FieldList().Count(), 0);
}

// Values and texts written through the wrappers read back the same, before and after
// the record is posted to the database and the table read again.
TEST_F(FieldWrapperTest, ValuesAndTextsRoundTripThroughTheWrappers)
{
    const plat::TDateTime day = plat::EncodeDate(2001, 2, 3);
    struct Case {
        const char* field;
        std::function<void(TtsDBField&)> write;
        std::function<std::string(const TtsDBField&)> read;
        std::string expected;
    };
    const Case cases[] = {
        {"Nome", [](TtsDBField& f) { f.SetEditText("Itapecuru"); },
         [](const TtsDBField& f) { return f.GetEditText() + "|" + f.GetDisplayText() + "|" + f.GetAsString(); },
         "Itapecuru|Itapecuru|Itapecuru"},
        // An integer read as a date-time is the number itself.
        {"Postos", [](TtsDBField& f) { f.SetEditText("40000"); },
         [](const TtsDBField& f) {
             return std::to_string(f.GetAsInteger()) + "|" + std::to_string(f.GetAsDateTime().Value) + "|" +
                    f.GetEditText();
         },
         "40000|" + std::to_string(40000.0) + "|40000"},
        {"Chuva", [](TtsDBField& f) { f.SetAsFloat(12.75); },
         [](const TtsDBField& f) {
             return std::to_string(f.GetAsFloat()) + "|" + std::to_string(f.GetAsInteger()) + "|" + f.GetAsString();
         },
         std::to_string(12.75) + "|13|" + plat::FloatToStr(12.75)},
        {"Custo", [](TtsDBField& f) { f.SetAsCurrency(1.23456); },
         [](const TtsDBField& f) { return std::to_string(f.GetAsCurrency()); }, std::to_string(1.2346)},
        {"Ativo", [](TtsDBField& f) { f.SetAsBoolean(false); },
         [](const TtsDBField& f) { return f.GetAsString() + "|" + f.GetAsVariant().AsString(); }, "False|False"},
        {"Dia", [day](TtsDBField& f) { f.SetEditText(plat::DateToStr(day)); },
         [](const TtsDBField& f) { return f.GetDisplayText() + "|" + std::to_string(f.GetAsDateTime().Value); },
         plat::DateToStr(day) + "|" + std::to_string(day.Value)},
        {"Notas", [](TtsDBField& f) { f.SetAsString("chuva forte\nsem leitura"); },
         [](const TtsDBField& f) { return f.GetDisplayText() + "|" + f.GetEditText(); },
         "chuva forte\nsem leitura|chuva forte\nsem leitura"},
        {"Dados", [](TtsDBField& f) { f.SetAsVariant(plat::Variant(std::string("bytes"))); },
         [](const TtsDBField& f) { return f.GetAsString() + "|" + f.GetAsVariant().AsString(); }, "bytes|bytes"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.field);
        c.write(Wrapper(c.field));
        EXPECT_EQ(table.State(), plat::TDataSetState::dsEdit);
        EXPECT_EQ(c.read(Wrapper(c.field)), c.expected);
    }
    table.Post();
    table.Close();
    table.Open();
    grid.FieldList().Build();
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.field) + " after posting");
        EXPECT_EQ(c.read(Wrapper(c.field)), c.expected);
    }

    // An empty text clears a number.
    Wrapper("Postos").SetEditText("");
    EXPECT_TRUE(Wrapper("Postos").IsNull());
    EXPECT_FALSE(Wrapper("Nome").IsNull());
    table.Cancel();
}

// A read-only field, a record the analyst may not edit and a dataset that cannot be
// written all leave every write without effect and without an error.
TEST_F(FieldWrapperTest, RefusedEditsLeaveTheRecordUntouched)
{
    table.FieldByName("Nome")->SetReadOnly(true);
    EXPECT_FALSE(Wrapper("Nome").CanModify());
    EXPECT_NO_THROW(Wrapper("Nome").SetEditText("Outro"));
    EXPECT_NO_THROW(Wrapper("Nome").SetAsString("Outro"));
    EXPECT_EQ(Wrapper("Nome").GetAsString(), "Vazante");
    EXPECT_EQ(grid.rowEditAsked, 0);

    grid.refuseRowEdit = true;
    EXPECT_TRUE(Wrapper("Postos").CanModify());
    EXPECT_FALSE(Wrapper("Postos").StartEdit());
    EXPECT_NO_THROW(Wrapper("Postos").SetAsInteger(99));
    EXPECT_EQ(grid.rowEditAsked, 2);
    EXPECT_EQ(Wrapper("Postos").GetAsInteger(), 12);
    EXPECT_EQ(table.State(), plat::TDataSetState::dsBrowse);

    plat::TADOQuery grouped(nullptr);
    grouped.SetConnection(&db.Connection());
    grouped.SetSQL("SELECT Nome, Count(*) AS Registros FROM Amostra GROUP BY Nome");
    grouped.Open();
    plat::TDataSource groupedSource(nullptr);
    groupedSource.SetDataSet(&grouped);
    RecordingGrid summary(nullptr);
    summary.SetDataSourceProp(&groupedSource);
    summary.FieldList().Build();
    ASSERT_TRUE(summary.IsReadOnlyDataset());
    TtsDBField& count = *summary.FieldList().FindByName("Registros");
    EXPECT_FALSE(count.CanModify());
    EXPECT_NO_THROW(count.SetEditText("1"));
    EXPECT_NO_THROW(count.SetAsVariant(plat::Variant(1)));
    EXPECT_EQ(count.GetAsInteger(), 5);
    EXPECT_EQ(grouped.State(), plat::TDataSetState::dsBrowse);
}

// A boolean shows the texts of its DisplayValues and takes them back, the false text
// first and any leading part of either.
TEST_F(FieldWrapperTest, BooleanFieldsShowTheirDisplayValues)
{
    struct Case {
        const char* displayValues;
        const char* trueText;
        const char* falseText;
        const char* typed;
        bool value;
    };
    const Case cases[] = {
        {"Sim;Não", "Sim", "Não", "n", false},
        {"Chove", "Chove", "", "Ch", true},
        {"", "True", "False", "f", false},
        {"Simples;Sim", "Simples", "Sim", "Sim", false},
        {"Simples;Sim", "Simples", "Sim", "SIMP", true},
    };
    auto& wrapper = dynamic_cast<TtsDBBooleanField&>(Wrapper("Ativo"));
    EXPECT_EQ(wrapper.TrueText(), "True");
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.displayValues) + " typed " + c.typed);
        table.FieldByName("Ativo")->SetDisplayValues(c.displayValues);
        wrapper.UpdateDisplayValues();
        EXPECT_EQ(wrapper.TrueText(), c.trueText);
        EXPECT_EQ(wrapper.FalseText(), c.falseText);
        wrapper.SetAsBoolean(true);
        EXPECT_EQ(wrapper.GetDisplayText(), c.trueText);
        wrapper.SetAsBoolean(false);
        EXPECT_EQ(wrapper.GetEditText(), c.falseText);
        wrapper.SetEditText(c.typed);
        EXPECT_EQ(wrapper.GetAsBoolean(), c.value);
    }
    table.Cancel();
}

// A picture blob is read past the class library's 8-byte header only when the
// header is whole (count 1, type 0x0100, the size of the rest); else from byte 0.
TEST_F(FieldWrapperTest, PictureBlobsSkipOnlyAWholeHeader)
{
    struct Case {
        int record;
        int width;
        int height;
        bool invalid;
    };
    const Case cases[] = {
        {1, 3, 2, false},  // behind a header
        {2, 2, 4, false},  // without one
        {3, 0, 0, false},  // a header alone: an empty bitmap
        {4, 0, 0, true},   // a header with the wrong size is read as the bitmap
        {5, 0, 0, true},   // so is one with the wrong count
    };
    auto& foto = dynamic_cast<TtsDBBlobField&>(Wrapper("Foto"));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.record);
        table.SetRecNo(c.record);
        plat::TBitmap bitmap;
        if (c.invalid) {
            EXPECT_THROW(foto.AssignTo(bitmap), plat::EInvalidGraphic);
            continue;
        }
        foto.AssignTo(bitmap);
        EXPECT_EQ(bitmap.Width(), c.width);
        EXPECT_EQ(bitmap.Height(), c.height);
        if (c.record == 1) {
            EXPECT_EQ(bitmap.Canvas().Pixel(0, 0), plat::clRed);
        }
    }

    table.SetRecNo(1);
    auto& dados = dynamic_cast<TtsDBBlobField&>(Wrapper("Dados"));
    plat::TStringList lines;
    dados.AssignTo(lines);
    EXPECT_EQ(lines.Text(), "primeira\nsegunda\n");
    plat::TFont font;
    EXPECT_THROW(dados.AssignTo(font), plat::EConvertError);

    // Assigning a bitmap, another blob and a list writes the field.
    plat::TBitmap square(5, 5);
    foto.Assign(&square);
    dados.Assign(&foto);
    plat::TBitmap copied;
    dados.LoadBitmap(copied);
    EXPECT_EQ(copied.Width(), 5);
    lines.SetText("uma\n");
    dados.Assign(&lines);
    plat::TStringList back;
    dados.LoadStrings(back);
    EXPECT_EQ(back.Text(), "uma\n");
    table.Cancel();
}

// Texts that do not convert, and numbers read from texts that are none, raise the
// platform's conversion errors to the caller and leave the field as it was.
TEST_F(FieldWrapperTest, ConversionErrorsReachTheCaller)
{
    const std::function<void()> failures[] = {
        [this] { Wrapper("Postos").SetEditText("doze"); },
        [this] { Wrapper("Chuva").SetEditText("3,x"); },
        [this] { Wrapper("Ativo").SetEditText("talvez"); },
        [this] { (void)Wrapper("Nome").GetAsInteger(); },
        [this] { (void)Wrapper("Nome").GetAsDateTime(); },
    };
    for (std::size_t i = 0; i < std::size(failures); ++i) {
        SCOPED_TRACE(i);
        EXPECT_THROW(failures[i](), plat::Exception);
    }
    EXPECT_EQ(Wrapper("Postos").GetAsInteger(), 12);
    EXPECT_EQ(Wrapper("Chuva").GetAsFloat(), 3.5);
    EXPECT_TRUE(Wrapper("Ativo").GetAsBoolean());
    table.Cancel();
}

// The grid base's editing flow asks the data-aware grid's own start checks:
// they override the base's rather than stand beside them.
TEST_F(FieldWrapperTest, TheBaseEditFlowAsksTheDataAwareStartChecks)
{
    TtsBaseGrid& base = grid;
    grid.refuseRowEdit = true;
    EXPECT_FALSE(base.CommitEdit());
    EXPECT_EQ(grid.rowEditAsked, 1);
    EXPECT_FALSE(base.RowEditPending());

    grid.refuseRowEdit = false;
    EXPECT_TRUE(base.CommitEditSlot());
    EXPECT_EQ(grid.rowEditAsked, 2);
    EXPECT_TRUE(base.RowEditPending());
}

}  // namespace grid::testing
