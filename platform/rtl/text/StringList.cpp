#include "platform/rtl/text/StringList.h"

#include <algorithm>

#include "platform/rtl/Exceptions.h"
#include "platform/rtl/files/SaveFile.h"
#include "platform/rtl/files/Streams.h"
#include "platform/rtl/text/SysUtils.h"

namespace plat {

namespace {

// Every control character separates unquoted items, NUL included: an unquoted item
// stops at any of them, so the splitter must be able to step over each.
bool IsBlank(char c)
{
    return static_cast<unsigned char>(c) <= ' ';
}

// Quotes s when it holds what would split it on reading.
std::string QuoteIfNeeded(const std::string& s, char delimiter, char quote)
{
    const bool needs = std::any_of(s.begin(), s.end(), [&](char c) {
        return static_cast<unsigned char>(c) <= ' ' || c == quote || c == delimiter;
    });
    if (!needs)
        return s;
    std::string quoted(1, quote);
    for (const char c : s) {
        quoted += c;
        if (c == quote)
            quoted += quote;
    }
    quoted += quote;
    return quoted;
}

}  // namespace

int TStrings::AddObject(const std::string& s, std::intptr_t object)
{
    const int index = Count();
    InsertObject(index, s, object);
    return index;
}

void TStrings::AddStrings(const TStrings& strings)
{
    // Copied first so that adding a list to itself stays finite.
    std::vector<std::pair<std::string, std::intptr_t>> items;
    for (int i = 0; i < strings.Count(); ++i)
        items.emplace_back(strings.Get(i), strings.GetObject(i));
    for (const auto& [text, object] : items)
        AddObject(text, object);
}

int TStrings::CompareStrings(const std::string& a, const std::string& b) const
{
    return AnsiCompareText(a, b);
}

int TStrings::IndexOf(const std::string& s) const
{
    for (int i = 0; i < Count(); ++i)
        if (CompareStrings(Get(i), s) == 0)
            return i;
    return -1;
}

int TStrings::IndexOfName(const std::string& name) const
{
    for (int i = 0; i < Count(); ++i) {
        const std::string item = Get(i);
        const auto eq = item.find('=');
        if (eq != std::string::npos && CompareStrings(item.substr(0, eq), name) == 0)
            return i;
    }
    return -1;
}

int TStrings::IndexOfObject(std::intptr_t object) const
{
    for (int i = 0; i < Count(); ++i)
        if (GetObject(i) == object)
            return i;
    return -1;
}

std::string TStrings::Text() const
{
    std::string text;
    for (int i = 0; i < Count(); ++i)
        text += Get(i) + lineBreak_;
    return text;
}

void TStrings::SetText(const std::string& text)
{
    Clear();
    std::size_t start = 0;
    while (start < text.size()) {
        const auto end = text.find_first_of("\r\n", start);
        if (end == std::string::npos) {
            Add(text.substr(start));
            break;
        }
        Add(text.substr(start, end - start));
        start = end + 1;
        if (text[end] == '\r' && start < text.size() && text[start] == '\n')
            ++start;
    }
}

std::string TStrings::JoinDelimited(char delimiter, char quote) const
{
    if (Count() == 1 && Get(0).empty())
        return std::string(2, quote);
    std::string text;
    for (int i = 0; i < Count(); ++i) {
        if (i > 0)
            text += delimiter;
        text += QuoteIfNeeded(Get(i), delimiter, quote);
    }
    return text;
}

void TStrings::SplitDelimited(const std::string& text, char delimiter, char quote)
{
    Clear();
    std::size_t p = 0;
    const std::size_t n = text.size();
    auto skipBlanks = [&] {
        while (p < n && IsBlank(text[p]))
            ++p;
    };
    skipBlanks();
    while (p < n) {
        std::string item;
        if (text[p] == quote) {
            ++p;
            while (p < n) {
                if (text[p] == quote) {
                    if (p + 1 < n && text[p + 1] == quote) {
                        item += quote;
                        p += 2;
                        continue;
                    }
                    ++p;
                    break;
                }
                item += text[p++];
            }
        } else {
            const std::size_t start = p;
            while (p < n && static_cast<unsigned char>(text[p]) > ' ' && text[p] != delimiter)
                ++p;
            item = text.substr(start, p - start);
        }
        Add(item);
        skipBlanks();
        if (p < n && text[p] == delimiter) {
            // A delimiter at the very end stands for a last, empty item.
            if (p + 1 == n)
                Add("");
            ++p;
            skipBlanks();
        }
    }
}

std::string TStrings::DelimitedText() const
{
    return JoinDelimited(delimiter_, quoteChar_);
}

void TStrings::SetDelimitedText(const std::string& text)
{
    SplitDelimited(text, delimiter_, quoteChar_);
}

std::string TStrings::CommaText() const
{
    return JoinDelimited(',', '"');
}

void TStrings::SetCommaText(const std::string& text)
{
    SplitDelimited(text, ',', '"');
}

std::string TStrings::Names(int index) const
{
    const std::string item = Get(index);
    const auto eq = item.find('=');
    return eq == std::string::npos ? std::string() : item.substr(0, eq);
}

std::string TStrings::ValueFromIndex(int index) const
{
    const std::string item = Get(index);
    const auto eq = item.find('=');
    return eq == std::string::npos ? std::string() : item.substr(eq + 1);
}

std::string TStrings::Values(const std::string& name) const
{
    const int index = IndexOfName(name);
    return index < 0 ? std::string() : ValueFromIndex(index);
}

void TStrings::SetValues(const std::string& name, const std::string& value)
{
    const int index = IndexOfName(name);
    if (value.empty()) {
        if (index >= 0)
            Delete(index);
    } else if (index < 0) {
        Add(name + "=" + value);
    } else {
        Put(index, name + "=" + value);
    }
}

void TStrings::LoadFromFile(const std::string& fileName)
{
    TFileStream stream(fileName, fmOpenRead);
    LoadFromStream(stream);
}

void TStrings::SaveToFile(const std::string& fileName) const
{
    SaveFile(fileName, [this](TStream& stream) { SaveToStream(stream); });
}

void TStrings::LoadFromStream(TStream& stream)
{
    const std::int64_t size = stream.Size() - stream.Position();
    std::string text(static_cast<std::size_t>(std::max<std::int64_t>(size, 0)), '\0');
    stream.ReadBuffer(text.data(), static_cast<std::int64_t>(text.size()));
    if (text.compare(0, 3, "\xEF\xBB\xBF") == 0)
        text.erase(0, 3);
    SetText(text);
}

void TStrings::SaveToStream(TStream& stream) const
{
    const std::string text = Text();
    stream.WriteBuffer(text.data(), static_cast<std::int64_t>(text.size()));
}

void TStrings::Assign(const TPersistent* source)
{
    const auto* strings = dynamic_cast<const TStrings*>(source);
    if (strings == nullptr) {
        TPersistent::Assign(source);
        return;
    }
    if (strings == this)
        return;
    Clear();
    AddStrings(*strings);
}

// ---------------------------------------------------------------------------

void TStringList::CheckIndex(int index) const
{
    if (index < 0 || index >= Count())
        throw EListError("Índice da lista fora dos limites (" + IntToStr(index) + ")");
}

std::string TStringList::Get(int index) const
{
    CheckIndex(index);
    return items_[static_cast<std::size_t>(index)].text;
}

void TStringList::Put(int index, const std::string& s)
{
    CheckIndex(index);
    if (!sorted_) {
        items_[static_cast<std::size_t>(index)].text = s;
        return;
    }
    const std::intptr_t object = items_[static_cast<std::size_t>(index)].object;
    Delete(index);
    AddObject(s, object);
}

std::intptr_t TStringList::GetObject(int index) const
{
    CheckIndex(index);
    return items_[static_cast<std::size_t>(index)].object;
}

void TStringList::PutObject(int index, std::intptr_t object)
{
    CheckIndex(index);
    items_[static_cast<std::size_t>(index)].object = object;
}

void TStringList::InsertObject(int index, const std::string& s, std::intptr_t object)
{
    if (sorted_)
        throw EListError("Operação não permitida numa lista ordenada.");
    if (index < 0 || index > Count())
        throw EListError("Índice da lista fora dos limites (" + IntToStr(index) + ")");
    items_.insert(items_.begin() + index, Item{s, object});
}

void TStringList::Delete(int index)
{
    CheckIndex(index);
    items_.erase(items_.begin() + index);
}

int TStringList::AddObject(const std::string& s, std::intptr_t object)
{
    if (!sorted_) {
        items_.push_back(Item{s, object});
        return Count() - 1;
    }
    int index = 0;
    if (Find(s, index)) {
        if (duplicates_ == TDuplicates::dupIgnore)
            return index;
        if (duplicates_ == TDuplicates::dupError)
            throw EListError("A lista não aceita textos repetidos.");
    }
    // Equal items keep the order they were added in.
    const auto at = std::upper_bound(items_.begin(), items_.end(), s, [this](const std::string& value, const Item& item) {
        return CompareStrings(value, item.text) < 0;
    });
    const auto inserted = items_.insert(at, Item{s, object});
    return static_cast<int>(inserted - items_.begin());
}

int TStringList::IndexOf(const std::string& s) const
{
    if (!sorted_)
        return TStrings::IndexOf(s);
    int index = 0;
    return Find(s, index) ? index : -1;
}

bool TStringList::Find(const std::string& s, int& index) const
{
    const auto at = std::lower_bound(items_.begin(), items_.end(), s, [this](const Item& item, const std::string& value) {
        return CompareStrings(item.text, value) < 0;
    });
    index = static_cast<int>(at - items_.begin());
    return at != items_.end() && CompareStrings(at->text, s) == 0;
}

void TStringList::SetSorted(bool sorted)
{
    if (sorted && !sorted_)
        SortItems();
    sorted_ = sorted;
}

void TStringList::SetCaseSensitive(bool caseSensitive)
{
    caseSensitive_ = caseSensitive;
    if (sorted_)
        SortItems();
}

void TStringList::Sort()
{
    SortItems();
}

void TStringList::SortItems()
{
    std::stable_sort(items_.begin(), items_.end(),
                     [this](const Item& a, const Item& b) { return CompareStrings(a.text, b.text) < 0; });
}

int TStringList::CompareStrings(const std::string& a, const std::string& b) const
{
    return caseSensitive_ ? AnsiCompareStr(a, b) : AnsiCompareText(a, b);
}

}  // namespace plat
