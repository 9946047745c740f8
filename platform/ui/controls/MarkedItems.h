#pragma once
// The texts of a list control, each carrying one mark of the control's own meaning
// (selected, checked), so inserting or deleting a text keeps the other marks with
// their texts. The control hears every change through its listener.
#include <string>
#include <vector>

namespace plat {

class TMarkedItems {
public:
    // What the owning control is told; inserts, deletes and clears come before the
    // general change that follows each of them.
    class TListener {
    public:
        virtual ~TListener() = default;
        virtual void ItemInserted(int /*index*/) {}
        virtual void ItemDeleted(int /*index*/) {}
        virtual void ItemsCleared() {}
        virtual void ItemsChanged() = 0;
    };

    explicit TMarkedItems(TListener& listener) : listener_(listener) {}
    TMarkedItems(const TMarkedItems&) = delete;
    TMarkedItems& operator=(const TMarkedItems&) = delete;

    int Count() const { return static_cast<int>(items_.size()); }
    const std::string& Strings(int index) const;
    int Add(const std::string& text);
    void Insert(int index, const std::string& text);
    void Delete(int index);
    void Clear();
    int IndexOf(const std::string& text) const;  // case-insensitive, -1 when absent

    // The mark of a text; setting it tells the listener nothing.
    bool Marked(int index) const { return At(index).marked; }
    void SetMarked(int index, bool on) { At(index).marked = on; }
    int MarkedCount() const;

private:
    struct Item {
        std::string text;
        bool marked = false;
    };
    Item& At(int index);
    const Item& At(int index) const;

    std::vector<Item> items_;
    TListener& listener_;
};

}  // namespace plat
