#pragma once
// A memory bitmap with its own canvas, read from and written to the platform's
// BMP format. New pixels are white. An empty bitmap writes no bytes and reads
// back from none.
#include <QImage>
#include <memory>
#include <string>

#include "platform/rtl/objects/Component.h"
#include "platform/rtl/files/Streams.h"
#include "platform/ui/graphics/Canvas.h"
#include "platform/ui/graphics/Graphics.h"

namespace plat {

enum TTransparentMode { tmAuto, tmFixed };

class TBitmap : public TPersistent {
public:
    TBitmap();
    TBitmap(int width, int height);
    ~TBitmap() override;

    int Width() const { return image_.width(); }
    int Height() const { return image_.height(); }
    void SetWidth(int w) { SetSize(w, Height()); }
    void SetHeight(int h) { SetSize(Width(), h); }
    // Keeps the pixels that still fit; the new ones are white.
    void SetSize(int width, int height);
    bool Empty() const { return image_.isNull() || image_.width() == 0 || image_.height() == 0; }

    TCanvas& Canvas();

    bool Transparent() const { return transparent_; }
    void SetTransparent(bool on) { transparent_ = on; }
    TTransparentMode TransparentMode() const { return transparentMode_; }
    void SetTransparentMode(TTransparentMode mode) { transparentMode_ = mode; }
    // tmAuto: the bottom-left pixel; tmFixed: the colour set.
    TColor TransparentColor() const;
    void SetTransparentColor(TColor color);

    // BMP files and streams. EInvalidGraphic for content that is not a bitmap.
    void LoadFromFile(const std::string& fileName);
    void SaveToFile(const std::string& fileName) const;
    void LoadFromStream(TStream& stream);
    void SaveToStream(TStream& stream) const;

    void Assign(const TPersistent* source) override;

    // The pixels (32-bit, no alpha), for the platform layer.
    const QImage& Image() const { return image_; }
    void SetImage(const QImage& image);

    TNotifyEvent OnChange;

private:
    void Changed();

    QImage image_;
    std::unique_ptr<TDeviceContext> dc_;
    std::unique_ptr<TCanvas> canvas_;
    bool transparent_ = false;
    TTransparentMode transparentMode_ = tmAuto;
    TColor transparentColor_ = clDefault;
};

}  // namespace plat
