#pragma once
// The off-screen surface that many controls share for double-buffered painting:
// one bitmap as large as the largest user asked for, freed when the last user
// lets go, and a re-entrant lock that records which control on which thread
// paints into it.
#include <atomic>
#include <memory>
#include <mutex>
#include <thread>

#include "platform/ui/graphics/Bitmap.h"
#include "platform/ui/graphics/Canvas.h"

namespace grid {

class TtsMemoryCanvas {
public:
    TtsMemoryCanvas();
    ~TtsMemoryCanvas();
    TtsMemoryCanvas(const TtsMemoryCanvas&) = delete;
    TtsMemoryCanvas& operator=(const TtsMemoryCanvas&) = delete;

    // Counts one more user; makes the surface at that size first, else grows it.
    void Acquire(plat::HDC windowDC, int width, int height);
    // Makes the surface at least that large (each side the larger of the two).
    void Grow(plat::HDC windowDC, int width, int height);
    // Counts one user less; the last one frees the surface.
    void Release();
    // Restricts drawing on the surface to r.
    void SetClip(const plat::TRect& r);

    // Waits until no other thread holds the surface, then records this thread and
    // control as its owner. Re-entrant for the holding thread; each Lock is
    // matched by one Unlock, and each Unlock clears the owner.
    void Lock(const void* control);
    void Unlock();
    // The surface is held by another control on this very thread.
    bool InUseByOther(const void* control) const;

    // The surface (none until acquired).
    plat::HDC Handle() const;
    int Width() const { return width_; }
    int Height() const { return height_; }
    int UserCount() const { return users_; }

private:
    std::unique_ptr<plat::TBitmap> bitmap_;
    int width_ = 0;
    int height_ = 0;
    int users_ = 0;
    std::recursive_mutex mutex_;
    std::atomic<std::thread::id> ownerThread_{};
    std::atomic<const void*> ownerControl_{nullptr};
};

}  // namespace grid
