#include "platform/ui/core/application/Clock.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QPointer>
#include <QTimer>
#include <atomic>
#include <limits>

namespace plat {

int Clock::NextTimerId()
{
    static std::atomic<int> next{0};
    return ++next;
}

namespace {

class RealClock : public Clock {
public:
    RealClock() { elapsed_.start(); }
    ~RealClock() override
    {
        for (auto& [id, timer] : timers_)
            delete timer.data();
    }

    std::uint32_t TickCount() const override
    {
        return static_cast<std::uint32_t>(static_cast<std::uint64_t>(elapsed_.elapsed()) + 100000);
    }

    int StartTimer(unsigned intervalMs, std::function<void()> onTick) override
    {
        const int id = NextTimerId();
        auto* timer = new QTimer();
        timer->setInterval(static_cast<int>(intervalMs));
        QObject::connect(timer, &QTimer::timeout, std::move(onTick));
        timer->start();
        timers_[id] = timer;
        return id;
    }

    void Idle() override { QCoreApplication::processEvents(QEventLoop::AllEvents); }

    void StopTimer(int id) override
    {
        const auto it = timers_.find(id);
        if (it == timers_.end())
            return;
        // Stopped now, whatever loop runs next: the deletion waits for the loop
        // the stop was made in (a timer may stop itself inside its own tick), and
        // a modal run entered meanwhile must not deliver another tick to a
        // handler whose owner is gone.
        if (QTimer* timer = it->second.data()) {
            timer->stop();
            QObject::disconnect(timer, &QTimer::timeout, nullptr, nullptr);
            timer->deleteLater();
        }
        timers_.erase(it);
    }

private:
    QElapsedTimer elapsed_;
    std::map<int, QPointer<QTimer>> timers_;
};

Clock* g_clock = nullptr;

RealClock& TheRealClock()
{
    static RealClock clock;
    return clock;
}

}  // namespace

Clock& CurrentClock() { return g_clock != nullptr ? *g_clock : TheRealClock(); }

Clock* SetClock(Clock* clock)
{
    Clock* previous = g_clock;
    g_clock = clock;
    return previous;
}

FakeClock::FakeClock(std::uint32_t start) : nowFull_(start), now_(start), previous_(SetClock(this)) {}

FakeClock::~FakeClock()
{
    if (g_clock == this)
        SetClock(previous_);
}

int FakeClock::StartTimer(unsigned intervalMs, std::function<void()> onTick)
{
    const int id = NextTimerId();
    const unsigned interval = intervalMs == 0 ? 1 : intervalMs;
    timers_[id] = Timer{interval, nowFull_ + interval, std::move(onTick)};
    return id;
}

void FakeClock::StopTimer(int id) { timers_.erase(id); }

void FakeClock::Advance(std::uint32_t ms)
{
    const std::uint64_t target = nowFull_ + ms;
    for (;;) {
        int dueId = 0;
        std::uint64_t dueAt = std::numeric_limits<std::uint64_t>::max();
        for (const auto& [id, timer] : timers_)
            if (timer.due <= target && timer.due < dueAt) {
                dueAt = timer.due;
                dueId = id;
            }
        if (dueId == 0)
            break;
        nowFull_ = dueAt;
        now_ = static_cast<std::uint32_t>(nowFull_);
        Timer& timer = timers_.at(dueId);
        timer.due += timer.interval;
        // The handler may stop or start timers, so it runs on a copy.
        const auto onTick = timer.onTick;
        onTick();
    }
    nowFull_ = target;
    now_ = static_cast<std::uint32_t>(nowFull_);
}

}  // namespace plat
