// The field kinds of the engine's record buffers, read from a real SQLite file: each
// kind in its buffer form, values a kind cannot hold left blank, texts whole, blobs
// read through the cursor; and the BCD and time-stamp conversions behind them.
#include <gtest/gtest.h>

#include <cstring>

#include "platform/data/cursor/Bcd.h"
#include "platform/data/cursor/CursorFieldKinds.h"
#include "platform/data/cursor/SqliteCursor.h"
#include "platform/rtl/text/DateTime.h"
#include "tests/platform/data/cursor/CursorTestFile.h"

using namespace plat;
using cursortest::TCursorTestFile;
using cursortest::TReader;

namespace {

template <typename T>
T Raw(TEngineCursor& cursor, TReader& r, int fieldNo, bool& blank)
{
    std::vector<std::uint8_t> bytes(static_cast<std::size_t>(cursor.FieldDescs().at(static_cast<std::size_t>(fieldNo - 1)).DataSize) + 8, 0);
    DbiCheck(cursor.GetField(fieldNo, r.Record(), bytes.data(), blank), cursor);
    T value{};
    std::memcpy(&value, bytes.data(), sizeof value);
    return value;
}

class CursorFields : public ::testing::Test {
protected:
    void SetUp() override
    {
        file.Run("CREATE TABLE Tipos (Id INTEGER PRIMARY KEY AUTOINCREMENT, Pequeno SMALLINT, Palavra WORD, "
                 "Preco DECIMAL(18,2), Enorme NUMERIC(30,2), Marca BINARY(4), Resto VARBINARY(8), Dia DATE, "
                 "Hora TIME, Momento DATETIME, Ativo BOOLEAN, Nome VARCHAR(5), Livre TEXT, Foto BLOB, Grande BIGINT)");
        file.Run("INSERT INTO Tipos VALUES (1, -12, 65535, 1234.56, 123456789012345678901.23, x'01020304', x'0A0B', "
                 "'2020-03-01', '1899-12-30 12:30:15', '2020-03-01 06:00:00', 1, 'Ação!!', 'ããã', "
                 "randomblob(100), 9000000000)");
        file.Run("INSERT INTO Tipos VALUES (2, 40000, -1, 'x', NULL, NULL, NULL, 'não é data', NULL, NULL, 0, "
                 "NULL, 'abcd', NULL, 1.5)");
        TCursorSource source;
        source.Table = "Tipos";
        cursor = OpenSqliteCursor(file.FileName(), source);
        reader = std::make_unique<TReader>(*cursor);
        ASSERT_EQ(reader->Next(), dbiOk);
    }

    TCursorTestFile file;
    std::unique_ptr<TEngineCursor> cursor;
    std::unique_ptr<TReader> reader;
};

}  // namespace

TEST_F(CursorFields, DeclaredTypesGiveTheirKinds)
{
    const std::vector<std::tuple<TFieldType, int>> expected = {
        {TFieldType::ftAutoInc, 0}, {TFieldType::ftSmallint, 0}, {TFieldType::ftWord, 0},  {TFieldType::ftBCD, 2},
        {TFieldType::ftBCD, 2},     {TFieldType::ftBytes, 4},    {TFieldType::ftVarBytes, 8}, {TFieldType::ftDate, 0},
        {TFieldType::ftTime, 0},    {TFieldType::ftDateTime, 0}, {TFieldType::ftBoolean, 0}, {TFieldType::ftString, 5},
        {TFieldType::ftString, 4},  {TFieldType::ftBlob, 0},     {TFieldType::ftLargeint, 0}};
    ASSERT_EQ(cursor->FieldDescs().size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(cursor->FieldDescs()[i].Kind, std::get<0>(expected[i])) << i;
        EXPECT_EQ(cursor->FieldDescs()[i].Size, std::get<1>(expected[i])) << i;
    }
    EXPECT_EQ(cursor->FieldDescs()[3].Precision, 18);
    // Kinds told apart only by the cursor.
    EXPECT_EQ(CursorFieldKind("INTEGER", false).Kind, TFieldType::ftInteger);
    EXPECT_EQ(CursorFieldKind("COUNTER", false).Kind, TFieldType::ftAutoInc);
    EXPECT_EQ(CursorFieldKind("MONEY", false).Kind, TFieldType::ftCurrency);
    EXPECT_EQ(CursorFieldKind("BINARY", false).Kind, TFieldType::ftBlob);
    EXPECT_EQ(CursorFieldKind("TIMESTAMP", false).Kind, TFieldType::ftDateTime);
    EXPECT_EQ(CursorFieldKind("", false).Kind, TFieldType::ftString);
}

TEST_F(CursorFields, EachKindIsReadInItsBufferForm)
{
    bool blank = true;
    EXPECT_EQ(Raw<std::int32_t>(*cursor, *reader, 1, blank), 1);
    EXPECT_EQ(Raw<std::int16_t>(*cursor, *reader, 2, blank), -12);
    EXPECT_EQ(Raw<std::uint16_t>(*cursor, *reader, 3, blank), 65535);
    const TBcd price = Raw<TBcd>(*cursor, *reader, 4, blank);
    EXPECT_EQ(BcdToPlainText(price), "1234.56");
    Currency money;
    ASSERT_TRUE(BCDToCurr(price, money));
    EXPECT_EQ(money.Scaled, 12345600);
    // Beyond the currency's range: the BCD is kept, only the currency refuses it.
    const TBcd huge = Raw<TBcd>(*cursor, *reader, 5, blank);
    EXPECT_FALSE(blank);
    EXPECT_FALSE(BCDToCurr(huge, money));
    EXPECT_NEAR(BcdToDouble(huge), 1.2345678901234568e20, 1e6);
    EXPECT_EQ(Raw<std::uint32_t>(*cursor, *reader, 6, blank), 0x04030201u);
    const auto resto = Raw<std::array<std::uint8_t, 4>>(*cursor, *reader, 7, blank);
    EXPECT_EQ(resto[0] | resto[1] << 8, 2);
    EXPECT_EQ(resto[2], 0x0A);
    EXPECT_EQ(resto[3], 0x0B);
    const std::int32_t day = Raw<std::int32_t>(*cursor, *reader, 8, blank);
    EXPECT_EQ(day, DateTimeToTimeStamp(EncodeDate(2020, 3, 1)).Date);
    EXPECT_EQ(day, 737485);
    EXPECT_EQ(Raw<std::int32_t>(*cursor, *reader, 9, blank), (12 * 3600 + 30 * 60 + 15) * 1000);
    EXPECT_DOUBLE_EQ(Raw<double>(*cursor, *reader, 10, blank), 737485.0 * 86400000.0 + 6 * 3600000.0);
    EXPECT_EQ(Raw<std::int16_t>(*cursor, *reader, 11, blank), -1);
    EXPECT_EQ(reader->TextField(12), "Ação!!");
    EXPECT_EQ(reader->TextField(13), "ããã");
    EXPECT_EQ(Raw<std::int64_t>(*cursor, *reader, 15, blank), 9000000000LL);
}

TEST_F(CursorFields, ValuesAKindCannotHoldAreBlank)
{
    ASSERT_EQ(reader->Next(), dbiOk);
    for (const int fieldNo : {2, 3, 4, 5, 6, 7, 8, 9, 10, 12, 14}) {
        bool blank = false;
        ASSERT_EQ(cursor->GetField(fieldNo, reader->Record(), nullptr, blank), dbiOk);
        EXPECT_TRUE(blank) << fieldNo;
    }
    bool blank = true;
    EXPECT_EQ(Raw<std::int16_t>(*cursor, *reader, 11, blank), 0);
    EXPECT_FALSE(blank);
    EXPECT_EQ(reader->TextField(13), "abcd");
    // A real in an integer column is rounded, as the snapshot datasets read it.
    EXPECT_EQ(Raw<std::int64_t>(*cursor, *reader, 15, blank), 2);
    EXPECT_NE(cursor->GetField(99, reader->Record(), nullptr, blank), dbiOk);
}

TEST_F(CursorFields, BlobsAreReadThroughTheCursorInPieces)
{
    std::uint32_t size = 0;
    EXPECT_EQ(cursor->GetBlobSize(reader->Record(), 14, size), dbiErrBlobNotOpen);
    ASSERT_EQ(cursor->OpenBlob(reader->Record(), 14), dbiOk);
    ASSERT_EQ(cursor->GetBlobSize(reader->Record(), 14, size), dbiOk);
    EXPECT_EQ(size, 100u);
    std::array<char, 20> bytes{};
    std::uint32_t read = 0;
    EXPECT_EQ(cursor->GetBlob(reader->Record(), 14, 0, 20, bytes.data(), read), dbiOk);
    EXPECT_EQ(read, 20u);
    EXPECT_EQ(cursor->GetBlob(reader->Record(), 14, 90, 20, bytes.data(), read), dbiErrEndOfBlob);
    EXPECT_EQ(read, 10u);
    EXPECT_EQ(cursor->GetBlob(reader->Record(), 14, 101, 1, bytes.data(), read), dbiErrInvalidBlobOffset);
    ASSERT_EQ(cursor->FreeBlob(reader->Record(), 14), dbiOk);
    EXPECT_EQ(cursor->GetBlob(reader->Record(), 14, 0, 1, bytes.data(), read), dbiErrBlobNotOpen);
    EXPECT_NE(cursor->OpenBlob(reader->Record(), 13), dbiOk);
    // A blob of a row another connection deleted.
    file.Run("DELETE FROM Tipos WHERE Id = 1");
    EXPECT_EQ(cursor->OpenBlob(reader->Record(), 14), dbiErrRecDeleted);
}

TEST_F(CursorFields, PutFieldWritesAKeyIntoARecordBuffer)
{
    TCursorProps props;
    ASSERT_EQ(cursor->GetCursorProps(props), dbiOk);
    std::vector<std::uint8_t> key(static_cast<std::size_t>(props.RecordBufferSize), 0xEE);
    const std::int16_t small = 7;
    ASSERT_EQ(cursor->PutField(2, key.data(), &small), dbiOk);
    bool blank = true;
    std::int16_t back = 0;
    ASSERT_EQ(cursor->GetField(2, key.data(), &back, blank), dbiOk);
    EXPECT_FALSE(blank);
    EXPECT_EQ(back, 7);
    ASSERT_EQ(cursor->PutField(2, key.data(), nullptr), dbiOk);
    ASSERT_EQ(cursor->GetField(2, key.data(), &back, blank), dbiOk);
    EXPECT_TRUE(blank);
    // A text is cut to what the field holds, never past its buffer.
    const std::string longText(100, 'x');
    ASSERT_EQ(cursor->PutField(12, key.data(), longText.c_str()), dbiOk);
    std::string text(21, '\0');
    ASSERT_EQ(cursor->GetField(12, key.data(), text.data(), blank), dbiOk);
    EXPECT_EQ(std::string(text.c_str()), std::string(20, 'x'));
}

TEST(CursorFieldsBcd, TextBcdAndCurrencyConvertExactly)
{
    struct Case {
        const char* text;
        bool parses;
        const char* plain;
        bool fits;
        std::int64_t scaled;
    };
    const Case cases[] = {
        {"-12.50", true, "-12.5", true, -125000},
        {"0.00005", true, "0.00005", true, 1},
        {"-0.00005", true, "-0.00005", true, -1},
        {"0.00004", true, "0.00004", true, 0},
        {"922337203685477.5807", true, "922337203685477.5807", true, INT64_MAX},
        {"922337203685477.5808", true, "922337203685477.5808", false, 0},
        {"-922337203685477.58079", true, "-922337203685477.58079", false, 0},
        {"1e3", true, "1000", true, 10000000},
        {"2.5E-3", true, "0.0025", true, 25},
        {"007", true, "7", true, 70000},
        {"0", true, "0", true, 0},
        {"", false, "", false, 0},
        {"abc", false, "", false, 0},
        {"1.2.3", false, "", false, 0},
        {"1e", false, "", false, 0},
        {"1e99999", false, "", false, 0},
        {"12345678901234567890123456789012345678901234567890123456789012345", false, "", false, 0},
    };
    for (const Case& c : cases) {
        TBcd bcd;
        ASSERT_EQ(TryStrToBcd(c.text, bcd), c.parses) << c.text;
        if (!c.parses)
            continue;
        EXPECT_EQ(BcdToPlainText(bcd), c.plain) << c.text;
        Currency money;
        ASSERT_EQ(BCDToCurr(bcd, money), c.fits) << c.text;
        if (c.fits) {
            EXPECT_EQ(money.Scaled, c.scaled) << c.text;
        }
    }
    TBcd broken;
    broken.Precision = 2;
    broken.Fraction[0] = 0xAF;  // not a digit
    Currency money;
    EXPECT_FALSE(BCDToCurr(broken, money));
}

TEST(CursorFieldsBcd, CurrencyBecomesABcdOfTheDecimalsAskedWithoutCuttingIt)
{
    TBcd bcd;
    ASSERT_TRUE(CurrToBCD(Currency{123456}, bcd, 32, 4));
    EXPECT_EQ(BcdToPlainText(bcd), "12.3456");
    EXPECT_FALSE(CurrToBCD(Currency{123456}, bcd, 32, 2));  // would lose .0056
    ASSERT_TRUE(CurrToBCD(Currency{123400}, bcd, 32, 2));
    EXPECT_EQ(BcdToPlainText(bcd), "12.34");
    EXPECT_FALSE(CurrToBCD(Currency{123400}, bcd, 3, 2));  // 12.34 needs two whole digits
    ASSERT_TRUE(CurrToBCD(Currency{INT64_MIN}, bcd, 32, 4));
    EXPECT_EQ(BcdToPlainText(bcd), "-922337203685477.5808");
    EXPECT_FALSE(CurrToBCD(Currency{1}, bcd, 0, 0));
}

TEST(CursorFieldsTimeStamp, DatesAndTimesRoundTrip)
{
    EXPECT_EQ(DateTimeToTimeStamp(EncodeDate(1, 1, 1)).Date, 1);
    EXPECT_EQ(DateTimeToTimeStamp(TDateTime(0.0)).Date, DateDelta);
    const TTimeStamp before = DateTimeToTimeStamp(TDateTime(-1.25));
    EXPECT_EQ(before.Date, DateDelta - 1);
    EXPECT_EQ(before.Time, 6 * 3600000);
    for (const double value : {-1.25, 0.0, 0.5, 43890.999999, 2.0}) {
        TDateTime back;
        ASSERT_TRUE(TryTimeStampToDateTime(DateTimeToTimeStamp(TDateTime(value)), back));
        EXPECT_NEAR(back.Value, value, 1e-8) << value;
    }
    TDateTime ignored;
    EXPECT_FALSE(TryTimeStampToDateTime(TTimeStamp{0, 0}, ignored));
    EXPECT_FALSE(TryTimeStampToDateTime(TTimeStamp{1, 86400000}, ignored));
}
