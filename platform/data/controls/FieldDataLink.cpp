#include "platform/data/controls/FieldDataLink.h"

namespace plat {

void TFieldDataLink::SetFieldName(const std::string& name)
{
    if (name == fieldName_)
        return;
    fieldName_ = name;
    UpdateField();
}

bool TFieldDataLink::CanModify() const
{
    return !ReadOnly() && field_ != nullptr && !field_->ReadOnly() && DataSet() != nullptr && DataSet()->CanModify();
}

void TFieldDataLink::Reset() { RecordChanged(nullptr); }

void TFieldDataLink::ActiveChanged()
{
    UpdateField();
    if (OnActiveChange)
        OnActiveChange();
}

void TFieldDataLink::LayoutChanged() { UpdateField(); }

void TFieldDataLink::RecordChanged(TField* field)
{
    if (field != nullptr && field != field_)
        return;
    if (OnDataChange)
        OnDataChange();
    modified_ = false;
}

void TFieldDataLink::EditingChanged()
{
    if (OnEditingChange)
        OnEditingChange();
}

void TFieldDataLink::UpdateData()
{
    if (!modified_)
        return;
    // A read-only link never writes its field, whatever its control shows.
    if (field_ != nullptr && !ReadOnly() && OnUpdateData)
        OnUpdateData();
    modified_ = false;
}

void TFieldDataLink::UpdateField()
{
    const TDataSet* dataSet = DataSet();
    field_ = Active() && dataSet != nullptr && !fieldName_.empty() ? dataSet->FindField(fieldName_) : nullptr;
    RecordChanged(nullptr);
}

}  // namespace plat
