#pragma once
// The one clock of the user interface: tick count, double-click time and every
// timer (component timers and per-window timers) run on it. Production uses the
// real clock; tests install a FakeClock and move time by hand, so that timer ticks
// and double clicks happen exactly when the test says.
#include <cstdint>
#include <functional>
#include <map>
#include <memory>

namespace plat {

class Clock {
public:
    virtual ~Clock() = default;
    // Milliseconds since an arbitrary start, wrapping as the platform's does.
    virtual std::uint32_t TickCount() const = 0;
    // Calls onTick every intervalMs until stopped; returns an id above 0, unique
    // across all clocks of the process.
    virtual int StartTimer(unsigned intervalMs, std::function<void()> onTick) = 0;
    // Unknown ids (already stopped, or of another clock) are ignored.
    virtual void StopTimer(int id) = 0;
    virtual unsigned DoubleClickTime() const { return 500; }
    // What a polling loop does when it finds no message: the real clock lets
    // the window system deliver what is waiting; the fake clock moves time on.
    virtual void Idle() {}

protected:
    static int NextTimerId();
};

// The clock in use.
Clock& CurrentClock();
// Installs clock (nullptr restores the real clock); returns the previous one.
Clock* SetClock(Clock* clock);

inline std::uint32_t GetTickCount() { return CurrentClock().TickCount(); }
inline unsigned GetDoubleClickTime() { return CurrentClock().DoubleClickTime(); }

// Time moves only through Advance; due timers fire in time order, each as often
// as its interval fits. Installs itself while it lives.
class FakeClock : public Clock {
public:
    explicit FakeClock(std::uint32_t start = 100000);
    ~FakeClock() override;

    std::uint32_t TickCount() const override { return now_; }
    int StartTimer(unsigned intervalMs, std::function<void()> onTick) override;
    void StopTimer(int id) override;
    unsigned DoubleClickTime() const override { return doubleClickTime_; }
    void SetDoubleClickTime(unsigned ms) { doubleClickTime_ = ms; }

    void Advance(std::uint32_t ms);
    void Idle() override { Advance(idleStep_); }
    // How far an idle poll moves time (10 ms unless set).
    void SetIdleStep(std::uint32_t ms) { idleStep_ = ms; }
    int ActiveTimers() const { return static_cast<int>(timers_.size()); }

private:
    struct Timer {
        unsigned interval;
        std::uint64_t due;
        std::function<void()> onTick;
    };
    std::uint64_t nowFull_;
    std::uint32_t now_;
    unsigned doubleClickTime_ = 500;
    std::uint32_t idleStep_ = 10;
    std::map<int, Timer> timers_;
    Clock* previous_;
};

}  // namespace plat
