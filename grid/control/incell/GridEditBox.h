#pragma once
// The in-cell edit box: a self-drawn editor that keeps its own text, line list,
// caret and selection and draws with the grid's text engine, so the text being
// edited stands exactly where the grid paints it in the cell. It edits on one
// line scrolled sideways, or word-wrapped on several lines scrolled by lines.
// Positions are bytes of UTF-8 text; a character is a lead byte with its
// continuation bytes, and a line break is CR LF.
#include <cstdint>
#include <memory>
#include <string>

#include "grid/control/incell/GridControl.h"
#include "grid/support/sets/IntegerLists.h"
#include "grid/support/definitions/TSMask.h"

namespace grid {

class TtsGridEditBox;

// The box's mask link: a changed definition drops the mask the box found.
class TtsEditMaskLink : public TtsMaskLink {
public:
    explicit TtsEditMaskLink(TtsGridEditBox& box) : box_(box) {}
    void ItemChanged() override;
    void ListChanged() override;

private:
    TtsGridEditBox& box_;
};

class TtsGridEditBox : public TtsGridControl {
public:
    explicit TtsGridEditBox(plat::TComponent* owner);
    ~TtsGridEditBox() override;

    const std::string& Text() const { return text_; }
    const std::string& SavedText() const { return savedText_; }
    bool Modified() const { return modified_; }
    // The text held now is what an undo of a later change returns to: the grid
    // ended the cell's edit with the box still on the cell.
    void KeepTextForUndo() { modified_ = false; }
    // A program change of the whole text (when CanModify(false) allows); it
    // becomes the text that an undo returns to.
    void SetText(const std::string& s);
    // A change of the whole text on the user's behalf (when CanStartEdit(false) allows).
    void EditText(const std::string& s, bool byUser);

    // --- selection (bytes) ---
    int SelStart() const { return selStart_; }
    int SelLength() const { return selLength_; }
    std::string GetSelText() const;
    void SetSelStart(int p);
    void SetSelLength(int n);
    void SetSelText(const std::string& s);
    void SelectAll();
    // The same in characters.
    int GetSelStartChars();
    int GetSelLengthChars();
    void SetSelStartChars(int chars);
    void SetSelLengthChars(int chars);
    bool AllSelected() const;

    // --- caret ---
    int Caret() const { return caret_; }
    int CaretLine() const { return caretLine_; }
    int CaretColumn() const { return caretColumn_; }
    int CaretX() const { return caretX_; }
    int CaretY() const { return caretY_; }
    bool PreferNextLine() const { return preferNextLine_; }
    // Puts the caret at p (and the line it belongs to at a soft line break), then
    // scrolls it into view: the program setting the selection start.
    void PlaceCaret(int p, bool preferNextLine);
    // Puts the caret on the text position under the client point (x, y) and
    // collapses the selection there, as a press of the box does.
    void PlaceCaretAtPoint(int x, int y);

    // --- layout ---
    int HorzOffset() const { return horzOffset_; }
    int FirstLine() const { return firstLine_; }
    int LineCount() const { return lines_.Count(); }
    int LineStart(int line) const { return lines_.Get(line); }
    const TtsIntegerList& Lines() const { return lines_; }
    bool IsMultiLine() const { return lines_.Count() > 1; }
    // Edits on several lines: word wrap on and room for a line and a third.
    bool WrapMode();
    int LineHeight();

    // --- editing ---
    bool InsertText(const std::string& s);
    bool DeleteChar(bool byUser);
    bool Backspace(bool byUser);
    bool DeleteSelection(bool byUser);
    bool CutToClipboard(bool byUser);
    void CopyToClipboard();
    // False when the clipboard holds no text.
    bool PasteFromClipboard(bool byUser);
    bool Undo();
    bool PutBackSaved() override;

    // --- caret moves; each returns whether it used the key ---
    bool MoveRight(bool extend, bool byWord, bool repeat);
    bool MoveLeft(bool extend, bool byWord, bool repeat);
    bool LineDown(bool extend, bool repeat);
    bool LineUp(bool extend, bool repeat);
    bool PageDown(bool extend, bool repeat);
    bool PageUp(bool extend, bool repeat);
    bool LineHome(bool extend);
    bool LineEnd(bool extend);
    bool TextHome(bool extend);
    bool TextEnd(bool extend);

    // --- limits and mask ---
    int MaxLength() const { return maxLength_; }
    void SetMaxLength(int n) { maxLength_ = n < 0 ? 0 : n; }
    TtsMaskDefsComponent* MaskDefs() const { return maskLink_->MaskDefs(); }
    void SetMaskDefs(TtsMaskDefsComponent* component);
    const std::string& MaskName() const { return maskName_; }
    void SetMaskName(const std::string& name);
    TtsMaskDef* GetMask();
    void DropCachedMask() { cachedMask_ = nullptr; }

    // The text lines, scroll position and selection drawn into rect with origin
    // (x, y): the box's own painting and the current cell painted with its look.
    void DrawLines(plat::TCanvas& canvas, int height, const plat::TRect& rect, int x, int y);

    void SetAlignment(TtsHorzAlignment value) override;
    void SetVertAlignment(TtsVertAlignment value) override;
    void SetWordWrap(TtsWordWrap value) override;
    bool AcceptsKey(char ch) const override;
    void WndProc(plat::TMessage& message) override;

    // Whether the system caret is made and shown for this box.
    bool CaretCreated() const { return caretCreated_; }
    bool CaretShown() const { return caretVisible_; }
    bool MouseSelecting() const { return mouseSelecting_; }

protected:
    void PaintClient() override;
    plat::TCursor ControlCursor() const override;
    bool ClickOnRelease() const override;
    void KeyDown(std::uint16_t& key, plat::TShiftState shift) override;
    void KeyUp(std::uint16_t& key, plat::TShiftState shift) override;
    void KeyPressText(std::string& text) override;
    void MouseDown(plat::TMouseButton button, plat::TShiftState shift, int x, int y) override;
    void MouseMove(plat::TShiftState shift, int x, int y) override;
    void MouseUp(plat::TMouseButton button, plat::TShiftState shift, int x, int y) override;
    void DblClick() override;
    void Resize() override;
    void FontChanged() override;

private:
    struct Metrics {
        plat::TTextMetric tm;
        int extra = 0;
        int lineHeight = 0;
        int overhang = 0;
    };
    struct Hit {
        int position = 0;
        bool preferNextLine = true;
    };

    // Text model.
    int Length() const { return static_cast<int>(text_.size()); }
    int LineEndOf(int line) const;
    bool IsRightAligned() const;
    void ReplaceText(const std::string& s, bool edited, bool byUser);
    void SaveForUndo();
    void TextChanged(bool byUser);
    void SetSelection(int start, int length);
    void ReplaceSelection(const std::string& s);
    bool WithinMaxLength(const std::string& s) const;
    // The mask's check of input about to go in; may change it.
    bool MaskAllows(std::string& s);
    // Runs a caret move with the selection rules of Extend.
    template <class Step>
    void RunMove(bool extend, Step step);
    bool AtEndOfLine() const;

    // Layout (GridEditBoxLayout.cpp).
    Metrics GetMetrics();
    plat::TRect TextRect() const;
    void SplitLines();
    void Relayout();
    void SetCaret(int p, bool preferNextLine);
    // Where a load of the text and a select-all put the caret: the text end for
    // right-aligned text on one line, else the start.
    void SetCaretHome();
    void ComputeCaretPos();
    int FirstTop(const Metrics& m);
    int Width(int from, int to);
    int LineLeft(int from, int to);
    // The part of a line that is drawn: without its line break, and without
    // the blanks at its end when right-aligned.
    int DrawnLineEnd(int line) const;
    bool ScrollCaret(bool repaint, double fraction);
    Hit PositionAt(int x, int y);
    int HitInRun(int from, int to, int x, bool fromRight, int edge);
    bool StepCaretSideways(bool right);

    // System caret.
    void CreateSystemCaret();
    void ShowSystemCaret();
    void DestroySystemCaret();
    void MoveSystemCaret();

    std::string text_;
    std::string savedText_;
    bool modified_ = false;
    int selStartChars_ = -1;
    int selLengthChars_ = -1;
    int selStart_ = 0;
    int selLength_ = 0;
    int caret_ = 0;
    int horzOffset_ = 0;
    int firstLine_ = 0;
    TtsIntegerList lines_;
    int caretX_ = 0;
    int caretY_ = 0;
    int caretLine_ = 0;
    int caretColumn_ = 0;
    bool preferNextLine_ = true;
    // The caret stands where a load of the text or a select-all put it, at the
    // start or the end by the layout: a new layout puts it where they would now.
    bool caretAtHome_ = true;
    bool caretCreated_ = false;
    bool caretVisible_ = false;
    bool caretAllowed_ = true;
    bool caretShowPending_ = false;
    bool mouseSelecting_ = false;
    int selAnchor_ = 0;
    int downX_ = 0;
    int downY_ = 0;
    bool firstMovePending_ = false;
    bool keyRepeat_ = false;
    int rightMargin_ = 0;
    int maxLength_ = 0;
    TtsMaskDef* cachedMask_ = nullptr;
    std::unique_ptr<TtsEditMaskLink> maskLink_;
    std::string maskName_;
};

}  // namespace grid
