#include "grid/support/common/CommonRoutines.h"

#include "platform/rtl/text/Utf8.h"

namespace grid {

int tsByteScan(const char* buffer, int length, unsigned char value)
{
    for (int i = 0; i < length; ++i)
        if (static_cast<unsigned char>(buffer[i]) == value)
            return i;
    return -1;
}

int tsByteScanBack(const char* buffer, int length, unsigned char value)
{
    for (int i = length - 1; i >= 0; --i)
        if (static_cast<unsigned char>(buffer[i]) == value)
            return i;
    return -1;
}

int tsStrScan(const std::string& text, char ch)
{
    for (std::size_t i = 0; i < text.size();) {
        const std::size_t n = plat::Utf8CharSizeAt(text, i);
        if (n == 1 && text[i] == ch)
            return static_cast<int>(i);
        i += n;
    }
    return -1;
}

int tsStrRScan(const std::string& text, char ch)
{
    int found = -1;
    for (std::size_t i = 0; i < text.size();) {
        const std::size_t n = plat::Utf8CharSizeAt(text, i);
        if (n == 1 && text[i] == ch)
            found = static_cast<int>(i);
        i += n;
    }
    return found;
}

}  // namespace grid
