#include "platform/data/sql/SqlLines.h"

namespace plat {

std::string TSqlLines::Text() const
{
    std::string text;
    for (const auto& line : lines_) {
        text += line;
        text += '\n';
    }
    return text;
}

void TSqlLines::SetText(const std::string& text)
{
    lines_.clear();
    std::size_t start = 0;
    while (start < text.size()) {
        std::size_t end = text.find('\n', start);
        if (end == std::string::npos)
            end = text.size();
        std::string line = text.substr(start, end - start);
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        lines_.push_back(std::move(line));
        start = end + 1;
    }
    Changed();
}

void TSqlLines::Add(const std::string& line)
{
    lines_.push_back(line);
    Changed();
}

void TSqlLines::Clear()
{
    lines_.clear();
    Changed();
}

void TSqlLines::Changed()
{
    if (OnChange)
        OnChange();
}

}  // namespace plat
