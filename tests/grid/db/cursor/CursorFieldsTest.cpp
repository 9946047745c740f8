// The field wrappers under the cursor-buffering strategy, on a real SQLite file
// whose columns take every kind the cursor gives: the raw values of the active row
// converted by each wrapper, a decimal beyond the currency, search keys written
// into a record buffer, blobs read through the cursor, and the record the grid
// edits read from the dataset.
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "grid/db/fields/DBBlobField.h"
#include "grid/db/fields/DBFieldKinds.h"
#include "grid/db/fields/FieldList.h"
#include "grid/db/cursor/fields/CursorFieldForms.h"
#include "grid/db/cursor/fields/DBBlobStream.h"
#include "platform/rtl/text/DateTime.h"
#include "platform/rtl/text/SysUtils.h"
#include "tests/grid/db/cursor/ScrollDatasetFixture.h"

namespace grid::testing {
namespace {

using plat::TFieldType;

class CursorFieldsTest : public ScrollDatasetScene {
protected:
    void SetUp() override
    {
        file.Run("CREATE TABLE Medida (Id INTEGER PRIMARY KEY, Curto SMALLINT, Palavra WORD, Preco NUMERIC(30,2), "
                 "Dia DATE, Hora TIME, Momento DATETIME, Flag BOOLEAN, Codigo BINARY(4), Nome TEXT(10), "
                 "Valor REAL, Dinheiro CURRENCY, Nota MEMO)");
        file.Run("INSERT INTO Medida VALUES (1, -5, 65535, 12.34, '2024-02-29', (13 * 3600 + 45 * 60 + 10) / 86400.0, "
                 "'2024-02-29 13:45:10', "
                 "1, X'41420043', 'abc', 2.5, 1234.5, 'texto longo da nota')");
        file.Run("INSERT INTO Medida (Id, Preco) VALUES (2, '123456789012345678901.25')");
        file.Run("INSERT INTO Medida (Id) VALUES (3)");
        connection.SetConnectionString("Provider=Microsoft.Jet.OLEDB.4.0;Data Source=" + file.FileName());
        connection.Open();
        table.SetConnection(&connection);
        table.SetTableName("Medida");
        source.SetDataSet(&table);
        grid.SetName("dbgMedida");
        grid.SetDataSourceProp(&source);
        table.Open();
        ASSERT_FALSE(grid.IsStandardDataset());
        ASSERT_TRUE(Data().GetActive());
        ASSERT_EQ(Data().GetRecordCount(), 3);
    }

    TtsDBField& Wrapper(const std::string& name)
    {
        TtsDBField* field = grid.FieldList().FindByName(name);
        if (field == nullptr)
            throw std::runtime_error("no field " + name);
        return *field;
    }

    // Makes row r the active one, its values read from the slot.
    void OnRow(int r)
    {
        Data().SetActiveRecord(r);
        ASSERT_NE(Data().FieldRecord(), nullptr);
    }

    // A zeroed record buffer of the cursor, and a field's raw bytes in it.
    std::vector<std::uint8_t> NewRecord()
    {
        plat::TCursorProps props;
        Data().Cursor()->GetCursorProps(props);
        return std::vector<std::uint8_t>(static_cast<std::size_t>(props.RecordBufferSize), 0);
    }
    bool ReadBack(const std::string& name, const std::vector<std::uint8_t>& record, std::vector<std::uint8_t>& value)
    {
        const plat::TCursorFieldDesc* desc = Data().CursorField(table.FieldByName(name)->Index());
        value.assign(static_cast<std::size_t>(std::max(desc->DataSize, 1)), 0);
        bool blank = true;
        EXPECT_EQ(Data().Cursor()->GetField(desc->FieldNo, record.data(), value.data(), blank), plat::dbiOk);
        return !blank;
    }
};

// ---------------------------------------------------------------------------
// Wrappers and reads
// ---------------------------------------------------------------------------

TEST_F(CursorFieldsTest, EachKindHasTheWrapperOfItsClass)
{
    EXPECT_NE(dynamic_cast<TtsDBIntegerField*>(&Wrapper("Curto")), nullptr);
    EXPECT_NE(dynamic_cast<TtsDBIntegerField*>(&Wrapper("Palavra")), nullptr);
    EXPECT_NE(dynamic_cast<TtsDBBCDField*>(&Wrapper("Preco")), nullptr);
    EXPECT_NE(dynamic_cast<TtsDBDateTimeField*>(&Wrapper("Dia")), nullptr);
    EXPECT_NE(dynamic_cast<TtsDBDateTimeField*>(&Wrapper("Hora")), nullptr);
    EXPECT_NE(dynamic_cast<TtsDBBooleanField*>(&Wrapper("Flag")), nullptr);
    EXPECT_NE(dynamic_cast<TtsDBBinaryField*>(&Wrapper("Codigo")), nullptr);
    EXPECT_NE(dynamic_cast<TtsDBFloatField*>(&Wrapper("Dinheiro")), nullptr);
    EXPECT_NE(dynamic_cast<TtsDBMemoField*>(&Wrapper("Nota")), nullptr);
}

struct ReadCase {
    const char* Field;
    const char* Display;
    const char* Edit;
    double Number;  // GetAsFloat
};

// Row 1's raw values as each wrapper converts them: small integers extended by
// their sign or not, dates by the locale's formats, money as money.
TEST_F(CursorFieldsTest, TheActiveRowsRawValuesReadAsTheirFieldClassesReadThem)
{
    const ReadCase cases[] = {
        {"Curto", "-5", "-5", -5},
        {"Palavra", "65535", "65535", 65535},
        {"Preco", "12,34", "12,34", 12.34},
        {"Dia", "29/02/2024", "29/02/2024", 45351},
        {"Hora", "13:45:10", "13:45:10", (13 * 3600 + 45 * 60 + 10) / 86400.0},
        {"Momento", "29/02/2024 13:45:10", "29/02/2024 13:45:10", 45351 + (13 * 3600 + 45 * 60 + 10) / 86400.0},
        {"Nome", "abc", "abc", 0},
        {"Valor", "2,5", "2,5", 2.5},
        {"Dinheiro", "1.234,50", "1234,50", 1234.5},
        {"Flag", "True", "True", 0},
    };
    OnRow(1);
    for (const ReadCase& c : cases) {
        SCOPED_TRACE(c.Field);
        TtsDBField& field = Wrapper(c.Field);
        ASSERT_TRUE(field.ReadsSlot());
        EXPECT_FALSE(field.IsNull());
        EXPECT_EQ(field.GetDisplayText(), c.Display);
        EXPECT_EQ(field.GetEditText(), c.Edit);
        if (std::string(c.Field) != "Nome" && std::string(c.Field) != "Flag") {
            EXPECT_NEAR(field.GetAsFloat(), c.Number, 1e-9);
        }
    }
    EXPECT_EQ(Wrapper("Curto").GetAsInteger(), -5);
    EXPECT_EQ(Wrapper("Preco").GetAsCurrency(), 12.34);
    EXPECT_EQ(Wrapper("Preco").GetAsVariant().Type(), plat::TVarType::varCurrency);
    EXPECT_EQ(Wrapper("Valor").GetAsInteger(), 2);  // rounded, a half to even
    EXPECT_TRUE(Wrapper("Flag").GetAsBoolean());
    EXPECT_EQ(Wrapper("Dia").GetAsVariant().Type(), plat::TVarType::varDate);
    EXPECT_EQ(Wrapper("Codigo").GetAsString(), std::string("AB\0C", 4));
    const plat::Variant bytes = Wrapper("Codigo").GetAsVariant();
    ASSERT_EQ(bytes.Elements().size(), 4u);
    EXPECT_EQ(bytes.Elements()[3].AsInteger(), 0x43);
}

TEST_F(CursorFieldsTest, BlankValuesReadAsNothingOfTheirType)
{
    OnRow(3);
    for (const char* name : {"Curto", "Preco", "Dia", "Flag", "Codigo", "Nome", "Valor", "Nota"}) {
        SCOPED_TRACE(name);
        TtsDBField& field = Wrapper(name);
        EXPECT_TRUE(field.IsNull());
        EXPECT_TRUE(field.GetAsVariant().IsNull());
        // Bytes show as their field's bytes, zeros for a blank.
        if (std::string(name) != "Codigo") {
            EXPECT_EQ(field.GetDisplayText(), "");
        }
    }
    EXPECT_EQ(Wrapper("Curto").GetAsInteger(), 0);
    EXPECT_FALSE(Wrapper("Flag").GetAsBoolean());
    EXPECT_EQ(Wrapper("Codigo").GetAsString(), std::string(4, '\0'));
}

// A decimal beyond the currency's range: an error as a value, a mark as text.
TEST_F(CursorFieldsTest, ADecimalBeyondTheCurrencyRaisesAsAValueAndShowsBcdOverflowAsText)
{
    OnRow(2);
    TtsDBField& price = Wrapper("Preco");
    EXPECT_EQ(price.GetDisplayText(), "BCD overflow");
    EXPECT_EQ(price.GetEditText(), "BCD overflow");
    for (const auto& read : std::vector<std::function<void()>>{
             [&] { price.GetAsCurrency(); }, [&] { price.GetAsFloat(); }, [&] { price.GetAsInteger(); },
             [&] { price.GetAsString(); }, [&] { price.GetAsVariant(); }}) {
        try {
            read();
            ADD_FAILURE() << "no error";
        } catch (const plat::EDatabaseError& e) {
            EXPECT_EQ(e.Message(), "Value of field 'Preco' is out of range");
        }
    }
}

// The record the grid edits shows its change under way, the other rows their slots.
TEST_F(CursorFieldsTest, TheRecordUnderEditReadsTheDatasetsValues)
{
    table.First();
    table.Edit();
    table.FieldByName("Nome")->SetAsString("mudado");
    Data().SetActiveRecord(1);
    EXPECT_EQ(Data().FieldRecord(), nullptr);
    EXPECT_EQ(Wrapper("Nome").GetAsString(), "mudado");
    EXPECT_EQ(Wrapper("Curto").GetAsInteger(), -5);
    OnRow(2);
    EXPECT_TRUE(Wrapper("Nome").IsNull());
    table.Cancel();
}

// ---------------------------------------------------------------------------
// Blobs
// ---------------------------------------------------------------------------

TEST_F(CursorFieldsTest, ABlobIsReadThroughTheCursorByOffset)
{
    OnRow(1);
    auto& memo = dynamic_cast<TtsDBBlobField&>(Wrapper("Nota"));
    EXPECT_EQ(memo.GetAsString(), "texto longo da nota");
    EXPECT_EQ(memo.GetDisplayText(), "texto longo da nota");
    TtsDBBlobStream stream(memo, 0);
    EXPECT_EQ(stream.Seek(0, plat::TSeekOrigin::soEnd), 19);
    stream.SetPosition(6);
    char part[5] = {};
    EXPECT_EQ(stream.Read(part, 5), 5);
    EXPECT_EQ(std::string(part, 5), "longo");
    // Past the end nothing is read, and a write over the cursor writes nothing.
    stream.SetPosition(40);
    EXPECT_EQ(stream.Read(part, 5), 0);
    EXPECT_EQ(stream.Write("x", 1), 0);
}

// ---------------------------------------------------------------------------
// Search keys
// ---------------------------------------------------------------------------

struct PutCase {
    const char* Field;
    const char* Text;
    bool Written;
    const char* ReadsAs;  // the value read back as text, "" for a blank
};

// A text that converts is written in the field's form; one that does not answers
// false and leaves the buffer as it was.
TEST_F(CursorFieldsTest, PutFieldTextWritesWhatConvertsAndNothingElse)
{
    const PutCase cases[] = {
        {"Curto", "12", true, "12"},
        {"Curto", "12x", false, ""},
        {"Curto", "70000", false, ""},
        {"Curto", "", true, ""},
        {"Palavra", "-1", false, ""},
        {"Preco", "3,25", true, "3,25"},
        {"Preco", "tres", false, ""},
        {"Valor", "2,5", true, "2,5"},
        {"Valor", "2.5", false, ""},
        {"Nome", "abcdefghijkl", true, "abcdefghij"},
        {"Flag", "f", true, "False"},
        {"Flag", "TRU", true, "True"},
        {"Flag", "talvez", false, ""},
        {"Flag", "", true, ""},
        {"Dia", "01/03/2024", true, "01/03/2024"},
        {"Hora", "08:30:00", true, "08:30:00"},
    };
    OnRow(1);
    for (const PutCase& c : cases) {
        SCOPED_TRACE(std::string(c.Field) + " <- '" + c.Text + "'");
        TtsDBField& field = Wrapper(c.Field);
        // The buffer holds row 1's record: a refused text must leave its value.
        std::vector<std::uint8_t> record(Data().FieldRecord(), Data().FieldRecord() + NewRecord().size());
        std::vector<std::uint8_t> before;
        const bool hadValue = ReadBack(c.Field, record, before);
        ASSERT_EQ(field.PutFieldText(record.data(), c.Text), c.Written);
        std::vector<std::uint8_t> after;
        const bool hasValue = ReadBack(c.Field, record, after);
        if (!c.Written) {
            EXPECT_EQ(hasValue, hadValue);
            EXPECT_EQ(after, before);
            continue;
        }
        EXPECT_EQ(hasValue, std::string(c.ReadsAs) != "");
        if (hasValue) {
            std::string shown;
            const plat::TCursorFieldDesc* desc = Data().CursorField(table.FieldByName(c.Field)->Index());
            switch (desc->Kind) {
            case TFieldType::ftSmallint: shown = std::to_string(tsBufferInteger(desc->Kind, after.data())); break;
            case TFieldType::ftBCD: {
                plat::TBcd bcd;
                std::memcpy(&bcd, after.data(), sizeof bcd);
                plat::Currency money;
                ASSERT_TRUE(tsBcdToCurr(bcd, money));
                shown = tsCurrToStr(money);
                break;
            }
            case TFieldType::ftFloat: {
                double d = 0;
                std::memcpy(&d, after.data(), sizeof d);
                shown = plat::FloatToStr(d);
                break;
            }
            case TFieldType::ftString: shown = reinterpret_cast<const char*>(after.data()); break;
            case TFieldType::ftBoolean: {
                std::int16_t b = 0;
                std::memcpy(&b, after.data(), sizeof b);
                shown = b == 0 ? "False" : (b == -1 ? "True" : "?");
                break;
            }
            case TFieldType::ftDate: shown = plat::FormatDateTime("dd/mm/yyyy", tsBufferDateTime(desc->Kind, after.data())); break;
            case TFieldType::ftTime: shown = plat::FormatDateTime("hh:nn:ss", tsBufferDateTime(desc->Kind, after.data())); break;
            default: break;
            }
            EXPECT_EQ(shown, c.ReadsAs);
        }
    }
}

TEST_F(CursorFieldsTest, ADateTextThatIsNoDateRaisesTheConversionError)
{
    OnRow(1);
    std::vector<std::uint8_t> record = NewRecord();
    EXPECT_THROW(Wrapper("Dia").PutFieldText(record.data(), "31/02/2024"), plat::EConvertError);
    EXPECT_THROW(Wrapper("Hora").PutFieldText(record.data(), "meio-dia"), plat::EConvertError);
}

// ---------------------------------------------------------------------------
// Conversions of the buffer forms
// ---------------------------------------------------------------------------

struct FormCase {
    TFieldType Kind;
    int DataSize;
    plat::Variant Value;
    bool Stored;
    double ReadsAs;  // through tsBufferInteger or tsBufferDateTime
};

TEST(CursorFieldsForms, ValuesTakeTheBufferFormOfTheirKindOrNone)
{
    const FormCase cases[] = {
        {TFieldType::ftSmallint, 2, plat::Variant(-32768), true, -32768},
        {TFieldType::ftSmallint, 2, plat::Variant(32768), false, 0},
        {TFieldType::ftWord, 2, plat::Variant(65535), true, 65535},
        {TFieldType::ftWord, 2, plat::Variant(-1), false, 0},
        {TFieldType::ftInteger, 4, plat::Variant(std::string("123")), true, 123},
        {TFieldType::ftInteger, 4, plat::Variant(std::string("12a")), false, 0},
        {TFieldType::ftInteger, 4, plat::Variant::Null(), false, 0},
        {TFieldType::ftDate, 4, plat::Variant(plat::TDateTime(45351.75)), true, 45351},
        {TFieldType::ftTime, 4, plat::Variant(plat::TDateTime(45351.75)), true, 0.75},
        {TFieldType::ftDateTime, 8, plat::Variant(plat::TDateTime(45351.75)), true, 45351.75},
        {TFieldType::ftDateTime, 8, plat::Variant(plat::TDateTime(-1.25)), true, -1.25},
    };
    for (const FormCase& c : cases) {
        SCOPED_TRACE(plat::VarToStr(c.Value));
        std::uint8_t buffer[16];
        std::memset(buffer, 0xAB, sizeof buffer);
        ASSERT_EQ(tsValueToBuffer(c.Kind, c.DataSize, 0, c.Value, buffer), c.Stored);
        if (!c.Stored) {
            for (int i = 0; i < c.DataSize; ++i)
                EXPECT_EQ(buffer[i], 0);
            continue;
        }
        const bool dated = c.Kind == TFieldType::ftDate || c.Kind == TFieldType::ftTime || c.Kind == TFieldType::ftDateTime;
        const double read = dated ? tsBufferDateTime(c.Kind, buffer).Value : tsBufferInteger(c.Kind, buffer);
        EXPECT_NEAR(read, c.ReadsAs, 1e-9);
    }
}

// A time stamp outside the calendar reads as day 0, time 0.
TEST(CursorFieldsForms, AnInvalidTimeStampReadsAsDayZero)
{
    const double ms = -5.0;
    std::uint8_t buffer[8];
    std::memcpy(buffer, &ms, sizeof ms);
    EXPECT_EQ(tsBufferDateTime(TFieldType::ftDateTime, buffer).Value, -693594.0);
}

struct BcdCase {
    const char* Text;
    bool FitsCurrency;
    double Value;
};

TEST(CursorFieldsForms, DecimalsConvertToCurrencyWhenTheyFit)
{
    const BcdCase cases[] = {
        {"12.34", true, 12.34},
        {"-0.00005", true, -0.0001},  // rounded half away from zero to four places
        {"922337203685477.5807", true, 922337203685477.5807},
        {"922337203685477.5808", false, 0},
        {"123456789012345678901.25", false, 0},
    };
    for (const BcdCase& c : cases) {
        SCOPED_TRACE(c.Text);
        plat::TBcd bcd;
        ASSERT_TRUE(plat::TryStrToBcd(c.Text, bcd));
        plat::Currency money;
        ASSERT_EQ(tsBcdToCurr(bcd, money), c.FitsCurrency);
        if (c.FitsCurrency) {
            EXPECT_DOUBLE_EQ(money.ToDouble(), c.Value);
        }
    }
    plat::TBcd back;
    ASSERT_TRUE(tsCurrToBcd(plat::Currency{123400}, back, 32, 2));
    EXPECT_EQ(plat::BcdToPlainText(back), "12.34");
    // A currency is never cut to fewer places or digits than it holds.
    EXPECT_FALSE(tsCurrToBcd(plat::Currency{123450}, back, 32, 2));
    EXPECT_FALSE(tsCurrToBcd(plat::Currency{123450000}, back, 3, 2));
}

}  // namespace
}  // namespace grid::testing
