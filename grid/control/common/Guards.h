#pragma once
// Small helpers the grid's setters share: storing a changed value, and
// counters and flags raised for the duration of a step.
#include <utility>

namespace grid {

// Stores value in field; false when it was already there.
template <typename T>
bool Change(T& field, const T& value)
{
    if (field == value)
        return false;
    field = value;
    return true;
}

// Raises a lock count for its life; lowering never goes below zero.
class LockCount {
public:
    explicit LockCount(int& count) : count_(count) { ++count_; }
    ~LockCount() { count_ = count_ > 0 ? count_ - 1 : 0; }
    LockCount(const LockCount&) = delete;
    LockCount& operator=(const LockCount&) = delete;

private:
    int& count_;
};

// Raises a flag for its life and puts back what it was.
class FlagGuard {
public:
    explicit FlagGuard(bool& flag) : flag_(flag), old_(flag) { flag_ = true; }
    ~FlagGuard() { flag_ = old_; }
    FlagGuard(const FlagGuard&) = delete;
    FlagGuard& operator=(const FlagGuard&) = delete;

private:
    bool& flag_;
    bool old_;
};

// Runs a step when it goes out of scope, also when what came before it failed.
template <typename F>
class AtExit {
public:
    explicit AtExit(F step) : step_(std::move(step)) {}
    ~AtExit() { step_(); }
    AtExit(const AtExit&) = delete;
    AtExit& operator=(const AtExit&) = delete;

private:
    F step_;
};

}  // namespace grid
