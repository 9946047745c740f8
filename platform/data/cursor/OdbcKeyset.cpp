// The keyset of an ODBC cursor. Filling it reads the table once in the cursor's
// order (the range bound as parameters), keeps the primary keys of the rows the
// filter lets through and measures the texts; reading a block asks for the rows of
// its keys, by one IN list when the key is one column.

#include "platform/data/cursor/OdbcKeyset.h"

#include <algorithm>

#include "platform/data/connection/ADOConnection.h"
#include "platform/data/connection/ConnectionString.h"
#include "platform/data/connection/DbBackend.h"
#include "platform/data/dataset/FilterExpression.h"
#include "platform/data/sql/Parameters.h"
#include "platform/data/cursor/CursorFieldKinds.h"
#include "platform/rtl/text/SysUtils.h"
#include "platform/rtl/text/Utf8.h"

namespace plat {

namespace {

std::string Bracket(const std::string& name)
{
    return "[" + StringReplaceAll(name, "]", "]]") + "]";
}

TRawValue RawOf(const Variant& v, std::string& text)
{
    TRawValue raw;
    switch (v.Type()) {
    case TVarType::varEmpty:
    case TVarType::varNull:
        break;
    case TVarType::varBoolean:
        raw.Type = TRawValue::Kind::Integer;
        raw.Integer = v.AsBoolean() ? 1 : 0;
        break;
    case TVarType::varDouble:
    case TVarType::varCurrency:
    case TVarType::varDate:
        raw.Type = TRawValue::Kind::Real;
        raw.Real = v.AsDouble();
        break;
    case TVarType::varString:
        text = v.AsString();
        raw.Type = TRawValue::Kind::Text;
        raw.Bytes = text;
        break;
    default:
        if (v.IsNumeric()) {
            raw.Type = TRawValue::Kind::Integer;
            raw.Integer = v.AsInt64();
        }
        break;
    }
    return raw;
}

// The cursor's kind of a column the connection typed.
TFieldType CursorKindOf(TFieldType type)
{
    switch (type) {
    case TFieldType::ftUnknown:
        return TFieldType::ftString;
    default:
        return type;
    }
}

}  // namespace

bool TOdbcKeyset::TKeyLess::operator()(const std::vector<Variant>& a, const std::vector<Variant>& b) const
{
    for (std::size_t i = 0; i < a.size() && i < b.size(); ++i) {
        const int c = CompareValues(a[i], b[i]);
        if (c != 0)
            return c < 0;
    }
    return a.size() < b.size();
}

// ---------------------------------------------------------------------------
// Opening
// ---------------------------------------------------------------------------

TOdbcKeyset::TOdbcKeyset(const std::string& dataSourceName, const std::string& user, const std::string& password,
                         const TCursorSource& source)
    : connection_(std::make_unique<TADOConnection>(nullptr)), parameters_(std::make_unique<TParameters>())
{
    connection_->SetConnectionString(TConnectionString::Pair("Provider", "MSDASQL") +
                                     TConnectionString::Pair("Data Source", dataSourceName) +
                                     TConnectionString::Pair("User ID", user) + TConnectionString::Pair("Password", password));
    connection_->Open();
    TDbBackend& backend = connection_->Backend();
    if (!backend.IsBaseTable(source.Table))
        throw EDBEngineError("\"" + source.Table + "\" não é uma tabela da fonte: uma consulta sem chave não dá cursor.");
    const std::vector<std::string> primaryKey = backend.PrimaryKey(source.Table);
    if (primaryKey.empty())
        throw EDBEngineError("A tabela \"" + source.Table +
                             "\" não tem chave primária: seus registros não têm marcadores para um cursor.");
    table_ = Bracket(source.Table);

    // The order and the range, as the SQLite keyset takes them.
    const TRowSet shape = connection_->Query("SELECT * FROM " + table_ + " WHERE 1 = 0");
    const auto columnOf = [&shape](const std::string& name) {
        for (std::size_t c = 0; c < shape.Columns.size(); ++c)
            if (SameText(shape.Columns[c].Name, name))
                return static_cast<int>(c);
        return -1;
    };
    std::vector<std::string> order = FieldNameList(source.IndexFieldNames);
    if (order.empty())
        order = primaryKey;
    std::string orderBy;
    for (const std::string& name : order) {
        const int c = columnOf(name);
        if (c < 0)
            throw EDBEngineError("Campo de índice \"" + name + "\" não encontrado na tabela \"" + source.Table + "\".");
        if (firstOrderField_ == 0)
            firstOrderField_ = c + 1;
        orderBy += (orderBy.empty() ? "" : ", ") + Bracket(shape.Columns[static_cast<std::size_t>(c)].Name);
    }
    for (const std::string& key : primaryKey) {
        const int c = columnOf(key);
        if (c < 0)
            throw EDBEngineError("A chave \"" + key + "\" não está entre os campos da tabela \"" + source.Table + "\".");
        primaryKeyFields_.push_back(c + 1);
        orderBy += ", " + Bracket(key);
    }
    std::string where;
    for (std::size_t i = 0; i < source.Range.size(); ++i) {
        const auto& [name, value] = source.Range[i];
        if (columnOf(name) < 0)
            throw EDBEngineError("Campo mestre \"" + name + "\" não encontrado na tabela \"" + source.Table + "\".");
        where += std::string(where.empty() ? " WHERE " : " AND ") + Bracket(name);
        if (value.IsNull()) {
            where += " IS NULL";
        } else {
            where += " = :Mestre" + std::to_string(i);
            parameters_->CreateParameter("Mestre" + std::to_string(i), TFieldType::ftUnknown).SetValue(value);
        }
    }
    select_ = "SELECT * FROM " + table_ + where + " ORDER BY " + orderBy;
    if (source.Filtered && !Trim(source.Filter).empty()) {
        filter_ = std::make_unique<TFilterExpression>(source.Filter, [&](const std::string& name, TFieldType& type) {
            const int c = columnOf(name);
            if (c >= 0)
                type = shape.Columns[static_cast<std::size_t>(c)].Type;
            return c;
        });
    }

    // Fields; texts as wide as the widest value the table holds now.
    std::vector<TCursorFieldDesc> fields;
    for (const TColumnInfo& column : shape.Columns) {
        TCursorFieldDesc f;
        f.Name = column.Name;
        f.Kind = CursorKindOf(column.Type);
        fields.push_back(f);
    }
    const TRowSet rows = connection_->Query(select_, *parameters_);
    for (std::size_t c = 0; c < fields.size(); ++c) {
        if (fields[c].Kind != TFieldType::ftString)
            continue;
        std::size_t widest = 1;
        for (const auto& row : rows.Rows)
            widest = std::max(widest, Utf8Length(row[c].IsEmptyOrNull() ? std::string() : row[c].AsString()));
        fields[c].Size = static_cast<int>(widest);
    }
    layout_ = TRecordLayout(std::move(fields));
    Fill(&rows);
}

TOdbcKeyset::~TOdbcKeyset() = default;

// ---------------------------------------------------------------------------
// Filling
// ---------------------------------------------------------------------------

std::vector<Variant> TOdbcKeyset::KeyOf(const std::vector<Variant>& row) const
{
    std::vector<Variant> key;
    for (const int fieldNo : primaryKeyFields_)
        key.push_back(row[static_cast<std::size_t>(fieldNo - 1)]);
    return key;
}

std::int64_t TOdbcKeyset::RowKeyOf(const std::vector<Variant>& key)
{
    const auto [at, added] = rowKeys_.emplace(key, static_cast<std::int64_t>(keys_.size()) + 1);
    if (added)
        keys_.push_back(key);
    return at->second;
}

void TOdbcKeyset::Fill(const TRowSet* read)
{
    const TRowSet rows = read != nullptr ? TRowSet{} : connection_->Query(select_, *parameters_);
    TGeneration next;
    for (const auto& row : (read != nullptr ? *read : rows).Rows) {
        if (filter_ != nullptr &&
            !filter_->Evaluate([&row](int field) -> const Variant& { return row[static_cast<std::size_t>(field)]; })) {
            next.HiddenPlaceOf.emplace(RowKeyOf(KeyOf(row)), static_cast<std::int32_t>(next.Rows.size()) + 1);
            continue;
        }
        const std::int64_t rowKey = RowKeyOf(KeyOf(row));
        // A key read twice (no constraint behind it) names its first row only.
        if (!next.SeqOf.emplace(rowKey, static_cast<std::int32_t>(next.Rows.size()) + 1).second)
            continue;
        next.Rows.push_back(rowKey);
        next.OrderValues.push_back(row[static_cast<std::size_t>(firstOrderField_ - 1)]);
    }
    previous_ = std::move(current_);
    current_ = std::move(next);
    ++generation_;
    Refilled(generation_ - 1);
}

bool TOdbcKeyset::RefreshIfChanged()
{
    Fill();
    return true;
}

// ---------------------------------------------------------------------------
// Reading
// ---------------------------------------------------------------------------

std::map<std::int64_t, std::vector<Variant>> TOdbcKeyset::ReadRows(const std::vector<std::int64_t>& rowKeys)
{
    std::map<std::int64_t, std::vector<Variant>> found;
    const auto take = [&](TRowSet rows) {
        for (auto& row : rows.Rows) {
            const auto known = rowKeys_.find(KeyOf(row));
            if (known != rowKeys_.end())
                found[known->second] = std::move(row);
        }
    };
    if (primaryKeyFields_.size() == 1) {
        const std::string key = Bracket(layout_.Field(primaryKeyFields_.front())->Name);
        TParameters parameters;
        std::string list;
        for (std::size_t i = 0; i < rowKeys.size(); ++i) {
            list += (i > 0 ? ", :K" : ":K") + std::to_string(i);
            parameters.CreateParameter("K" + std::to_string(i), TFieldType::ftUnknown)
                .SetValue(keys_[static_cast<std::size_t>(rowKeys[i] - 1)].front());
        }
        if (!rowKeys.empty())
            take(connection_->Query("SELECT * FROM " + table_ + " WHERE " + key + " IN (" + list + ")", parameters));
        return found;
    }
    for (const std::int64_t rowKey : rowKeys) {
        TParameters parameters;
        std::string condition;
        const std::vector<Variant>& key = keys_[static_cast<std::size_t>(rowKey - 1)];
        for (std::size_t i = 0; i < primaryKeyFields_.size(); ++i) {
            condition += (i > 0 ? " AND " : "") + Bracket(layout_.Field(primaryKeyFields_[i])->Name) + " = :K" +
                         std::to_string(i);
            parameters.CreateParameter("K" + std::to_string(i), TFieldType::ftUnknown).SetValue(key[i]);
        }
        take(connection_->Query("SELECT * FROM " + table_ + " WHERE " + condition, parameters));
    }
    return found;
}

void TOdbcKeyset::ReadBlock(std::int32_t seq, bool forward, int limit, const RecordSink& take)
{
    // Rows deleted since the fill are passed over: blocks are asked for until limit
    // records came or the keyset ended.
    std::vector<std::uint8_t> record;
    int sent = 0;
    const std::int32_t step = forward ? 1 : -1;
    while (sent < limit && seq >= 1 && seq <= Count()) {
        std::vector<std::int32_t> seqs;
        std::vector<std::int64_t> rowKeys;
        for (; static_cast<int>(seqs.size()) < limit - sent && seq >= 1 && seq <= Count(); seq += step) {
            seqs.push_back(seq);
            rowKeys.push_back(current_.Rows[static_cast<std::size_t>(seq - 1)]);
        }
        const auto rows = ReadRows(rowKeys);
        for (std::size_t i = 0; i < seqs.size(); ++i) {
            const auto row = rows.find(rowKeys[i]);
            if (row == rows.end())
                continue;
            record.assign(static_cast<std::size_t>(layout_.RecordSize()), 0);
            TRecordLayout::SetRowKey(record.data(), rowKeys[i]);
            for (const TCursorFieldDesc& f : layout_.Fields()) {
                std::string text;
                layout_.Store(f, RawOf(row->second[static_cast<std::size_t>(f.FieldNo - 1)], text), record.data());
            }
            take(seqs[i], record);
            ++sent;
        }
    }
}

std::optional<std::int32_t> TOdbcKeyset::SeqOfRow(std::int64_t rowKey)
{
    const auto found = current_.SeqOf.find(rowKey);
    if (found == current_.SeqOf.end())
        return std::nullopt;
    return found->second;
}

std::optional<std::int32_t> TOdbcKeyset::SurvivorAfter(int generation, std::int32_t oldSeq)
{
    if (generation != generation_ - 1)
        return std::nullopt;
    for (std::size_t s = static_cast<std::size_t>(std::max(oldSeq, 0)); s < previous_.Rows.size(); ++s)
        if (const auto seq = SeqOfRow(previous_.Rows[s]))
            return seq;
    return Count() + 1;
}

std::optional<std::int32_t> TOdbcKeyset::PlaceOfHiddenRow(std::int64_t rowKey)
{
    // Read in the cursor's order, a row the filter leaves out was placed as it went by;
    // one outside the master range was never read.
    const auto found = current_.HiddenPlaceOf.find(rowKey);
    if (found == current_.HiddenPlaceOf.end())
        return std::nullopt;
    return found->second;
}

std::int64_t TOdbcKeyset::RowAt(std::int32_t seq)
{
    return seq >= 1 && seq <= Count() ? current_.Rows[static_cast<std::size_t>(seq - 1)] : 0;
}

std::pair<std::int32_t, bool> TOdbcKeyset::ProbeKey(std::int32_t seq, const Variant& key, const char* op)
{
    if (seq < 1 || seq > Count())
        return {Count() + 1, false};
    const Variant& value = current_.OrderValues[static_cast<std::size_t>(seq - 1)];
    if (value.IsEmptyOrNull())
        return {seq, false};
    const int c = CompareValues(value, key);
    return {seq, std::string(op) == ">" ? c > 0 : c >= 0};
}

std::optional<std::int64_t> TOdbcKeyset::RowOfKey(const std::vector<Variant>& values)
{
    const auto found = rowKeys_.find(values);
    if (found == rowKeys_.end())
        return std::nullopt;
    return found->second;
}

std::optional<std::string> TOdbcKeyset::ReadBlob(std::int64_t rowKey, int fieldNo)
{
    if (rowKey < 1 || rowKey > static_cast<std::int64_t>(keys_.size()))
        return std::nullopt;
    const auto rows = ReadRows({rowKey});
    if (rows.empty())
        return std::nullopt;
    const Variant& value = rows.begin()->second[static_cast<std::size_t>(fieldNo - 1)];
    return value.IsEmptyOrNull() ? std::string() : value.AsString();
}

}  // namespace plat
