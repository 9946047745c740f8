#pragma once
// The positions of an edit mask, as a masked edit checks what is typed into it.
// The mask is the part before its first ';'. Each position is a class of
// characters ('0', '9', '#': digits, '#' also signs; 'L', 'l': letters; 'A',
// 'a': letters or digits; 'C', 'c': any character) or a literal that must be
// typed as it stands ('\' makes the next character a literal); the case marks
// '!', '>' and '<' take no position.
#include <string>
#include <vector>

namespace plat {

class TEditMaskRule {
public:
    explicit TEditMaskRule(const std::string& mask);

    bool Empty() const { return positions_.empty(); }
    int Positions() const { return static_cast<int>(positions_.size()); }
    // Whether a text (UTF-8) fits the mask from its first position on.
    bool Fits(const std::string& text) const;

private:
    struct Position {
        char kind;  // the class character, or 0 for a literal
        char32_t literal;
    };
    bool Accepts(const Position& p, char32_t ch) const;
    std::vector<Position> positions_;
};

}  // namespace plat
