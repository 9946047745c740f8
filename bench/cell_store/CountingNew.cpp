// Each block carries its size in a header in front of it, so the deletes that do not
// pass a size take off what the new added.
#include "bench/cell_store/CountingNew.h"

#include <atomic>
#include <cstdlib>
#include <new>

namespace {

std::atomic<std::size_t> live{0};
// Keeps the block behind the header aligned as operator new promises.
constexpr std::size_t Header = alignof(std::max_align_t);

void* Allocate(std::size_t size)
{
    auto* block = static_cast<unsigned char*>(std::malloc(size + Header));
    if (block == nullptr)
        throw std::bad_alloc();
    *reinterpret_cast<std::size_t*>(block) = size;
    live += size;
    return block + Header;
}

void Release(void* p) noexcept
{
    if (p == nullptr)
        return;
    unsigned char* block = static_cast<unsigned char*>(p) - Header;
    live -= *reinterpret_cast<std::size_t*>(block);
    std::free(block);
}

}  // namespace

namespace bench {

std::size_t LiveBytes()
{
    return live.load();
}

}  // namespace bench

void* operator new(std::size_t size)
{
    return Allocate(size);
}

void* operator new[](std::size_t size)
{
    return Allocate(size);
}

void operator delete(void* p) noexcept
{
    Release(p);
}

void operator delete[](void* p) noexcept
{
    Release(p);
}

void operator delete(void* p, std::size_t) noexcept
{
    Release(p);
}

void operator delete[](void* p, std::size_t) noexcept
{
    Release(p);
}
