#pragma once
// The SQL text of a query or command, kept as lines as the class library's string
// list keeps it. Text() joins the lines with line breaks.
#include <functional>
#include <string>
#include <vector>

namespace plat {

class TSqlLines {
public:
    std::string Text() const;
    void SetText(const std::string& text);
    void Add(const std::string& line);
    void Clear();
    int Count() const { return static_cast<int>(lines_.size()); }
    const std::string& operator[](int index) const { return lines_.at(static_cast<std::size_t>(index)); }

    // Told after every change (the query closes itself then).
    std::function<void()> OnChange;

private:
    void Changed();
    std::vector<std::string> lines_;
};

}  // namespace plat
