#pragma once
// Multi-line text: one paragraph per line of Lines, wrapped to the control's width.
// With AutoStretch the memo grows with its text and its band grows with it; each
// printed line is a drawing of its own, so a page break never cuts a line.
#include "platform/report/QRLabels.h"
#include "platform/rtl/text/StringList.h"

namespace plat {

class TQRMemo : public TQRPrintable {
public:
    explicit TQRMemo(TComponent* owner) : TQRPrintable(owner) {}

    TStringList& Lines() { return lines_; }
    bool AutoStretch() const { return autoStretch_; }
    void SetAutoStretch(bool v) { autoStretch_ = v; }
    bool WordWrap() const { return wordWrap_; }
    void SetWordWrap(bool v) { wordWrap_ = v; }

    double PrintHeight(double bandWidth) const override;
    bool Stretches() const override { return autoStretch_; }
    void Print(const TQRPrintContext& context, double bandWidth, std::vector<TQRPageItem>& items) override;

private:
    // The laid-out lines, each with its top relative to the memo, and their height.
    std::vector<TQRPageItem> Layout(double& height) const;

    TStringList lines_;
    bool autoStretch_ = false;
    bool wordWrap_ = true;
};

}  // namespace plat
