#pragma once
// String lists of the class library: the abstract TStrings with everything that
// is built on reading and writing items (text, comma text, name=value pairs,
// files), and TStringList, the list that holds its items itself, optionally sorted.
// Each item carries an integer payload (the class library's Objects), wide enough
// for a pointer; a combo box item that carries a code keeps it there.
#include <cstdint>
#include <string>
#include <vector>

#include "platform/rtl/objects/Component.h"

namespace plat {

class TStream;

class TStrings : public TPersistent {
public:
    virtual int Count() const = 0;
    virtual std::string Get(int index) const = 0;
    virtual void Put(int index, const std::string& s) = 0;
    virtual std::intptr_t GetObject(int index) const = 0;
    virtual void PutObject(int index, std::intptr_t object) = 0;
    virtual void InsertObject(int index, const std::string& s, std::intptr_t object) = 0;
    virtual void Delete(int index) = 0;
    virtual void Clear() = 0;

    void Insert(int index, const std::string& s) { InsertObject(index, s, 0); }
    // Returns the index the item landed at (a sorted list decides it).
    int Add(const std::string& s) { return AddObject(s, 0); }
    virtual int AddObject(const std::string& s, std::intptr_t object);
    void AddStrings(const TStrings& strings);

    std::string Strings(int index) const { return Get(index); }
    void SetStrings(int index, const std::string& s) { Put(index, s); }
    std::intptr_t Objects(int index) const { return GetObject(index); }
    void SetObjects(int index, std::intptr_t object) { PutObject(index, object); }

    // -1 when absent. Compared without regard to case unless the list says otherwise.
    virtual int IndexOf(const std::string& s) const;
    int IndexOfName(const std::string& name) const;
    int IndexOfObject(std::intptr_t object) const;

    // Every item followed by LineBreak. Setting it splits at CR LF, LF or CR; a
    // last line without a break is an item, a final break adds none.
    std::string Text() const;
    void SetText(const std::string& text);
    const std::string& LineBreak() const { return lineBreak_; }
    void SetLineBreak(const std::string& lineBreak) { lineBreak_ = lineBreak; }

    // Items joined by Delimiter; an item that holds a blank, a control character,
    // the quote or the delimiter is quoted with QuoteChar (inner quotes doubled), and
    // a list of one empty item reads as two quotes. Reading splits at the delimiter
    // and at blanks outside quotes.
    std::string DelimitedText() const;
    void SetDelimitedText(const std::string& text);
    std::string CommaText() const;
    void SetCommaText(const std::string& text);
    char Delimiter() const { return delimiter_; }
    void SetDelimiter(char delimiter) { delimiter_ = delimiter; }
    char QuoteChar() const { return quoteChar_; }
    void SetQuoteChar(char quoteChar) { quoteChar_ = quoteChar; }

    // "name=value" items. Names(i) is empty for an item without "=". Setting a
    // value to "" deletes the item; setting one of an absent name appends it.
    std::string Names(int index) const;
    std::string ValueFromIndex(int index) const;
    std::string Values(const std::string& name) const;
    void SetValues(const std::string& name, const std::string& value);

    // UTF-8 text; a byte order mark at the start of a file is skipped.
    void LoadFromFile(const std::string& fileName);
    void SaveToFile(const std::string& fileName) const;
    void LoadFromStream(TStream& stream);
    void SaveToStream(TStream& stream) const;

    // Copies the items and their objects of another TStrings.
    void Assign(const TPersistent* source) override;

protected:
    // Compares two items the way IndexOf does.
    virtual int CompareStrings(const std::string& a, const std::string& b) const;

private:
    std::string JoinDelimited(char delimiter, char quote) const;
    void SplitDelimited(const std::string& text, char delimiter, char quote);

    std::string lineBreak_ = "\n";
    char delimiter_ = ',';
    char quoteChar_ = '"';
};

enum class TDuplicates { dupIgnore, dupAccept, dupError };

class TStringList : public TStrings {
public:
    int Count() const override { return static_cast<int>(items_.size()); }
    std::string Get(int index) const override;
    // In a sorted list the item moves to its sorted place (keeping its object).
    void Put(int index, const std::string& s) override;
    std::intptr_t GetObject(int index) const override;
    void PutObject(int index, std::intptr_t object) override;
    void InsertObject(int index, const std::string& s, std::intptr_t object) override;  // EListError when sorted
    void Delete(int index) override;
    void Clear() override { items_.clear(); }
    int AddObject(const std::string& s, std::intptr_t object) override;
    int IndexOf(const std::string& s) const override;

    // Binary search of a sorted list: true when found, index = the first match,
    // else the place where s belongs.
    bool Find(const std::string& s, int& index) const;

    bool Sorted() const { return sorted_; }
    void SetSorted(bool sorted);
    // Applies to additions to a sorted list only.
    TDuplicates Duplicates() const { return duplicates_; }
    void SetDuplicates(TDuplicates duplicates) { duplicates_ = duplicates; }
    bool CaseSensitive() const { return caseSensitive_; }
    void SetCaseSensitive(bool caseSensitive);

    // Stable sort by the list's comparison (UTF-8 aware, case as CaseSensitive says).
    void Sort();

protected:
    int CompareStrings(const std::string& a, const std::string& b) const override;

private:
    struct Item {
        std::string text;
        std::intptr_t object = 0;
    };
    void CheckIndex(int index) const;
    void SortItems();

    std::vector<Item> items_;
    bool sorted_ = false;
    bool caseSensitive_ = false;
    TDuplicates duplicates_ = TDuplicates::dupIgnore;
};

}  // namespace plat
