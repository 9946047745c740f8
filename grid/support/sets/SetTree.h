#pragma once
// Height-balanced (AVL) binary trees: the node and set bases every ordered set
// of the grid library builds on, the path stack used while deleting and the
// 1-based list a set hands out of its payloads in key order.
#include <cstdint>
#include <memory>
#include <vector>

namespace grid {

class TtsCustomSet;

// Answers of the ordering protocol: where a key lies relative to a node.
enum : int { tsKeyBefore = 0, tsKeyEqual = 1, tsKeyAfter = 2 };

class TtsSetNode {
public:
    TtsSetNode() = default;
    TtsSetNode(const TtsSetNode&) = delete;
    TtsSetNode& operator=(const TtsSetNode&) = delete;
    virtual ~TtsSetNode() = default;

    // Takes the source's balance and leaves this node unlinked; a copy of a tree
    // keeps the shape of the original.
    virtual void AssignNode(const TtsSetNode& source);
    // Where the payload addressed by key lies relative to this node.
    virtual int CompareNode(const TtsCustomSet& set, const void* key) const;
    // The same for a search key; nodes whose search key differs from their payload
    // override it (element nodes compare a key array).
    virtual int CompareSearchKey(const TtsCustomSet& set, const void* key) const { return CompareNode(set, key); }
    // Address of the payload (nullptr for the bare node).
    virtual void* Value() { return nullptr; }

    TtsSetNode* Left = nullptr;
    TtsSetNode* Right = nullptr;
    // -1 the left subtree is one level higher, 0 equal, +1 the right one is.
    std::int8_t Balance = 0;
};

// A stack of (node, direction) steps, read by 1-based position.
class TtsNodeStack {
public:
    struct Entry {
        TtsSetNode* Node = nullptr;
        int Direction = 0;  // +1 stepped right, -1 stepped left
    };

    void Clear() { count_ = 0; }
    void Push(TtsSetNode* node, int direction);
    Entry Pop();
    Entry Top() const { return Get(count_); }
    // (nullptr, 0) outside 1..Count.
    Entry Get(int position) const;
    void Put(int position, TtsSetNode* node, int direction);
    int Count() const { return count_; }
    int Capacity() const { return static_cast<int>(entries_.size()); }

private:
    std::vector<Entry> entries_;
    int count_ = 0;
};

// A fixed-size array of borrowed pointers indexed from 1.
class TtsSetList {
public:
    explicit TtsSetList(int size) : items_(static_cast<std::size_t>(size > 0 ? size : 0), nullptr) {}
    int Size() const { return static_cast<int>(items_.size()); }
    int Count() const { return Size(); }
    // nullptr outside 1..Size.
    void* Get(int index) const;
    // Ignored outside 1..Size.
    void Put(int index, void* item);

private:
    std::vector<void*> items_;
};

class TtsCustomSet {
public:
    TtsCustomSet() = default;
    TtsCustomSet(const TtsCustomSet&) = delete;
    TtsCustomSet& operator=(const TtsCustomSet&) = delete;
    virtual ~TtsCustomSet();

    // Replaces the tree by a copy of the source's, node by node, with the same shape.
    virtual void Assign(const TtsCustomSet& source);
    virtual void Clear();

    // The node with an equal key, or a new node made from key, inserted and balanced.
    TtsSetNode* Insert(const void* key);
    // Searches from node downwards by CompareSearchKey.
    TtsSetNode* FindNode(TtsSetNode* node, const void* key) const;
    // Unlinks the node of key and hands it to the caller; nullptr when absent.
    std::unique_ptr<TtsSetNode> Delete(const void* key);
    // The payloads of all nodes in key order; the list belongs to the caller.
    std::unique_ptr<TtsSetList> ToList() const;
    // Unlinks every node, in the tree's order, without comparing keys (their order
    // may have changed), and hands them to the caller; the set is left empty.
    std::vector<std::unique_ptr<TtsSetNode>> TakeAll();

    int Count() const { return count_; }
    TtsSetNode* Root() const { return root_; }
    // True while Assign copies nodes, so that factories can clone what they are given.
    bool IsCopying() const { return copying_ > 0; }

protected:
    // The node factory; key addresses the payload of the new node.
    virtual std::unique_ptr<TtsSetNode> CreateNode(const void* key);
    TtsSetNode* NewNode(const void* key);
    // Insert that, when an equal node is already there, also tells where it hangs:
    // its parent (nullptr for the root) and side.
    TtsSetNode* InsertAt(const void* key, TtsSetNode*& parent, int& direction);
    // Puts replacement in the tree place of node (same links and balance); node is left unlinked.
    void ReplaceNode(TtsSetNode* node, TtsSetNode* parent, int direction, TtsSetNode* replacement);

private:
    // Every node in key order (a walk of the links, no comparisons).
    std::vector<TtsSetNode*> InOrderNodes() const;
    // Puts a deep copy of the subtree under node into slot.
    void CopyInto(TtsSetNode*& slot, const TtsSetNode* node);
    void FreeSubtree(TtsSetNode* node);
    void ReplaceChild(TtsSetNode* parent, int direction, TtsSetNode* child);

    TtsSetNode* root_ = nullptr;
    int count_ = 0;
    int copying_ = 0;
    TtsNodeStack path_;
};

}  // namespace grid
