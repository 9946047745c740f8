#pragma once
// The keyset of an ODBC cursor (Keyset.h, OdbcCursor.h), on a connection of its own
// to the source. Statements are the platform's Access SQL, translated for the server
// behind the source. A row's key is a number the keyset gives each primary key the
// first time it reads it, so a row keeps it in every generation.
#include <map>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/data/cursor/CursorSource.h"
#include "platform/data/cursor/Keyset.h"

namespace plat {

class TADOConnection;
class TFilterExpression;
class TParameters;
struct TRowSet;

class TOdbcKeyset final : public TKeyset {
public:
    TOdbcKeyset(const std::string& dataSourceName, const std::string& user, const std::string& password,
                const TCursorSource& source);
    ~TOdbcKeyset() override;

    const TRecordLayout& Layout() const override { return layout_; }
    int Generation() const override { return generation_; }
    std::int32_t Count() const override { return static_cast<std::int32_t>(current_.Rows.size()); }
    const TCursorFieldDesc& FirstOrderField() const override { return *layout_.Field(firstOrderField_); }
    const std::vector<int>& PrimaryKeyFields() const override { return primaryKeyFields_; }
    // The source cannot tell whether the table changed: the keyset is filled again.
    bool RefreshIfChanged() override;
    void ReadBlock(std::int32_t seq, bool forward, int limit, const RecordSink& take) override;
    std::optional<std::int32_t> SeqOfRow(std::int64_t rowKey) override;
    std::optional<std::int32_t> SurvivorAfter(int generation, std::int32_t oldSeq) override;
    std::optional<std::int32_t> PlaceOfHiddenRow(std::int64_t rowKey) override;
    std::int64_t RowAt(std::int32_t seq) override;
    std::pair<std::int32_t, bool> ProbeKey(std::int32_t seq, const Variant& key, const char* op) override;
    std::optional<std::int64_t> RowOfKey(const std::vector<Variant>& values) override;
    std::optional<std::string> ReadBlob(std::int64_t rowKey, int fieldNo) override;

private:
    struct TKeyLess {
        bool operator()(const std::vector<Variant>& a, const std::vector<Variant>& b) const;
    };
    struct TGeneration {
        std::vector<std::int64_t> Rows;  // row keys in the cursor's order
        std::vector<Variant> OrderValues;  // of the first order field, for the key search
        std::unordered_map<std::int64_t, std::int32_t> SeqOf;
        // The rows the filter left out: the sequence number of the first row kept after each.
        std::unordered_map<std::int64_t, std::int32_t> HiddenPlaceOf;
    };
    // rows: the table as the keyset's select just read it, else it is read now.
    void Fill(const TRowSet* rows = nullptr);
    // The rows of these row keys, by row key.
    std::map<std::int64_t, std::vector<Variant>> ReadRows(const std::vector<std::int64_t>& rowKeys);
    std::vector<Variant> KeyOf(const std::vector<Variant>& row) const;
    std::int64_t RowKeyOf(const std::vector<Variant>& key);

    std::unique_ptr<TADOConnection> connection_;
    std::string table_;  // [quoted] for Access SQL
    std::string select_;  // the keyset's select, Access SQL
    std::unique_ptr<TParameters> parameters_;
    std::unique_ptr<TFilterExpression> filter_;
    TRecordLayout layout_;
    std::vector<int> primaryKeyFields_;
    int firstOrderField_ = 0;
    int generation_ = 0;
    TGeneration current_;
    TGeneration previous_;
    std::map<std::vector<Variant>, std::int64_t, TKeyLess> rowKeys_;
    std::vector<std::vector<Variant>> keys_;  // row key - 1 -> primary key values
};

}  // namespace plat
