// Building the record exact around an instant, and proving where it stays exact.

#include "zoneclock/record_span.h"

#include "tz/civil.h"
#include "zoneclock/clock.h"
#include "zoneclock/datetime.h"

#include <algorithm>
#include <limits>
#include <optional>

namespace {

constexpr std::int64_t kSecondsPerDay = 86'400;
constexpr std::int64_t kFarPast = std::numeric_limits<std::int64_t>::min();
constexpr std::int64_t kFarFuture = std::numeric_limits<std::int64_t>::max();

// Offsets east in seconds become biases west in minutes here, and only here.
int biasMinutes(std::int32_t offsetSeconds) { return -static_cast<int>(civil::floorDiv(offsetSeconds, 60)); }

bool wholeMinute(std::int32_t offsetSeconds) { return offsetSeconds % 60 == 0; }

// A change as a calendar-day rule of its own year (wYear not 0), at the wall-clock
// time of the clock in force before it.
win::SYSTEMTIME calendarRule(std::int64_t atSeconds, std::int32_t clockOffsetSeconds)
{
    const std::int64_t wall = atSeconds + clockOffsetSeconds;
    const std::int64_t days = civil::floorDiv(wall, kSecondsPerDay);
    const std::int64_t second = wall - days * kSecondsPerDay;
    const civil::Date d = civil::dateFromUnixDays(days);
    win::SYSTEMTIME st;
    st.wYear = static_cast<win::WORD>(d.year);
    st.wMonth = static_cast<win::WORD>(d.month);
    st.wDayOfWeek = static_cast<win::WORD>(civil::weekdayOfUnixDays(days));
    st.wDay = static_cast<win::WORD>(d.day);
    st.wHour = static_cast<win::WORD>(second / 3600);
    st.wMinute = static_cast<win::WORD>(second / 60 % 60);
    st.wSecond = static_cast<win::WORD>(second % 60);
    return st;
}

class Builder {
public:
    Builder(const std::vector<OffsetSpan> &offsets, std::int64_t untilSeconds, std::int64_t t)
        : m_spans(offsets), m_untilSeconds(untilSeconds), m_t(t)
    {
    }

    // Span i: [startMs(i), endMs(i)).
    std::int64_t startMs(std::size_t i) const { return clockMsFromUnixSeconds(m_spans[i].fromSeconds); }
    std::int64_t endMs(std::size_t i) const
    {
        return clockMsFromUnixSeconds(i + 1 < m_spans.size() ? m_spans[i + 1].fromSeconds : m_untilSeconds);
    }

    std::size_t spanAt(std::int64_t ms) const
    {
        std::size_t i = 0;
        while (i + 1 < m_spans.size() && startMs(i + 1) <= ms)
            ++i;
        return i;
    }

    ZoneRecordSpan fixed(std::size_t i) const
    {
        ZoneRecordSpan r;
        r.info.Bias = biasMinutes(m_spans[i].offsetSeconds);
        r.validFromMs = startMs(i);
        r.validUntilMs = endMs(i);
        return r;
    }

    // Spans a and a + 1 as one daylight period beside standard time, when they are.
    std::optional<ZoneRecordSpan> pair(std::size_t a) const
    {
        if (a + 1 >= m_spans.size())
            return std::nullopt;
        const OffsetSpan &first = m_spans[a];
        const OffsetSpan &second = m_spans[a + 1];
        if (first.isDst == second.isDst || !wholeMinute(first.offsetSeconds) ||
            !wholeMinute(second.offsetSeconds))
            return std::nullopt;
        const std::size_t dst = first.isDst ? a : a + 1;
        const std::int32_t standard = first.isDst ? second.offsetSeconds : first.offsetSeconds;
        const std::int32_t daylight = m_spans[dst].offsetSeconds;
        // Both ends of the daylight period must be changes the zone really makes.
        if (dst == 0 || dst + 1 >= m_spans.size())
            return std::nullopt;

        ZoneRecordSpan r;
        r.info.Bias = biasMinutes(standard);
        r.info.DaylightBias = -(daylight - standard) / 60;
        // DaylightDate is read on the standard clock, StandardDate on the daylight one.
        r.info.DaylightDate = calendarRule(m_spans[dst].fromSeconds, standard);
        r.info.StandardDate = calendarRule(m_spans[dst + 1].fromSeconds, daylight);
        if (!prove(r.info, a, a + 1, r.validFromMs, r.validUntilMs))
            return std::nullopt;
        return r;
    }

private:
    // Narrows [startMs(a), endMs(b)) to the part around t where the record's clock
    // equals the zone's: both change at the same instants and agree after each.
    bool prove(const win::TIME_ZONE_INFORMATION &info, std::size_t a, std::size_t b, std::int64_t &lo,
               std::int64_t &hi) const
    {
        lo = startMs(a);
        hi = endMs(b);
        std::vector<std::int64_t> zoneChanges;
        for (std::size_t i = a + 1; i <= b; ++i)
            zoneChanges.push_back(startMs(i));
        std::vector<std::int64_t> recordChanges;
        const std::int64_t firstYear = DecodeDateTime(FromMilliseconds(lo)).year - 1;
        const std::int64_t lastYear = DecodeDateTime(FromMilliseconds(hi)).year + 1;
        for (std::int64_t y = firstYear; y <= lastYear; ++y) {
            if (const auto c = RuleChangesInYear(info, y)) {
                recordChanges.push_back(c->toDaylightMs);
                recordChanges.push_back(c->toStandardMs);
            }
        }
        auto cut = [&](std::int64_t at) {
            if (at <= lo || at >= hi)
                return;
            if (at <= m_t)
                lo = at;
            else
                hi = at;
        };
        auto contains = [](const std::vector<std::int64_t> &v, std::int64_t x) {
            return std::find(v.begin(), v.end(), x) != v.end();
        };
        for (const std::int64_t c : recordChanges)
            if (!contains(zoneChanges, c))
                cut(c);
        for (const std::int64_t c : zoneChanges)
            if (!contains(recordChanges, c))
                cut(c);
        if (m_t < lo || m_t >= hi)
            return false;
        auto agreesAt = [&](std::int64_t ms) {
            return ZoneBiasAt(info, FromMilliseconds(ms)) == biasMinutes(m_spans[spanAt(ms)].offsetSeconds);
        };
        if (!agreesAt(lo))
            return false;
        for (const std::int64_t c : zoneChanges)
            if (c > lo && c < hi && !agreesAt(c))
                return false;
        return true;
    }

    const std::vector<OffsetSpan> &m_spans;
    std::int64_t m_untilSeconds;
    std::int64_t m_t;
};

} // namespace

std::int64_t clockMsFromUnixSeconds(std::int64_t unixSeconds)
{
    return (unixSeconds + civil::kUnixEpochDay * kSecondsPerDay) * 1000;
}

std::int64_t unixSecondsFromClockMs(std::int64_t clockMs)
{
    return civil::floorDiv(clockMs, 1000) - civil::kUnixEpochDay * kSecondsPerDay;
}

ZoneRecordSpan RecordAround(const std::vector<OffsetSpan> &offsets, std::int64_t untilSeconds,
                            std::int64_t utcMs)
{
    const Builder builder(offsets, untilSeconds, utcMs);
    const std::size_t i = builder.spanAt(utcMs);
    // The candidates that hold at utcMs; the one that lasts longest wins, so that the
    // clock rebuilds as seldom as it can, and a pair of rules wins over the bare
    // offset where both last as long, since it also tells daylight time apart.
    ZoneRecordSpan best = builder.fixed(i);
    auto consider = [&](const std::optional<ZoneRecordSpan> &r) {
        if (r && r->contains(utcMs) &&
            (r->validUntilMs > best.validUntilMs ||
             (r->validUntilMs == best.validUntilMs && r->validFromMs <= best.validFromMs)))
            best = *r;
    };
    consider(builder.pair(i));
    if (i > 0)
        consider(builder.pair(i - 1));
    return best;
}

ZoneRecordSpan FixedOffsetRecord(int offsetMinutesEast)
{
    ZoneRecordSpan r;
    r.info.Bias = -offsetMinutesEast;
    r.validFromMs = kFarPast;
    r.validUntilMs = kFarFuture;
    return r;
}
