#pragma once
// The report component a grid hands its printing and previewing to. The base
// prints nothing: a descendant lays the grid out, with the grid's print
// settings and print events as its input. Its menu captions name the grid
// menu's items while it is attached to a grid.
#include <memory>
#include <string>

#include "platform/rtl/objects/Component.h"
#include "platform/ui/graphics/Bitmap.h"
#include "platform/ui/graphics/Font.h"

namespace grid {

class TtsBaseGrid;

// The page margins of a report, in millimetres.
class TosReportPageMargins : public plat::TPersistent {
public:
    int LeftMargin = 7;
    int RightMargin = 7;
    int TopMargin = 7;
    int BottomMargin = 15;
};

class TosCustomGridReport : public plat::TComponent {
public:
    explicit TosCustomGridReport(plat::TComponent* owner);
    ~TosCustomGridReport() override;

    // The texts a report page carries.
    std::string DateTimeText = "DateTime:";
    std::string PageText = "Page:";
    std::string EndOfReportText = "*** END OF REPORT ***";
    std::string RecordsText = "Records";
    std::string MenuCaptionsText = "Preview...|Print...|Export...";
    // The grid menu's items while the report is attached; an empty caption
    // leaves its item out.
    std::string PreviewMenuCaption;
    std::string PrintMenuCaption;
    std::string ExportMenuCaption;
    // The grid offers its menu even when its ProvideGridMenu is off.
    bool OfferGridMenu = false;

    // Settings a descendant that prints reads.
    bool PrintHeadings = true;
    bool PrintGridLines = true;
    bool PrintPageNumbers = true;
    bool PrintDateTime = true;
    bool PrintEndOfReport = true;
    plat::TFont& TitleFont() { return *titleFont_; }
    plat::TBitmap& Logo() { return *logo_; }
    std::uint8_t TitleLines = 1;
    int LineSpacing = 2;
    std::uint8_t FrameStyle = 0;
    plat::TColor ShadeColor = 0x1FFFFFFF;
    TosReportPageMargins& PageMargins() { return *margins_; }

    // Lay out the grid and print or preview it; nothing in the base.
    virtual void Print(TtsBaseGrid& grid);
    virtual void Preview(TtsBaseGrid& grid);

private:
    std::unique_ptr<plat::TFont> titleFont_;
    std::unique_ptr<plat::TBitmap> logo_;
    std::unique_ptr<TosReportPageMargins> margins_;
};

}  // namespace grid
