#pragma once
// Bands: horizontal strips of a report page that print their controls. The band's
// kind says when the engine prints it; a sub-detail band prints once per record of
// its own data set or need-data event, after each record of its master.
#include <functional>
#include <vector>

#include "platform/report/QRFontSlot.h"
#include "platform/report/QRPageItem.h"
#include "platform/report/QRPrintable.h"
#include "platform/rtl/objects/Component.h"
#include "platform/ui/graphics/Graphics.h"

namespace plat {

class TQuickRep;
class TDataSet;

enum TQRBandType {
    rbTitle, rbPageHeader, rbDetail, rbPageFooter, rbSummary, rbGroupHeader, rbGroupFooter, rbSubDetail,
    rbColumnHeader
};

// Lines along the edges of a band.
struct TQRFrame {
    bool DrawTop = false;
    bool DrawBottom = false;
    bool DrawLeft = false;
    bool DrawRight = false;
    TColor Color = clBlack;
    int Width = 1;
};

class TQRBand;
using TQRBandBeforePrintEvent = std::function<void(TQRBand* sender, bool& printBand)>;
using TQRBandAfterPrintEvent = std::function<void(TQRBand* sender, bool bandPrinted)>;

class TQRBand : public TComponent {
public:
    explicit TQRBand(TComponent* owner);
    ~TQRBand() override;

    TQuickRep* Parent() const { return parent_; }
    void SetParent(TQuickRep* report);

    TQRBandType BandType() const { return bandType_; }
    void SetBandType(TQRBandType type) { bandType_ = type; }
    int Height() const { return height_; }
    void SetHeight(int h) { height_ = h < 0 ? 0 : h; }
    // A disabled band is passed over without its events.
    bool Enabled() const { return enabled_; }
    void SetEnabled(bool v) { enabled_ = v; }
    // Starts a new page each time, unless the page has nothing printed below its heading bands.
    bool ForceNewPage() const { return forceNewPage_; }
    void SetForceNewPage(bool v) { forceNewPage_ = v; }
    TColor Color() const { return color_; }
    void SetColor(TColor c) { color_ = c; }
    TQRFrame& Frame() { return frame_; }

    TFont& Font();
    const TFont& PrintFont() const;
    bool ParentFont() const { return font_.ParentFont(); }
    void SetParentFont(bool v) { font_.SetParentFont(v); }

    int ControlCount() const { return static_cast<int>(controls_.size()); }
    TQRPrintable* Controls(int index) const { return controls_.at(static_cast<std::size_t>(index)); }

    TQRBandBeforePrintEvent BeforePrint;
    TQRBandAfterPrintEvent AfterPrint;

    // --- For the engine ---
    // Draws the band's controls into items (band coordinates); answers the height it
    // takes: its Height, or more when a stretching control needs more.
    double PrintControls(const TQRPrintContext& context, double width, std::vector<TQRPageItem>& items);

private:
    friend class TQRPrintable;
    friend class TQuickRep;
    void AddControl(TQRPrintable* control);
    void RemoveControl(TQRPrintable* control);

    TQuickRep* parent_ = nullptr;
    TQRBandType bandType_ = rbDetail;
    int height_ = 40;
    bool enabled_ = true;
    bool forceNewPage_ = false;
    TColor color_ = clWhite;
    TQRFrame frame_;
    TQRFontSlot font_{true};
    std::vector<TQRPrintable*> controls_;
};

using TQRNeedDataEvent = std::function<void(TObject* sender, bool& moreData)>;

class TQRSubDetail : public TQRBand {
public:
    explicit TQRSubDetail(TComponent* owner);

    // The report or the sub-detail after each of whose records this one runs.
    TComponent* Master() const { return master_; }
    void SetMaster(TComponent* master);
    // Records come from DataSet when it is assigned, else from OnNeedData; with
    // neither, the band prints once.
    TDataSet* DataSet() const { return dataSet_; }
    void SetDataSet(TDataSet* dataSet);
    TQRNeedDataEvent OnNeedData;

    // Printed before the first and after the last record of each run.
    TQRBand* HeaderBand() const { return header_; }
    void SetHeaderBand(TQRBand* band);
    TQRBand* FooterBand() const { return footer_; }
    void SetFooterBand(TQRBand* band);
    // Header and footer print even when a run has no record.
    bool PrintIfEmpty() const { return printIfEmpty_; }
    void SetPrintIfEmpty(bool v) { printIfEmpty_ = v; }

protected:
    void Notification(TComponent* component, TOperation operation) override;

private:
    void Watch(TComponent* oldOne, TComponent* newOne);

    TComponent* master_ = nullptr;
    TDataSet* dataSet_ = nullptr;
    TQRBand* header_ = nullptr;
    TQRBand* footer_ = nullptr;
    bool printIfEmpty_ = true;
};

}  // namespace plat
