#pragma once
// The data-aware lookup combo box, bound to a list only: its drop-down lists the
// records of ListSource's dataset (the ListField fields, separated by ";", shown
// side by side), and its KeyValue is the KeyField value of the record chosen. Its
// Text is the first list field of that record, empty when the key names no record
// of the list. Setting KeyValue (the program or the user's choice) makes that
// record the list's current one when it is there; the user's choice fires OnClick.
// Both the box and its drop-down write each field as the field shows it (its
// DisplayFormat), as a control bound to that field would.
#include <memory>
#include <string>
#include <vector>

#include "platform/data/controls/DataSource.h"
#include "platform/rtl/variant/Variant.h"
#include "platform/ui/core/Controls.h"

namespace plat {

class TDBLookupComboBox : public TWinControl {
public:
    explicit TDBLookupComboBox(TComponent* owner);
    ~TDBLookupComboBox() override;

    TDataSource* ListSource() const;
    void SetListSource(TDataSource* source);
    const std::string& KeyField() const { return keyField_; }
    void SetKeyField(const std::string& name);
    const std::string& ListField() const { return listField_; }
    void SetListField(const std::string& names);
    int DropDownRows() const { return dropDownRows_; }
    void SetDropDownRows(int rows);

    const Variant& KeyValue() const { return keyValue_; }
    void SetKeyValue(const Variant& value);
    // The first list field of the record of KeyValue, as the field shows it; "" when there is none.
    std::string Text() const;

    // The records offered, as the drop-down shows them (list fields joined by blanks).
    std::vector<std::string> ListItems() const;
    // What the user does: chooses the record at position (from 0) of the list.
    void UserSelect(int position);

protected:
    QWidget* CreateWidget(QWidget* parentWidget) override;
    void InitWidget(QWidget* widget) override;

private:
    class TListLink;
    // Position of the record whose key is KeyValue, -1 when none.
    int KeyPosition() const;
    std::vector<std::string> ListFieldNames() const;
    void ListChanged();
    void SyncWidget();

    std::unique_ptr<TListLink> link_;
    std::string keyField_;
    std::string listField_;
    int dropDownRows_ = 7;
    Variant keyValue_;
    bool syncing_ = false;
};

}  // namespace plat
