// Reading attribute tables whose header does not match the file: the table must
// refuse a record count its bytes cannot hold instead of sizing itself by it.
#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <cstdint>
#include <fstream>
#include <shapefil.h>
#include <string>

#include "platform/map/DbfTable.h"
#include "platform/rtl/Exceptions.h"

namespace {

// A table of two records with one integer field, written by shapelib.
std::string WriteTwoRecordTable(const QTemporaryDir& dir) {
    const std::string path = dir.filePath("postos.dbf").toStdString();
    DBFHandle dbf = DBFCreate(path.c_str());
    DBFAddField(dbf, "CODIGO", FTInteger, 8, 0);
    DBFWriteIntegerAttribute(dbf, 0, 0, 101);
    DBFWriteIntegerAttribute(dbf, 1, 0, 102);
    DBFClose(dbf);
    return path;
}

void PatchRecordCount(const std::string& path, std::uint32_t count) {
    std::fstream file(path, std::ios::in | std::ios::out | std::ios::binary);
    file.seekp(4);
    const char bytes[4] = {static_cast<char>(count & 0xFF), static_cast<char>((count >> 8) & 0xFF),
                           static_cast<char>((count >> 16) & 0xFF), static_cast<char>((count >> 24) & 0xFF)};
    file.write(bytes, 4);
}

}  // namespace

TEST(DbfTableTest, ReadsTheRecordsTheFileHolds) {
    QTemporaryDir dir;
    const plat::DbfTable table = plat::DbfTable::Load(WriteTwoRecordTable(dir));
    ASSERT_EQ(table.RecordCount(), 2);
    EXPECT_EQ(table.Text(1, 0), "102");
}

TEST(DbfTableTest, ARecordCountBeyondTheFileSizeIsAnErrorNamingTheFile) {
    QTemporaryDir dir;
    const std::string path = WriteTwoRecordTable(dir);
    for (const std::uint32_t count : {3u, 440'000'000u, 0x7FFFFFFFu}) {
        PatchRecordCount(path, count);
        try {
            (void)plat::DbfTable::Load(path);
            ADD_FAILURE() << "a header claiming " << count << " records was accepted";
        } catch (const plat::EInOutError& e) {
            EXPECT_NE(e.Message().find(path), std::string::npos) << e.Message();
        }
    }
}
