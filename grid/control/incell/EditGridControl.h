#pragma once
// The adapter of text cells: it wraps the in-cell edit box. The box keeps byte
// positions in UTF-8 text; the grid and its owner count characters, so the
// adapter's selection start and length are characters.
#include "grid/control/incell/GridControlAdapter.h"
#include "grid/control/incell/GridEditBox.h"

namespace grid {

class TtsEditGridControl : public TtsCustomGridControl {
public:
    // The box is owned by grid as a component: hidden, flat, one pixel square.
    explicit TtsEditGridControl(plat::TWinControl* grid);

    TtsGridEditBox& Box() const { return box_; }

    void SetSelStart(int chars) override;
    void SetSelLength(int chars) override { box_.SetSelLengthChars(chars); }
    void SetSelText(const std::string& text) override { box_.SetSelText(text); }
    void SetValue(const plat::Variant& value) override;
    void EditValue(const plat::Variant& value, bool byUser) override;
    void KeepValueForUndo() override { box_.KeepTextForUndo(); }
    void SetMaxLength(int chars) override { box_.SetMaxLength(chars); }
    void SetMaskDefs(TtsMaskDefsComponent* component) override { box_.SetMaskDefs(component); }
    void SetMaskName(const std::string& name) override { box_.SetMaskName(name); }

    plat::Variant GetValue() const override { return plat::Variant(box_.Text()); }
    int GetSelStart() const override { return box_.GetSelStartChars(); }
    int GetSelLength() const override { return box_.GetSelLengthChars(); }
    std::string GetSelText() const override { return box_.GetSelText(); }
    int GetMaxLength() const override { return box_.MaxLength(); }
    TtsMaskDefsComponent* GetMaskDefs() const override { return box_.MaskDefs(); }
    std::string GetMaskName() const override { return box_.MaskName(); }

    void PaintInCell(plat::TCanvas& canvas, int height, const plat::TRect& rect, int x, int y,
                     bool focused) override;
    void RefreshSelection() override;
    bool HasText() const override { return true; }
    bool IsMultiLine() const override { return box_.IsMultiLine(); }
    void CutToClipboard(bool byUser) override { box_.CutToClipboard(byUser); }
    void CopyToClipboard() override { box_.CopyToClipboard(); }
    bool PasteFromClipboard(bool byUser) override { return box_.PasteFromClipboard(byUser); }
    void SelectAll() override { box_.SelectAll(); }
    void PlaceCaretAt(int x, int y) override { box_.PlaceCaretAtPoint(x, y); }

private:
    TtsGridEditBox& box_;
};

}  // namespace grid
