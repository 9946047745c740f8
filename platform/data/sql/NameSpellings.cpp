#include "platform/data/sql/NameSpellings.h"

#include "platform/data/sql/SqlTranslator.h"
#include "platform/rtl/text/SysUtils.h"

namespace plat {

namespace {

const std::string* Spelled(const std::vector<std::string>& names, const std::string& name)
{
    for (const auto& n : names) {
        if (SameText(n, name))
            return &n;
    }
    return nullptr;
}

}  // namespace

void TNameSpellings::Remember(const TTranslation& translation)
{
    if (!translation.CreatedName.empty())
        created_[LowerCase(translation.CreatedName)] = translation.CreatedColumns;
}

void TNameSpellings::Restore(const TTranslation& translation, TRowSet& rows) const
{
    for (TColumnInfo& column : rows.Columns) {
        if (column.Hidden)
            continue;
        const std::string* spelled = Spelled(translation.ResultNames, column.Name);
        for (std::size_t t = 0; spelled == nullptr && t < translation.FromTables.size(); ++t) {
            if (const auto table = created_.find(LowerCase(translation.FromTables[t])); table != created_.end())
                spelled = Spelled(table->second, column.Name);
        }
        if (spelled == nullptr)
            spelled = Spelled(translation.WrittenNames, column.Name);
        if (spelled != nullptr)
            column.Name = *spelled;
    }
}

}  // namespace plat
