#pragma once
// A picture: empty, one of the platform's stock icons, or an image read from a
// BMP, JPEG or icon file.
#include <QImage>
#include <string>

#include "platform/rtl/objects/Component.h"
#include "platform/rtl/Exceptions.h"

namespace plat {

class EInvalidGraphic : public Exception {
public:
    explicit EInvalidGraphic(const std::string& message) : Exception(message) {}
};

// Stock icons.
enum : int {
    IDI_APPLICATION = 32512, IDI_HAND = 32513, IDI_QUESTION = 32514, IDI_EXCLAMATION = 32515,
    IDI_ASTERISK = 32516, IDI_WINLOGO = 32517,
    IDI_WARNING = IDI_EXCLAMATION, IDI_ERROR = IDI_HAND, IDI_INFORMATION = IDI_ASTERISK
};

// The stock icon as a 32 by 32 image (from Qt's standard icons).
QImage StockIcon(int id);

class TPicture : public TPersistent {
public:
    // Reads by extension: .bmp, .jpg/.jpeg, .ico. EFOpenError when the file is
    // missing, EInvalidGraphic for another extension or unreadable content.
    void LoadFromFile(const std::string& fileName);
    void SetStockIcon(int id);
    void SetImage(const QImage& image);
    void Clear();

    bool Empty() const { return image_.isNull(); }
    int Width() const { return image_.width(); }
    int Height() const { return image_.height(); }
    int StockIconId() const { return stockIcon_; }
    const QImage& Image() const { return image_; }

    void Assign(const TPersistent* source) override;

    TNotifyEvent OnChange;

private:
    void Changed();

    QImage image_;
    int stockIcon_ = 0;
};

}  // namespace plat
