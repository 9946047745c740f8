#pragma once
// For targets that make a control per input: the events the control posted (paint
// requests) run when this goes out of scope, declared before the control, so once the
// control is freed they find it gone and end in the input that made them. No event
// loop runs, and an input that left them for the next one would end with more
// allocations than it freed, which libFuzzer answers by running it again to look for
// a leak.
#include <QCoreApplication>

namespace fuzz {

struct FlushPostedEventsAtEnd {
    FlushPostedEventsAtEnd() = default;
    FlushPostedEventsAtEnd(const FlushPostedEventsAtEnd&) = delete;
    FlushPostedEventsAtEnd& operator=(const FlushPostedEventsAtEnd&) = delete;
    ~FlushPostedEventsAtEnd() { QCoreApplication::sendPostedEvents(); }
};

}  // namespace fuzz
