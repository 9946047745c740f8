// Calculated fields of a dataset: declared like lookup fields and made at every open
// after them; their values come from the OnCalcFields handler through the store of
// CalculatedFields.h. A calculated field has no column in the records, so what
// reads records by column (filters, Locate, sorting) does not take it.

#include "platform/data/dataset/CalculatedFields.h"
#include "platform/data/dataset/DataSet.h"
#include "platform/rtl/Exceptions.h"
#include "platform/rtl/text/SysUtils.h"

namespace plat {

// --- declaring ---------------------------------------------------------------------------

TField* TDataSet::AddCalculatedField(const TCalculatedDefinition& definition)
{
    if (Trim(definition.FieldName).empty())
        throw EDatabaseError(Name() + ": um campo calculado precisa de um nome");
    const auto declared = [&](const std::string& name) {
        return SameText(name, definition.FieldName);
    };
    bool taken = FindField(definition.FieldName) != nullptr;
    for (const TLookupDefinition& lookup : lookupDefinitions_)
        taken = taken || declared(lookup.FieldName);
    if (taken || calculated_->Declares(definition.FieldName))
        throw EDatabaseError(Name() + ": o campo '" + definition.FieldName + "' já existe");
    calculated_->Declare(definition);
    if (!Active())
        return nullptr;
    TField* field = calculated_->MakeLastField();
    DataEvent(TDataEvent::deLayoutChange);
    return field;
}

// --- reading and writing -----------------------------------------------------------------

TDataSetState TDataSet::State() const
{
    return calculated_->Calculating() ? TDataSetState::dsCalcFields : state_;
}

bool TDataSet::CalculatingFields() const
{
    return calculated_->Calculating();
}

const Variant& TDataSet::CalculatedValue(const TField& field) const
{
    return calculated_->Value(field);
}

void TDataSet::SetCalculatedValue(const TField& field, const Variant& value)
{
    calculated_->Write(field, value);
}

}  // namespace plat
