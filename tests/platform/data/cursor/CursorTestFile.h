#pragma once
// A SQLite file of a test's own, written through SQLite's C API on a connection of
// the test (the "other connection" of the cursor), removed with its folder.
#include <sqlite3.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/data/cursor/EngineCursor.h"
#include "tests/ScopedTempFolder.h"

namespace cursortest {

class TCursorTestFile {
public:
    TCursorTestFile() : folder_("torvane-cursor")
    {
        if (sqlite3_open(FileName().c_str(), &db_) != SQLITE_OK)
            throw std::runtime_error("cannot make " + FileName());
    }
    ~TCursorTestFile() { sqlite3_close(db_); }
    TCursorTestFile(const TCursorTestFile&) = delete;
    TCursorTestFile& operator=(const TCursorTestFile&) = delete;

    std::string FileName() const { return folder_.File("cursor.db"); }
    const std::filesystem::path& Folder() const { return folder_.Path(); }

    void Run(const std::string& sql)
    {
        char* error = nullptr;
        if (sqlite3_exec(db_, sql.c_str(), nullptr, nullptr, &error) != SQLITE_OK) {
            const std::string message = error != nullptr ? error : "?";
            sqlite3_free(error);
            throw std::runtime_error(message + " in " + sql);
        }
    }

    // Table Serie (Id INTEGER PRIMARY KEY, Nome TEXT(20), Valor REAL) with rows 1..n:
    // Nome "N<id>" and Valor id * 1.5.
    void MakeSeries(int n, const std::string& table = "Serie")
    {
        Run("CREATE TABLE " + table + " (Id INTEGER PRIMARY KEY, Nome TEXT(20), Valor REAL)");
        Run("BEGIN");
        for (int i = 1; i <= n; ++i)
            Run("INSERT INTO " + table + " VALUES (" + std::to_string(i) + ", 'N" + std::to_string(i) + "', " +
                std::to_string(i * 1.5) + ")");
        Run("COMMIT");
    }

private:
    testsupport::TScopedTempFolder folder_;
    sqlite3* db_ = nullptr;
};

// A cursor's record buffers and what it read into them.
class TReader {
public:
    explicit TReader(plat::TEngineCursor& cursor) : cursor_(cursor)
    {
        plat::TCursorProps props;
        plat::DbiCheck(cursor_.GetCursorProps(props), cursor_);
        record_.assign(static_cast<std::size_t>(props.RecordBufferSize), 0);
        bookmarkSize_ = props.BookmarkSize;
    }
    plat::TDbiResult Next() { return cursor_.ReadNext(record_.data(), &props_); }
    plat::TDbiResult Prior() { return cursor_.ReadPrior(record_.data(), &props_); }
    plat::TDbiResult Current() { return cursor_.ReadCurrent(record_.data(), &props_); }
    std::int32_t Seq() const { return props_.SeqNum; }
    void* Record() { return record_.data(); }
    // The integer field fieldNo (an int32 in the buffer), -1 when blank.
    int IntField(int fieldNo)
    {
        std::int32_t value = 0;
        bool blank = true;
        plat::DbiCheck(cursor_.GetField(fieldNo, record_.data(), &value, blank), cursor_);
        return blank ? -1 : value;
    }
    std::string TextField(int fieldNo)
    {
        const auto& f = cursor_.FieldDescs().at(static_cast<std::size_t>(fieldNo - 1));
        std::string text(static_cast<std::size_t>(f.DataSize), '\0');
        bool blank = true;
        plat::DbiCheck(cursor_.GetField(fieldNo, record_.data(), text.data(), blank), cursor_);
        return blank ? std::string() : std::string(text.c_str());
    }
    std::string Bookmark()
    {
        std::string b(static_cast<std::size_t>(bookmarkSize_), '\0');
        plat::DbiCheck(cursor_.GetBookmark(b.data()), cursor_);
        return b;
    }
    // The ids (field 1) read forward from where the cursor stands to the end.
    std::vector<int> IdsForward()
    {
        std::vector<int> ids;
        while (Next() == plat::dbiOk)
            ids.push_back(IntField(1));
        return ids;
    }
    std::vector<int> IdsBackward()
    {
        std::vector<int> ids;
        while (Prior() == plat::dbiOk)
            ids.push_back(IntField(1));
        return ids;
    }

private:
    plat::TEngineCursor& cursor_;
    std::vector<std::uint8_t> record_;
    plat::TRecordProps props_;
    int bookmarkSize_ = 0;
};

inline std::vector<int> Range(int from, int to)
{
    std::vector<int> ids;
    for (int i = from; from <= to ? i <= to : i >= to; i += from <= to ? 1 : -1)
        ids.push_back(i);
    return ids;
}

}  // namespace cursortest
