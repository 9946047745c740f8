#pragma once
// The data-aware edit: shows the display text of one field of the current record
// of a data source. Typing, deleting, cutting or pasting first puts the dataset in
// edit mode (through the data source's AutoEdit); a key the field cannot take, or
// any edit while the dataset cannot be edited, is refused. The text goes into the
// field when the edit is left and when the dataset asks for the edits (Post); Esc
// gives the field's value back. A text set by the program while the dataset is
// being edited counts as an edit; one set while it browses (a total worked out for
// show) is none and is never written.
#include <string>

#include "platform/data/controls/FieldDataLink.h"
#include "platform/ui/controls/MaskEdit.h"

namespace plat {

class TDBEdit : public TCustomMaskEdit {
public:
    explicit TDBEdit(TComponent* owner);
    ~TDBEdit() override;

    TDataSource* DataSource() const { return link_.DataSource(); }
    void SetDataSource(TDataSource* source) { link_.SetDataSource(source); }
    const std::string& DataField() const { return link_.FieldName(); }
    void SetDataField(const std::string& name) { link_.SetFieldName(name); }
    TField* Field() const { return link_.Field(); }
    bool ReadOnly() const { return link_.ReadOnly(); }
    void SetReadOnly(bool on) { link_.SetReadOnly(on); }

    void WndProc(TMessage& message) override;

protected:
    void KeyDown(std::uint16_t& key, TShiftState shift) override;
    void KeyPress(char& key) override;
    void DoExit() override;
    void Change() override;

private:
    // Puts the dataset in edit mode when it can; whether the edit may go on.
    bool BeginEdit();
    void DataChange();
    void UpdateData();

    TFieldDataLink link_;
    bool loading_ = false;
};

}  // namespace plat
