#pragma once
// Single-line texts of a band: a fixed caption, a field of a data set, and the
// engine's own data (page number, date and time of printing).
#include <functional>
#include <string>

#include "platform/report/QRPrintable.h"

namespace plat {

class TDataSet;

class TQRCustomLabel : public TQRPrintable {
public:
    explicit TQRCustomLabel(TComponent* owner) : TQRPrintable(owner) {}

    // An auto-sized text is never cut; otherwise a text wider than the control's box
    // is cut with an ellipsis at the box's end (never through a glyph).
    bool AutoSize() const { return autoSize_; }
    void SetAutoSize(bool v) { autoSize_ = v; }

    void Print(const TQRPrintContext& context, double bandWidth, std::vector<TQRPageItem>& items) override;
    // The width text takes printed in this control's font, in report pixels, so a
    // report can size a column for what it will print.
    double PrintTextWidth(const std::string& text) const;

protected:
    virtual std::string PrintText(const TQRPrintContext& context) = 0;

private:
    bool autoSize_ = true;
};

class TQRLabel : public TQRCustomLabel {
public:
    explicit TQRLabel(TComponent* owner) : TQRCustomLabel(owner) {}
    const std::string& Caption() const { return caption_; }
    void SetCaption(const std::string& caption) { caption_ = caption; }

protected:
    std::string PrintText(const TQRPrintContext&) override { return caption_; }

private:
    std::string caption_;
};

using TQRLabelOnPrintEvent = std::function<void(TObject* sender, std::string& value)>;

// Prints the display text of field DataField of DataSet's current record.
class TQRDBText : public TQRCustomLabel {
public:
    explicit TQRDBText(TComponent* owner) : TQRCustomLabel(owner) {}

    TDataSet* DataSet() const { return dataSet_; }
    void SetDataSet(TDataSet* dataSet);
    const std::string& DataField() const { return dataField_; }
    void SetDataField(const std::string& name) { dataField_ = name; }
    // May change the text printed; called only for a text that is not empty.
    TQRLabelOnPrintEvent OnPrint;

protected:
    // EDatabaseError when the data set has no field of that name.
    std::string PrintText(const TQRPrintContext& context) override;
    void Notification(TComponent* component, TOperation operation) override;

private:
    TDataSet* dataSet_ = nullptr;
    std::string dataField_;
};

enum TQRSysDataType { qrsTime, qrsDate, qrsDateTime, qrsPageNumber };

// Text followed by the engine's datum; the time is the moment the report was generated.
class TQRSysData : public TQRCustomLabel {
public:
    explicit TQRSysData(TComponent* owner) : TQRCustomLabel(owner) {}
    TQRSysDataType Data() const { return data_; }
    void SetData(TQRSysDataType data) { data_ = data; }
    const std::string& Text() const { return text_; }
    void SetText(const std::string& text) { text_ = text; }

protected:
    std::string PrintText(const TQRPrintContext& context) override;

private:
    TQRSysDataType data_ = qrsTime;
    std::string text_;
};

}  // namespace plat
