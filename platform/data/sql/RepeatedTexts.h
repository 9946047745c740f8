#pragma once
// Tells whether a statement text came before, so that only texts that come again are
// kept translated or prepared. The engine issues thousands of single-row statements
// that each come once; remembering them costs nothing but one slot of a fixed table
// of hashes, with no allocation per text. A text whose slot another text took since
// is taken for new, and one sharing a hash with an earlier text for repeated: either
// only decides whether something is kept, never what a statement does.
#include <cstddef>
#include <string_view>
#include <vector>

namespace plat {

class TRepeatedTexts {
public:
    TRepeatedTexts();

    // True when text came before; remembers it either way.
    bool CameBefore(std::string_view text);

private:
    std::vector<std::size_t> slots_;
};

}  // namespace plat
