#pragma once
// The system clipboard's text.
#include <string>

namespace plat {

class TClipboard {
public:
    std::string AsText() const;
    void SetAsText(const std::string& text);
    bool HasText() const;
    void Clear();
};

TClipboard& Clipboard();

}  // namespace plat
