// Lookup fields and Lookup. A lookup field keeps no value in the records: it reads
// the current record's key fields (a looked-up field declared before it among them)
// and finds the matching record of its lookup dataset each time, so it always shows
// what the keys say, an edit under way included. Lookup walks the visible records through ValueAt without moving the
// dataset, so the record a grid or a form stands on is never disturbed.
#include <algorithm>

#include "platform/data/dataset/DataSet.h"
#include "platform/data/dataset/FilterExpression.h"
#include "platform/rtl/Exceptions.h"
#include "platform/rtl/text/SysUtils.h"

namespace plat {

namespace {

std::vector<std::string> FieldNames(const std::string& names)
{
    std::vector<std::string> result;
    for (const std::string& name : SplitString(names, ';')) {
        const std::string trimmed = Trim(name);
        if (!trimmed.empty())
            result.push_back(trimmed);
    }
    return result;
}

}  // namespace

// --- declaring ---------------------------------------------------------------------------

TField* TDataSet::AddLookupField(const TLookupDefinition& definition)
{
    if (Trim(definition.FieldName).empty())
        throw EDatabaseError(Name() + ": um campo de pesquisa precisa de um nome");
    if (FindField(definition.FieldName) != nullptr)
        throw EDatabaseError(Name() + ": o campo '" + definition.FieldName + "' já existe");
    if (definition.LookupDataSet != nullptr)
        definition.LookupDataSet->FreeNotification(this);
    lookupDefinitions_.push_back(definition);
    if (!Active())
        return nullptr;
    MakeLookupField(definition);
    DataEvent(TDataEvent::deLayoutChange);
    return fields_.back().get();
}

void TDataSet::MakeLookupField(const TLookupDefinition& definition)
{
    fields_.push_back(std::make_unique<TField>(this, definition.FieldName, definition.DataType,
                                               static_cast<int>(fields_.size())));
    fields_.back()->SetLookupDefinition(definition);
}

void TDataSet::Notification(TComponent* component, TOperation operation)
{
    TComponent::Notification(component, operation);
    if (operation != TOperation::opRemove)
        return;
    for (TLookupDefinition& definition : lookupDefinitions_) {
        if (definition.LookupDataSet == component)
            definition.LookupDataSet = nullptr;
    }
    for (const auto& field : fields_) {
        if (field->Lookup() && field->LookupDataSet() == component) {
            TLookupDefinition definition{field->FieldName(), field->DataType(), field->KeyFields(), nullptr,
                                         field->LookupKeyFields(), field->LookupResultField()};
            field->SetLookupDefinition(definition);
        }
    }
}

// --- reading -----------------------------------------------------------------------------

Variant TDataSet::Lookup(const std::string& keyFields, const Variant& keyValues, const std::string& resultFields) const
{
    CheckActive();
    // Only data fields are compared and answered: a lookup field has no value in the records.
    const auto indexes = [this](const std::string& names) {
        std::vector<int> result;
        for (const std::string& name : FieldNames(names))
            result.push_back(FieldIndexOrRaise(name));
        return result;
    };
    const std::vector<int> keys = indexes(keyFields);
    const std::vector<int> results = indexes(resultFields);
    if (keys.empty() || results.empty())
        throw EDatabaseError(Name() + ": Lookup precisa de campos de chave e de resultado");
    const std::vector<Variant> wanted = keyValues.IsArray() ? keyValues.Elements() : std::vector<Variant>{keyValues};
    if (wanted.size() != keys.size())
        throw EDatabaseError(Name() + ": número de valores diferente do número de campos em Lookup");
    // A Null key matches nothing, as a comparison with Null in SQL does.
    if (std::any_of(wanted.begin(), wanted.end(), [](const Variant& v) { return v.IsEmptyOrNull(); }))
        return Variant::Null();
    for (int position = 0; position < RecordCount(); ++position) {
        bool match = true;
        for (std::size_t k = 0; k < keys.size() && match; ++k) {
            const Variant& value = ValueAt(position, keys[k]);
            match = !value.IsEmptyOrNull() && CompareValues(value, wanted[k]) == 0;
        }
        if (!match)
            continue;
        if (results.size() == 1)
            return ValueAt(position, results.front());
        std::vector<Variant> values;
        for (const int field : results)
            values.push_back(ValueAt(position, field));
        return Variant(std::move(values));
    }
    return Variant::Null();
}

Variant TDataSet::LookupFieldValue(const TField& field) const
{
    TDataSet* source = field.LookupDataSet();
    if (source == nullptr || !source->Active())
        return Variant::Null();
    std::vector<Variant> keys;
    for (const std::string& name : FieldNames(field.KeyFields())) {
        const TField* key = FindField(name);
        // Lookup fields are worked out in the fields' order, so a key that is itself looked
        // up has its value only when it comes first; a later one has none yet. The order
        // also keeps a chain of lookups from ever coming back to the field that started it.
        if (key == nullptr || (key->Lookup() && key->Index() >= field.Index()))
            return Variant::Null();
        keys.push_back(key->Value());
    }
    if (keys.empty())
        return Variant::Null();
    return source->Lookup(field.LookupKeyFields(), keys.size() == 1 ? keys.front() : Variant(std::move(keys)),
                          field.LookupResultField());
}

}  // namespace plat
