#pragma once
// The controls a band prints: the common base with position, size, alignment, font
// and visibility. Positions are report pixels (96 per inch) inside the band.
#include <vector>

#include "platform/report/QRFontSlot.h"
#include "platform/report/QRPageItem.h"
#include "platform/rtl/objects/Component.h"
#include "platform/rtl/text/DateTime.h"
#include "platform/ui/core/Controls.h"

namespace plat {

class TQRBand;

// What a control needs to know about the page it is printed on.
struct TQRPrintContext {
    int PageNumber = 0;
    TDateTime PrintTime;
};

class TQRPrintable : public TComponent {
public:
    explicit TQRPrintable(TComponent* owner);
    ~TQRPrintable() override;

    TQRBand* Parent() const { return parent_; }
    void SetParent(TQRBand* band);

    int Left() const { return left_; }
    int Top() const { return top_; }
    int Width() const { return width_; }
    int Height() const { return height_; }
    void SetLeft(int v) { left_ = v; }
    void SetTop(int v) { top_ = v; }
    void SetWidth(int v) { width_ = v < 0 ? 0 : v; }
    void SetHeight(int v) { height_ = v < 0 ? 0 : v; }
    void SetBounds(int left, int top, int width, int height);

    bool Visible() const { return visible_; }
    void SetVisible(bool v) { visible_ = v; }
    bool Enabled() const { return enabled_; }
    void SetEnabled(bool v) { enabled_ = v; }
    TAlignment Alignment() const { return alignment_; }
    void SetAlignment(TAlignment a) { alignment_ = a; }
    // Aligns the control on the whole width of its band instead of its own box.
    bool AlignToBand() const { return alignToBand_; }
    void SetAlignToBand(bool v) { alignToBand_ = v; }

    TFont& Font();
    const TFont& PrintFont() const;
    bool ParentFont() const { return font_.ParentFont(); }
    void SetParentFont(bool v) { font_.SetParentFont(v); }

    // --- For the band ---
    // Height the control takes when printed; more than Height only for controls that
    // stretch their band.
    virtual double PrintHeight(double bandWidth) const;
    virtual bool Stretches() const { return false; }
    // Drawn before the texts of the band, so that frames never hide a text.
    virtual bool IsBackground() const { return false; }
    // Adds the control's drawing, in band coordinates.
    virtual void Print(const TQRPrintContext& context, double bandWidth, std::vector<TQRPageItem>& items) = 0;

protected:
    // Left edge of a box of width w placed as Alignment and AlignToBand say.
    double AlignedLeft(double w, double bandWidth) const;

private:
    friend class TQRBand;
    TQRBand* parent_ = nullptr;
    int left_ = 0;
    int top_ = 0;
    int width_ = 65;
    int height_ = 17;
    bool visible_ = true;
    bool enabled_ = true;
    TAlignment alignment_ = taLeftJustify;
    bool alignToBand_ = false;
    TQRFontSlot font_{true};
};

}  // namespace plat
