#include "grid/support/sets/SetTree.h"

#include <array>
#include <cstddef>

namespace grid {

namespace {

TtsSetNode*& Link(TtsSetNode* node, int direction) { return direction > 0 ? node->Right : node->Left; }

std::int8_t Lean(int direction) { return static_cast<std::int8_t>(direction); }

// Rotates node A towards direction d, A's child C in that direction rising.
TtsSetNode* RotateSingle(TtsSetNode* a, int d)
{
    TtsSetNode* c = Link(a, d);
    Link(a, d) = Link(c, -d);
    Link(c, -d) = a;
    if (c->Balance != 0) {
        a->Balance = 0;
        c->Balance = 0;
    } else {
        // Only reached while deleting: the subtree keeps its height.
        a->Balance = Lean(d);
        c->Balance = Lean(-d);
    }
    return c;
}

// Rotates A towards d when A's child C leans the other way: C's inner child G rises.
TtsSetNode* RotateDouble(TtsSetNode* a, int d)
{
    TtsSetNode* c = Link(a, d);
    TtsSetNode* g = Link(c, -d);
    Link(a, d) = Link(g, -d);
    Link(c, -d) = Link(g, d);
    Link(g, -d) = a;
    Link(g, d) = c;
    if (g->Balance == d) {
        a->Balance = Lean(-d);
        c->Balance = 0;
    } else if (g->Balance == 0) {
        a->Balance = 0;
        c->Balance = 0;
    } else {
        a->Balance = 0;
        c->Balance = Lean(d);
    }
    g->Balance = 0;
    return g;
}

// Asks for both children while the node itself is compared, so that the next
// level's memory wait overlaps this one's work.
inline void PrefetchChildren(const TtsSetNode* node)
{
    __builtin_prefetch(node->Left);
    __builtin_prefetch(node->Right);
}

// An AVL tree of 2^31 nodes is less than 46 levels high.
constexpr std::size_t kMaxDepth = 64;

}  // namespace

void TtsSetNode::AssignNode(const TtsSetNode& source)
{
    Balance = source.Balance;
    Left = nullptr;
    Right = nullptr;
}

int TtsSetNode::CompareNode(const TtsCustomSet&, const void*) const { return tsKeyEqual; }

void TtsNodeStack::Push(TtsSetNode* node, int direction)
{
    if (count_ == Capacity())
        entries_.resize(entries_.size() + 10);
    entries_[static_cast<std::size_t>(count_++)] = Entry{node, direction};
}

TtsNodeStack::Entry TtsNodeStack::Pop()
{
    const Entry e = Top();
    if (count_ > 0)
        --count_;
    return e;
}

TtsNodeStack::Entry TtsNodeStack::Get(int position) const
{
    if (position < 1 || position > count_)
        return Entry{};
    return entries_[static_cast<std::size_t>(position - 1)];
}

void TtsNodeStack::Put(int position, TtsSetNode* node, int direction)
{
    if (position >= 1 && position <= count_)
        entries_[static_cast<std::size_t>(position - 1)] = Entry{node, direction};
}

void* TtsSetList::Get(int index) const
{
    if (index < 1 || index > Size())
        return nullptr;
    return items_[static_cast<std::size_t>(index - 1)];
}

void TtsSetList::Put(int index, void* item)
{
    if (index >= 1 && index <= Size())
        items_[static_cast<std::size_t>(index - 1)] = item;
}

TtsCustomSet::~TtsCustomSet() { FreeSubtree(root_); }

std::unique_ptr<TtsSetNode> TtsCustomSet::CreateNode(const void*) { return std::make_unique<TtsSetNode>(); }

TtsSetNode* TtsCustomSet::NewNode(const void* key)
{
    TtsSetNode* node = CreateNode(key).release();
    node->Balance = 0;
    ++count_;
    return node;
}

void TtsCustomSet::FreeSubtree(TtsSetNode* node)
{
    while (node) {
        FreeSubtree(node->Left);
        TtsSetNode* right = node->Right;
        delete node;
        node = right;
    }
}

void TtsCustomSet::Clear()
{
    FreeSubtree(root_);
    root_ = nullptr;
    count_ = 0;
}

void TtsCustomSet::ReplaceChild(TtsSetNode* parent, int direction, TtsSetNode* child)
{
    if (parent)
        Link(parent, direction) = child;
    else
        root_ = child;
}

TtsSetNode* TtsCustomSet::Insert(const void* key)
{
    TtsSetNode* parent = nullptr;
    int direction = 0;
    return InsertAt(key, parent, direction);
}

void TtsCustomSet::ReplaceNode(TtsSetNode* node, TtsSetNode* parent, int direction, TtsSetNode* replacement)
{
    replacement->Left = node->Left;
    replacement->Right = node->Right;
    replacement->Balance = node->Balance;
    ReplaceChild(parent, direction, replacement);
    node->Left = nullptr;
    node->Right = nullptr;
    node->Balance = 0;
}

TtsSetNode* TtsCustomSet::InsertAt(const void* key, TtsSetNode*& parent, int& direction)
{
    parent = nullptr;
    direction = 0;
    if (!root_) {
        root_ = NewNode(key);
        return root_;
    }
    // The path from the root, with the direction taken at each node.
    std::array<TtsSetNode*, kMaxDepth> nodes;
    std::array<int, kMaxDepth> dirs;
    std::size_t depth = 0;
    std::size_t critical = 0;  // the last node on the path that leans, else the root
    TtsSetNode* p = root_;
    for (;;) {
        PrefetchChildren(p);
        const int cmp = p->CompareNode(*this, key);
        if (cmp == tsKeyEqual) {
            if (depth > 0) {
                parent = nodes[depth - 1];
                direction = dirs[depth - 1];
            }
            return p;
        }
        if (p->Balance != 0)
            critical = depth;
        const int dir = cmp == tsKeyBefore ? -1 : 1;
        nodes[depth] = p;
        dirs[depth] = dir;
        ++depth;
        TtsSetNode* next = Link(p, dir);
        if (!next)
            break;
        p = next;
    }
    TtsSetNode* node = NewNode(key);
    Link(p, dirs[depth - 1]) = node;

    // Below the critical node every node on the path balanced before and now leans to the new node.
    for (std::size_t i = critical + 1; i < depth; ++i)
        nodes[i]->Balance = Lean(dirs[i]);

    TtsSetNode* a = nodes[critical];
    const int d = dirs[critical];
    if (a->Balance == 0) {
        a->Balance = Lean(d);
    } else if (a->Balance == -d) {
        a->Balance = 0;
    } else {
        TtsSetNode* c = Link(a, d);
        TtsSetNode* top = c->Balance == d ? RotateSingle(a, d) : RotateDouble(a, d);
        if (critical == 0)
            root_ = top;
        else
            Link(nodes[critical - 1], dirs[critical - 1]) = top;
    }
    return node;
}

TtsSetNode* TtsCustomSet::FindNode(TtsSetNode* node, const void* key) const
{
    while (node) {
        PrefetchChildren(node);
        const int cmp = node->CompareSearchKey(*this, key);
        if (cmp == tsKeyEqual)
            return node;
        node = cmp == tsKeyBefore ? node->Left : node->Right;
    }
    return nullptr;
}

std::unique_ptr<TtsSetNode> TtsCustomSet::Delete(const void* key)
{
    path_.Clear();
    TtsSetNode* p = root_;
    while (p) {
        PrefetchChildren(p);
        const int cmp = p->CompareSearchKey(*this, key);
        if (cmp == tsKeyEqual)
            break;
        const int dir = cmp == tsKeyBefore ? -1 : 1;
        path_.Push(p, dir);
        p = Link(p, dir);
    }
    if (!p)
        return nullptr;

    // A node with two children gives way to its in-order successor, which is unlinked instead.
    TtsSetNode* removed = p;
    int deletedPos = 0;
    if (p->Left && p->Right) {
        path_.Push(p, 1);
        deletedPos = path_.Count();
        removed = p->Right;
        while (removed->Left) {
            path_.Push(removed, -1);
            removed = removed->Left;
        }
    }
    TtsSetNode* child = removed->Left ? removed->Left : removed->Right;
    const TtsNodeStack::Entry parent = path_.Top();
    ReplaceChild(parent.Node, parent.Direction, child);
    --count_;

    if (deletedPos > 0) {
        removed->Left = p->Left;
        removed->Right = p->Right;
        removed->Balance = p->Balance;
        path_.Put(deletedPos, removed, 1);
        const TtsNodeStack::Entry above = path_.Get(deletedPos - 1);
        ReplaceChild(above.Node, above.Direction, removed);
    }

    // Walk back up while the subtree that lost a level changes the height of its parent.
    while (path_.Count() > 0) {
        const TtsNodeStack::Entry e = path_.Pop();
        TtsSetNode* n = e.Node;
        const int d = e.Direction;
        if (n->Balance == 0) {
            n->Balance = Lean(-d);
            break;
        }
        if (n->Balance == d) {
            n->Balance = 0;
            continue;
        }
        const int heavy = -d;
        TtsSetNode* s = Link(n, heavy);
        const bool heightKept = s->Balance == 0;
        TtsSetNode* top = s->Balance == d ? RotateDouble(n, heavy) : RotateSingle(n, heavy);
        const TtsNodeStack::Entry above = path_.Top();
        ReplaceChild(above.Node, above.Direction, top);
        if (heightKept)
            break;
    }
    p->Left = nullptr;
    p->Right = nullptr;
    p->Balance = 0;
    return std::unique_ptr<TtsSetNode>(p);
}

void TtsCustomSet::CopyInto(TtsSetNode*& slot, const TtsSetNode* node)
{
    if (!node)
        return;
    // The copy is linked before its subtrees are made, so a failing factory leaves a
    // tree that Clear can free.
    slot = NewNode(const_cast<TtsSetNode*>(node)->Value());
    slot->AssignNode(*node);
    CopyInto(slot->Left, node->Left);
    CopyInto(slot->Right, node->Right);
}

void TtsCustomSet::Assign(const TtsCustomSet& source)
{
    if (&source == this)
        return;
    struct CopyingScope {
        int& depth;
        explicit CopyingScope(int& d) : depth(d) { ++depth; }
        ~CopyingScope() { --depth; }
    } scope(copying_);
    Clear();
    try {
        CopyInto(root_, source.root_);
    } catch (...) {
        Clear();
        throw;
    }
}

std::vector<TtsSetNode*> TtsCustomSet::InOrderNodes() const
{
    std::vector<TtsSetNode*> nodes;
    nodes.reserve(static_cast<std::size_t>(count_));
    std::vector<TtsSetNode*> stack;
    TtsSetNode* node = root_;
    while (node || !stack.empty()) {
        while (node) {
            stack.push_back(node);
            node = node->Left;
        }
        node = stack.back();
        stack.pop_back();
        nodes.push_back(node);
        node = node->Right;
    }
    return nodes;
}

std::unique_ptr<TtsSetList> TtsCustomSet::ToList() const
{
    auto list = std::make_unique<TtsSetList>(count_);
    int index = 0;
    for (TtsSetNode* node : InOrderNodes())
        list->Put(++index, node->Value());
    return list;
}

std::vector<std::unique_ptr<TtsSetNode>> TtsCustomSet::TakeAll()
{
    std::vector<std::unique_ptr<TtsSetNode>> nodes;
    nodes.reserve(static_cast<std::size_t>(count_));
    for (TtsSetNode* node : InOrderNodes()) {
        node->Left = node->Right = nullptr;
        node->Balance = 0;
        nodes.emplace_back(node);
    }
    root_ = nullptr;
    count_ = 0;
    return nodes;
}

}  // namespace grid
