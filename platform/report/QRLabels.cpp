#include "platform/report/QRLabels.h"

#include <QFontMetricsF>
#include <algorithm>

#include "platform/data/dataset/DataSet.h"
#include "platform/ui/core/QtConvert.h"

namespace plat {

void TQRCustomLabel::Print(const TQRPrintContext& context, double bandWidth, std::vector<TQRPageItem>& items)
{
    const std::string text = PrintText(context);
    if (text.empty())
        return;
    const TFont& font = PrintFont();
    TQRPageItem item;
    item.kind = TQRPageItem::Kind::Text;
    item.text = ToQ(text);
    item.font = ToQFont(font);
    item.penColor = ToQColor(font.Color());
    const QFontMetricsF metrics(item.font);
    const double textWidth = metrics.horizontalAdvance(item.text);
    const double width = autoSize_ ? textWidth : Width();
    if (!autoSize_ && textWidth > width) {
        // A cut glyph reads as another text ("1.057,7" as ".057,7"): the text ends
        // in an ellipsis where it leaves its box instead.
        item.text = metrics.elidedText(item.text, Qt::ElideRight, width);
        item.elided = true;
    }
    const double height = std::max<double>(Height(), metrics.height());
    item.rect = QRectF(AlignedLeft(width, bandWidth), Top(), width, height);
    item.alignment = Qt::AlignTop | (Alignment() == taRightJustify ? Qt::AlignRight
                                     : Alignment() == taCenter     ? Qt::AlignHCenter
                                                                   : Qt::AlignLeft);
    item.clip = !autoSize_;
    items.push_back(item);
}

double TQRCustomLabel::PrintTextWidth(const std::string& text) const
{
    return QFontMetricsF(ToQFont(PrintFont())).horizontalAdvance(ToQ(text));
}

void TQRDBText::SetDataSet(TDataSet* dataSet)
{
    if (dataSet_ != nullptr && dataSet_ != dataSet)
        dataSet_->RemoveFreeNotification(this);
    dataSet_ = dataSet;
    if (dataSet_ != nullptr)
        dataSet_->FreeNotification(this);
}

std::string TQRDBText::PrintText(const TQRPrintContext&)
{
    if (dataSet_ == nullptr || dataField_.empty() || !dataSet_->Active() || dataSet_->IsEmpty())
        return "";
    std::string text = dataSet_->FieldByName(dataField_)->DisplayText();
    if (!text.empty() && OnPrint)
        OnPrint(this, text);
    return text;
}

void TQRDBText::Notification(TComponent* component, TOperation operation)
{
    TQRCustomLabel::Notification(component, operation);
    if (operation == TOperation::opRemove && component == dataSet_)
        dataSet_ = nullptr;
}

std::string TQRSysData::PrintText(const TQRPrintContext& context)
{
    switch (data_) {
    case qrsTime: return text_ + TimeToStr(context.PrintTime);
    case qrsDate: return text_ + DateToStr(context.PrintTime);
    case qrsDateTime: return text_ + DateTimeToStr(context.PrintTime);
    case qrsPageNumber: return text_ + std::to_string(context.PageNumber);
    }
    return text_;
}

}  // namespace plat
