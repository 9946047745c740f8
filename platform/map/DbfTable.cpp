#include "platform/map/DbfTable.h"

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <memory>
#include <shapefil.h>

#include "platform/map/DbfTextDecoder.h"
#include "platform/map/ShapeFileHooks.h"
#include "platform/rtl/Exceptions.h"
#include "platform/rtl/text/SysUtils.h"

namespace plat {

namespace {

struct DbfCloser {
    void operator()(DBFInfo* h) const { DBFClose(h); }
};

DbfFieldKind KindOf(DBFFieldType type, int decimals) {
    switch (type) {
    case FTInteger:
        return DbfFieldKind::Integer;
    case FTDouble:
        return decimals == 0 ? DbfFieldKind::Integer : DbfFieldKind::Real;
    case FTLogical:
        return DbfFieldKind::Logical;
    case FTDate:
        return DbfFieldKind::Date;
    default:
        return DbfFieldKind::Text;
    }
}

Variant ReadValue(DBFHandle dbf, int record, int field, const DbfField& def, const DbfTextDecoder& decoder) {
    if (DBFIsAttributeNULL(dbf, record, field)) return Variant::Null();
    switch (def.Kind) {
    case DbfFieldKind::Integer: {
        const double d = DBFReadDoubleAttribute(dbf, record, field);
        return Variant(static_cast<std::int64_t>(std::llround(d)));
    }
    case DbfFieldKind::Real:
        return Variant(DBFReadDoubleAttribute(dbf, record, field));
    case DbfFieldKind::Logical: {
        const char* t = DBFReadLogicalAttribute(dbf, record, field);
        return Variant(t != nullptr && (t[0] == 'T' || t[0] == 't' || t[0] == 'Y' || t[0] == 'y'));
    }
    default: {
        const char* t = DBFReadStringAttribute(dbf, record, field);
        return Variant(decoder.Decode(TrimRight(t != nullptr ? t : "")));
    }
    }
}

// The header's record count, refused when the file is too short to hold that many
// records: a damaged or hostile header must not size the table.
int CheckedRecordCount(DBFInfo* dbf, const std::string& dbfPath) {
    const int recordCount = DBFGetRecordCount(dbf);
    dbf->sHooks.FSeek(dbf->fp, 0, SEEK_END);
    const auto fileSize = static_cast<std::uint64_t>(dbf->sHooks.FTell(dbf->fp));
    const std::uint64_t needed = static_cast<std::uint64_t>(dbf->nHeaderLength) +
                                 static_cast<std::uint64_t>(recordCount) *
                                     static_cast<std::uint64_t>(dbf->nRecordLength);
    if (recordCount < 0 || needed > fileSize)
        throw EInOutError("A tabela de atributos " + dbfPath + " declara " + std::to_string(recordCount) +
                          " registros, mais do que seus " + std::to_string(fileSize) + " bytes guardam.");
    return recordCount;
}

}  // namespace

DbfTable DbfTable::Load(const std::string& dbfPath) {
    SAHooks hooks = NoCaseShapeHooks();
    std::unique_ptr<DBFInfo, DbfCloser> dbf(DBFOpenLL(dbfPath.c_str(), "rb", &hooks));
    if (!dbf) throw EInOutError("Não foi possível abrir a tabela de atributos " + dbfPath + ".");
    const char* codePage = DBFGetCodePage(dbf.get());
    const DbfTextDecoder decoder(codePage != nullptr ? codePage : "");

    DbfTable table;
    table.encoding_ = decoder.EncodingName();
    const int fieldCount = DBFGetFieldCount(dbf.get());
    for (int f = 0; f < fieldCount; ++f) {
        char name[XBASE_FLDNAME_LEN_READ + 1] = {};
        int width = 0;
        int decimals = 0;
        const DBFFieldType type = DBFGetFieldInfo(dbf.get(), f, name, &width, &decimals);
        table.fields_.push_back({decoder.Decode(name), KindOf(type, decimals), width, decimals});
    }
    const int recordCount = CheckedRecordCount(dbf.get(), dbfPath);
    table.rows_.reserve(static_cast<std::size_t>(recordCount));
    for (int r = 0; r < recordCount; ++r) {
        std::vector<Variant> row;
        row.reserve(table.fields_.size());
        for (int f = 0; f < fieldCount; ++f)
            row.push_back(ReadValue(dbf.get(), r, f, table.fields_[static_cast<std::size_t>(f)], decoder));
        table.rows_.push_back(std::move(row));
    }
    return table;
}

int DbfTable::FieldIndex(const std::string& name) const {
    for (std::size_t i = 0; i < fields_.size(); ++i)
        if (SameText(fields_[i].Name, name)) return static_cast<int>(i);
    return -1;
}

const Variant& DbfTable::Value(int record, int field) const {
    return rows_.at(static_cast<std::size_t>(record)).at(static_cast<std::size_t>(field));
}

std::string DbfTable::Text(int record, int field) const {
    const Variant& v = Value(record, field);
    if (v.IsNull()) return {};
    if (v.Type() == TVarType::varDouble) {
        const double d = v.AsDouble();
        if (std::floor(d) == d && std::fabs(d) < 1e15) return IntToStr(static_cast<long long>(d));
        return FloatToStr(d);
    }
    if (v.Type() == TVarType::varBoolean) return v.AsBoolean() ? "T" : "F";
    return v.AsString();
}

}  // namespace plat
