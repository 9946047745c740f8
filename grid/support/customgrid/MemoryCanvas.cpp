#include "grid/support/customgrid/MemoryCanvas.h"

#include <algorithm>

namespace grid {

TtsMemoryCanvas::TtsMemoryCanvas() = default;

TtsMemoryCanvas::~TtsMemoryCanvas() = default;

void TtsMemoryCanvas::Acquire(plat::HDC windowDC, int width, int height)
{
    if (!bitmap_) {
        bitmap_ = std::make_unique<plat::TBitmap>(width, height);
        width_ = width;
        height_ = height;
    } else {
        Grow(windowDC, width, height);
    }
    ++users_;
}

void TtsMemoryCanvas::Grow(plat::HDC, int width, int height)
{
    if (bitmap_ && width <= width_ && height <= height_)
        return;
    width_ = std::max(width_, width);
    height_ = std::max(height_, height);
    if (!bitmap_)
        bitmap_ = std::make_unique<plat::TBitmap>();
    bitmap_->SetSize(width_, height_);
}

void TtsMemoryCanvas::Release()
{
    if (users_ <= 0)
        return;
    if (--users_ == 0) {
        bitmap_.reset();
        width_ = 0;
        height_ = 0;
    }
}

void TtsMemoryCanvas::SetClip(const plat::TRect& r) { plat::SelectClipRect(Handle(), &r); }

void TtsMemoryCanvas::Lock(const void* control)
{
    mutex_.lock();
    ownerThread_ = std::this_thread::get_id();
    ownerControl_ = control;
}

void TtsMemoryCanvas::Unlock()
{
    ownerThread_ = std::thread::id();
    ownerControl_ = nullptr;
    mutex_.unlock();
}

bool TtsMemoryCanvas::InUseByOther(const void* control) const
{
    return ownerControl_.load() != control && ownerThread_.load() == std::this_thread::get_id();
}

plat::HDC TtsMemoryCanvas::Handle() const { return bitmap_ ? bitmap_->Canvas().Handle() : nullptr; }

}  // namespace grid
