#pragma once
// The grid's current cell as the application and the editing code see it: its
// data position, the value it holds while it is edited (the pending value), and
// the picture settings of the edited picture.
#include <functional>
#include <memory>

#include "grid/control/common/GridTypes.h"
#include "platform/rtl/variant/Variant.h"
#include "platform/ui/graphics/Bitmap.h"
#include "platform/ui/graphics/Graphics.h"

namespace grid {

class TtsBaseGrid;
class TtsCustomGridControl;

class TtsCurrentCell {
public:
    explicit TtsCurrentCell(TtsBaseGrid* grid);
    virtual ~TtsCurrentCell();
    TtsCurrentCell(const TtsCurrentCell&) = delete;
    TtsCurrentCell& operator=(const TtsCurrentCell&) = delete;

    TtsBaseGrid* Grid() const { return grid_; }

    // The data position of the current cell; -1 when the grid has none.
    int GetDataCol() const;
    int GetDataRow() const;
    // What the current cell shows; ctNone without one.
    virtual TtsControlType GetControlType() const;

    // The pending value as stored (Unassigned when none).
    const plat::Variant& GetEditValue() const { return value_; }
    // Holds value for the current cell; with owns the picture in it is freed
    // with the value. Nothing without a current cell.
    void SetEditValue(const plat::Variant& value, bool owns);
    void ClearEditValue();
    bool IsEditValueAt(int dataCol, int dataRow) const;
    bool IsEmpty() const { return dataCol_ == -1; }
    // The cell of the pending value, -1 when none.
    int EditDataCol() const { return dataCol_; }
    int EditDataRow() const { return dataRow_; }
    // The cell of a pending value moved: columns or rows before it went.
    void SetEditPos(int dataCol, int dataRow);

    // The cell's value goes into the editor, unless a pending value of this
    // cell is there already.
    virtual void LoadValue();
    // The current cell's value as the editor holds it; Unassigned without one.
    virtual plat::Variant GetValue();
    // The value as if typed (asUserEdit) or loaded; false when the cell or its
    // row refused the edit. A value the cell cannot show is the grid's error.
    virtual bool SetValue(const plat::Variant& value, bool asUserEdit, bool repaint);
    // Makes the insert row's cell in dataCol current (gmEditInsert only).
    virtual void InsertRow(int dataCol);
    // Moves to the current cell again and repaints.
    virtual void Refresh();
    // The measured text of the current cell: its height in pixels plus one,
    // and its number of lines (the names are the interface's own).
    virtual int GetTextWidth();
    virtual int GetTextHeight();

    // The editor's selection in characters from 0; 0 without a current cell.
    int SelStart();
    int SelLength();
    void SetSelStart(int chars);
    void SetSelLength(int chars);
    virtual void SelectAll();
    // True for a cell without text, else when the whole text is selected.
    bool AllSelected();
    // The editor's selection to and from the clipboard; false when not done.
    bool CopyToClipboard();
    bool CutToClipboard(bool byUser);
    bool PasteText(bool byUser);
    bool PasteFromClipboard();
    bool ClearSelection();

    // How the edited picture is drawn: the cell's own option when it sets one,
    // else the copy kept here of the grid's setting.
    bool StretchPicture() const;
    bool ShrinkPicture() const;
    bool CenterPicture() const;
    bool KeepAspectRatio() const;
    plat::TColor TransparentColor() const { return transparentColor_; }
    // The grid's settings as they change.
    void SetStretchPicture(bool on) { stretchPicture_ = on; }
    void SetShrinkPicture(bool on) { shrinkPicture_ = on; }
    void SetCenterPicture(bool on) { centerPicture_ = on; }
    void SetKeepAspectRatio(bool on) { keepAspectRatio_ = on; }
    void SetTransparentColor(plat::TColor color) { transparentColor_ = color; }

private:
    // The text cell's editor changes its text; false when it may not.
    bool ChangeTextBy(const std::function<void(TtsCustomGridControl&)>& change);
    bool PictureOption(int kind, bool own) const;
    void ResetPictureOptions();

    TtsBaseGrid* grid_;
    plat::Variant value_;
    // The picture of the pending value when the current cell owns it.
    std::unique_ptr<plat::TBitmap> ownedPicture_;
    int dataCol_ = -1;
    int dataRow_ = -1;
    bool stretchPicture_ = true;
    bool shrinkPicture_ = true;
    plat::TColor transparentColor_ = plat::clNone;
    bool centerPicture_ = true;
    bool keepAspectRatio_ = false;
};

}  // namespace grid
