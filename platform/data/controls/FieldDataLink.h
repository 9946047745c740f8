#pragma once
// The data link of a control that shows one field of the current record. It finds
// the field by name when the dataset opens or its fields change, tells the control
// when the field's value (or the whole record) changed, and asks it for its text
// when the dataset wants the edits in the fields (before Post, or when the control
// is left) and only when the control said it was modified.
#include <functional>
#include <string>

#include "platform/data/controls/DataSource.h"

namespace plat {

class TFieldDataLink : public TDataLink {
public:
    const std::string& FieldName() const { return fieldName_; }
    void SetFieldName(const std::string& name);
    // The bound field, or none while the dataset is closed or has no such field.
    TField* Field() const { return field_; }
    // Whether edits may reach the field.
    bool CanModify() const;
    // The control's text differs from the field now.
    void Modified() { modified_ = true; }
    bool IsModified() const { return modified_; }
    // Shows the field's value again, dropping the control's edit.
    void Reset();

    std::function<void()> OnDataChange;
    std::function<void()> OnUpdateData;
    std::function<void()> OnEditingChange;
    std::function<void()> OnActiveChange;

protected:
    void ActiveChanged() override;
    void LayoutChanged() override;
    void RecordChanged(TField* field) override;
    void EditingChanged() override;
    void UpdateData() override;

private:
    void UpdateField();

    std::string fieldName_;
    TField* field_ = nullptr;
    bool modified_ = false;
};

}  // namespace plat
