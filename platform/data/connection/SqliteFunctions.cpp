#include "platform/data/connection/SqliteFunctions.h"

#include <sqlite3.h>

#include <cmath>
#include <string>

#include "platform/rtl/text/DateTime.h"

namespace plat {

namespace {

void Sqr(sqlite3_context* context, int, sqlite3_value** argv)
{
    if (sqlite3_value_type(argv[0]) == SQLITE_NULL) {
        sqlite3_result_null(context);
        return;
    }
    const double x = sqlite3_value_double(argv[0]);
    if (x < 0.0) {
        // Access stops the statement with an invalid-argument error; a Null lets the
        // caller see that there is no correlation instead of a failed analysis.
        sqlite3_result_null(context);
        return;
    }
    sqlite3_result_double(context, std::sqrt(x));
}

// Year, month and day of a stored date: ISO text, or a day count as TDateTime keeps it.
bool DateParts(sqlite3_value* value, int& year, int& month, int& day)
{
    switch (sqlite3_value_type(value)) {
    case SQLITE_TEXT: {
        const auto* text = reinterpret_cast<const char*>(sqlite3_value_text(value));
        TDateTime date;
        if (!TryIsoToDate(text, date))
            return false;
        DecodeDate(date, year, month, day);
        return true;
    }
    case SQLITE_INTEGER:
    case SQLITE_FLOAT:
        DecodeDate(TDateTime(sqlite3_value_double(value)), year, month, day);
        return true;
    default:
        return false;
    }
}

template <int Part>
void DatePart(sqlite3_context* context, int, sqlite3_value** argv)
{
    int parts[3] = {0, 0, 0};
    if (!DateParts(argv[0], parts[0], parts[1], parts[2])) {
        sqlite3_result_null(context);
        return;
    }
    sqlite3_result_int(context, parts[Part]);
}

// Welford's running mean and sum of squared deviations: stable for large totals.
struct TStDevState {
    sqlite3_int64 Count;
    double Mean;
    double M2;
};

void StDevStep(sqlite3_context* context, int, sqlite3_value** argv)
{
    auto* state = static_cast<TStDevState*>(sqlite3_aggregate_context(context, sizeof(TStDevState)));
    if (state == nullptr) {
        sqlite3_result_error_nomem(context);
        return;
    }
    if (sqlite3_value_type(argv[0]) == SQLITE_NULL)
        return;
    const double x = sqlite3_value_double(argv[0]);
    ++state->Count;
    const double delta = x - state->Mean;
    state->Mean += delta / static_cast<double>(state->Count);
    state->M2 += delta * (x - state->Mean);
}

void StDevFinal(sqlite3_context* context)
{
    auto* state = static_cast<TStDevState*>(sqlite3_aggregate_context(context, 0));
    if (state == nullptr || state->Count < 2) {
        sqlite3_result_null(context);
        return;
    }
    sqlite3_result_double(context, std::sqrt(state->M2 / static_cast<double>(state->Count - 1)));
}

}  // namespace

void RegisterAccessFunctions(sqlite3* db)
{
    constexpr int flags = SQLITE_UTF8 | SQLITE_DETERMINISTIC;
    sqlite3_create_function_v2(db, "sqr", 1, flags, nullptr, Sqr, nullptr, nullptr, nullptr);
    sqlite3_create_function_v2(db, "year", 1, flags, nullptr, DatePart<0>, nullptr, nullptr, nullptr);
    sqlite3_create_function_v2(db, "month", 1, flags, nullptr, DatePart<1>, nullptr, nullptr, nullptr);
    sqlite3_create_function_v2(db, "day", 1, flags, nullptr, DatePart<2>, nullptr, nullptr, nullptr);
    sqlite3_create_function_v2(db, "stdev", 1, flags, nullptr, nullptr, StDevStep, StDevFinal, nullptr);
}

namespace {

int RegisterOnConnection(sqlite3* db, const char** /*error*/, const sqlite3_api_routines* /*api*/)
{
    RegisterAccessFunctions(db);
    return SQLITE_OK;
}

}  // namespace

void RegisterAccessFunctionsOnNewConnections()
{
    // SQLite keeps one list per process and ignores an entry point given twice.
    static const int registered = sqlite3_auto_extension(reinterpret_cast<void (*)(void)>(&RegisterOnConnection));
    (void)registered;
}

}  // namespace plat
