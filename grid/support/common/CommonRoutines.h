#pragma once
// Small integer, rectangle and byte-scan helpers of the grid library.
#include <cstddef>
#include <memory>
#include <string>

namespace grid {

inline int tsMax(int a, int b) { return a > b ? a : b; }
inline int tsMin(int a, int b) { return a < b ? a : b; }
inline void tsSwap(int& a, int& b)
{
    const int t = a;
    a = b;
    b = t;
}
inline int tsSign(int v) { return v < 0 ? -1 : (v > 0 ? 1 : 0); }

// The point lies in the rectangle, its right and bottom edges included.
template <typename Point, typename Rect>
bool tsPtInRectIncl(const Point& p, const Rect& r)
{
    return p.X >= r.Left && p.X <= r.Right && p.Y >= r.Top && p.Y <= r.Bottom;
}

// Index of the first (last) byte equal to value among the first length bytes, or -1.
int tsByteScan(const char* buffer, int length, unsigned char value);
int tsByteScanBack(const char* buffer, int length, unsigned char value);

// Index of the first (last) occurrence of a one-byte character; bytes that are
// part of a multi-byte character never match. -1 when there is none.
int tsStrScan(const std::string& text, char ch);
int tsStrRScan(const std::string& text, char ch);

template <typename T>
void tsFreeAndNil(std::unique_ptr<T>& object)
{
    object.reset();
}

}  // namespace grid
