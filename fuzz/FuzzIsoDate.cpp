// Dates as the databases hand them over: ISO text read by hand when written in full,
// else through the general reader. Whatever reads as a date must write back as ISO
// text that reads to the same date.
#include <cmath>
#include <string>

#include "fuzz/FuzzTarget.h"
#include "platform/rtl/text/DateTime.h"

void fuzz::FuzzOne(std::string_view input)
{
    const std::string text(input);
    plat::TDateTime date;
    if (!plat::TryIsoToDate(text, date))
        return;
    plat::TDateTime back;
    Check(plat::TryIsoToDate(plat::DateToIso(date), back), "a date read from ISO text writes back as ISO text");
    Check(std::abs(back.Value - date.Value) < 1.0 / 86400.0, "the written ISO text reads back to the same date");
}
