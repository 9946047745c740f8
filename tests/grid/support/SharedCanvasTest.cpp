#include <gtest/gtest.h>

#include <atomic>
#include <thread>

#include "grid/support/sets/BitmapSet.h"
#include "grid/support/customgrid/MemoryCanvas.h"
#include "platform/ui/core/application/Application.h"
#include "platform/ui/graphics/DeviceContext.h"

namespace grid {
namespace {

TEST(MemoryCanvas, GrowsToTheLargestUserAndIsFreedWithTheLast)
{
    plat::Application();
    TtsMemoryCanvas canvas;
    EXPECT_EQ(canvas.Handle(), nullptr);
    canvas.Acquire(nullptr, 300, 200);
    canvas.Acquire(nullptr, 500, 100);
    EXPECT_EQ(canvas.Width(), 500);
    EXPECT_EQ(canvas.Height(), 200);
    ASSERT_NE(canvas.Handle(), nullptr);
    EXPECT_EQ(canvas.Handle()->image->size(), QSize(500, 200));
    canvas.Grow(nullptr, 100, 100);  // never shrinks
    EXPECT_EQ(canvas.Width(), 500);
    canvas.SetClip(plat::Rect(10, 10, 20, 20));
    EXPECT_EQ(plat::GetClipBox(canvas.Handle()), plat::Rect(10, 10, 20, 20));
    canvas.Release();
    EXPECT_NE(canvas.Handle(), nullptr);
    canvas.Release();
    EXPECT_EQ(canvas.Handle(), nullptr);
    EXPECT_EQ(canvas.Width(), 0);
    canvas.Acquire(nullptr, 40, 30);  // starts afresh at the size then asked for
    EXPECT_EQ(canvas.Width(), 40);
    EXPECT_EQ(canvas.Height(), 30);
}

TEST(MemoryCanvas, TheLockIsReentrantAndTellsAboutOtherPaintsOnThisThread)
{
    TtsMemoryCanvas canvas;
    int gridA = 0;
    int gridB = 0;
    canvas.Lock(&gridA);
    EXPECT_TRUE(canvas.InUseByOther(&gridB));
    EXPECT_FALSE(canvas.InUseByOther(&gridA));
    canvas.Lock(&gridB);  // a paint inside a paint on the same thread
    canvas.Unlock();
    // After a nested pair the owner reads as not held, though A still holds it.
    EXPECT_FALSE(canvas.InUseByOther(&gridB));
    canvas.Unlock();
    EXPECT_FALSE(canvas.InUseByOther(&gridB));
}

TEST(MemoryCanvas, AnotherThreadWaitsForTheHolder)
{
    TtsMemoryCanvas canvas;
    int gridA = 0;
    int gridB = 0;
    std::atomic<int> insideB{0};
    std::atomic<bool> ownFromB{true};
    std::atomic<bool> otherFromB{false};
    canvas.Lock(&gridA);
    std::thread other([&] {
        canvas.Lock(&gridB);
        ++insideB;
        // On this thread B holds it now: in use by B, which is "other" for A only.
        ownFromB = canvas.InUseByOther(&gridB);
        otherFromB = canvas.InUseByOther(&gridA);
        canvas.Unlock();
    });
    // Whether the other thread has started or not, it cannot be inside yet.
    EXPECT_EQ(insideB.load(), 0);
    EXPECT_TRUE(canvas.InUseByOther(&gridB));
    canvas.Unlock();
    other.join();
    EXPECT_EQ(insideB.load(), 1);
    EXPECT_FALSE(ownFromB.load());
    EXPECT_TRUE(otherFromB.load());
    EXPECT_FALSE(canvas.InUseByOther(&gridB));
}

TEST(BitmapSet, ReferencesKeepAPictureUntilTheLastIsReleased)
{
    plat::Application();
    TtsBitmapSet set;
    auto picture = std::make_unique<plat::TBitmap>(2, 2);
    TtsBitmapElement* e = AddBitmap(set, picture.get());
    EXPECT_EQ(AddBitmap(set, picture.get()), e);
    EXPECT_EQ(set.Count(), 1);
    e->RefCount = 2;
    ReleaseBitmap(set, picture.get());
    EXPECT_EQ(FindBitmap(set, picture.get()), e);
    ReleaseBitmap(set, picture.get());
    EXPECT_EQ(FindBitmap(set, picture.get()), nullptr);
    ReleaseBitmap(set, picture.get());  // not in the set: ignored
}

TEST(BitmapSet, TheSharedSetOwnsItsPicturesAndLeavesTheApplicationsAlone)
{
    plat::Application();
    plat::TBitmap mine;
    tsSharedBitmapRef(&mine, false);  // no shared set yet: nothing happens
    TtsBitmapElement* shared = tsNewSharedBitmap();
    ASSERT_NE(shared, nullptr);
    EXPECT_TRUE(shared->Owned);
    EXPECT_EQ(shared->RefCount, 0);
    plat::TBitmap* picture = shared->Picture();
    tsSharedBitmapRef(picture, false);
    tsSharedBitmapRef(picture, false);
    tsSharedBitmapRef(&mine, false);  // the application's picture is never counted
    EXPECT_EQ(tsFindSharedBitmap(&mine), nullptr);
    EXPECT_EQ(tsFindSharedBitmap(picture)->RefCount, 2);
    tsSharedBitmapRef(picture, true);
    EXPECT_NE(tsFindSharedBitmap(picture), nullptr);
    tsSharedBitmapRef(picture, true);  // the last reference frees the picture
    EXPECT_EQ(tsFindSharedBitmap(picture), nullptr);
    tsFreeSharedBitmaps();
    EXPECT_EQ(tsFindSharedBitmap(picture), nullptr);
}

}  // namespace
}  // namespace grid
