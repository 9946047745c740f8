// The in-place editor of a grid base used on its own: when it shows, what it
// loads, and where its text goes.
#include "grid/support/customgrid/CustomGrid.h"
#include "grid/support/customgrid/InplaceEdit.h"
#include "platform/ui/input/Input.h"

namespace grid {

TInplaceEdit* TCustomGrid_ts::NewInplaceEditor() { return new TInplaceEdit(this); }

bool TCustomGrid_ts::EditorMayShow()
{
    if (!options_.Contains(goEditing) || options_.Contains(goRowSelect) || !editorMode_ || Designing() ||
        !HandleAllocated())
        return false;
    return options_.Contains(goAlwaysShowEditor) || GridFocused();
}

bool TCustomGrid_ts::GridFocused() const
{
    for (const plat::TControl* c = plat::GetFocus(); c != nullptr; c = c->Parent())
        if (c == this)
            return true;
    return false;
}

void TCustomGrid_ts::ShowEditor()
{
    editorMode_ = true;
    UpdateEditor();
}

void TCustomGrid_ts::HideEditor()
{
    editorMode_ = false;
    HideEdit();
}

void TCustomGrid_ts::SetEditorMode(bool on)
{
    if (!on) {
        HideEditor();
        return;
    }
    ShowEditor();
    if (editor_ != nullptr)
        editor_->Deselect();
}

void TCustomGrid_ts::HideEdit()
{
    if (editor_ == nullptr)
        return;
    EditorChanged();
    editorCol_ = -1;
    editorRow_ = -1;
    editor_->Conceal();
}

void TCustomGrid_ts::LoadEditor()
{
    // The cell is named only once loaded: loading is no edit of it.
    editorCol_ = -1;
    editorRow_ = -1;
    editor_->LoadEditorText();
    editModify_ = editor_->MaxLength() != -1;
    editor_->SelectAll();
    editorCol_ = current_.X;
    editorRow_ = current_.Y;
}

void TCustomGrid_ts::UpdateEditor()
{
    if (!EditorMayShow())
        return;
    if (editor_ == nullptr) {
        editor_ = NewInplaceEditor();
        if (editor_ == nullptr)
            return;
        editor_->SetParent(this);
        LoadEditor();
    } else if (current_.X != editorCol_ || current_.Y != editorRow_) {
        HideEdit();
        LoadEditor();
    }
    if (EditorMayShow())
        editor_->PlaceOver(CellRect(current_.X, current_.Y));
}

void TCustomGrid_ts::EditorChanged()
{
    if (editor_ != nullptr && editorCol_ >= 0 && editorRow_ >= 0)
        StoreEditText(editorCol_, editorRow_, editor_->Text());
}

}  // namespace grid
