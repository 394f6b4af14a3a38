// Building the record exact around an instant, and proving where it stays exact.

#include "zoneclock/record_span.h"

#include "base/civil.h"
#include "zoneclock/clock.h"
#include "zoneclock/datetime.h"

#include <algorithm>
#include <optional>

namespace {

constexpr std::int64_t kSecondsPerDay = 86'400;

// Offsets east in seconds become biases west in minutes here, and only here.
int biasMinutes(std::int32_t offsetSeconds) { return -static_cast<int>(civil::floorDiv(offsetSeconds, 60)); }

bool wholeMinute(std::int32_t offsetSeconds) { return offsetSeconds % 60 == 0; }

// A change as a calendar-day rule of its own year (wYear not 0), at the wall-clock
// time of the clock in force before it. Changes fall on whole seconds, as the zone
// files count.
win::SYSTEMTIME calendarRule(Instant at, std::int32_t clockOffsetSeconds)
{
    const std::int64_t wall = unixSecondsOf(at) + clockOffsetSeconds;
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
    Builder(const std::vector<OffsetSpan> &offsets, Instant until, Instant t)
        : m_spans(offsets), m_until(until), m_t(t)
    {
    }

    // Span i: [start(i), end(i)).
    Instant start(std::size_t i) const { return m_spans[i].from; }
    Instant end(std::size_t i) const { return i + 1 < m_spans.size() ? m_spans[i + 1].from : m_until; }

    std::size_t spanAt(Instant t) const
    {
        std::size_t i = 0;
        while (i + 1 < m_spans.size() && start(i + 1) <= t)
            ++i;
        return i;
    }

    ZoneRecordSpan fixed(std::size_t i) const
    {
        ZoneRecordSpan r;
        r.info.Bias = biasMinutes(m_spans[i].offsetSeconds);
        if (!wholeMinute(m_spans[i].offsetSeconds))
            r.unevenOffsetSeconds = m_spans[i].offsetSeconds;
        r.validFrom = start(i);
        r.validUntil = end(i);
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
        r.info.DaylightDate = calendarRule(m_spans[dst].from, standard);
        r.info.StandardDate = calendarRule(m_spans[dst + 1].from, daylight);
        if (!prove(r.info, a, a + 1, r.validFrom, r.validUntil))
            return std::nullopt;
        return r;
    }

private:
    // Narrows [start(a), end(b)) to the part around t where the record's clock
    // equals the zone's: both change at the same instants and agree after each.
    bool prove(const win::TIME_ZONE_INFORMATION &info, std::size_t a, std::size_t b, Instant &lo,
               Instant &hi) const
    {
        lo = start(a);
        hi = end(b);
        std::vector<Instant> zoneChanges;
        for (std::size_t i = a + 1; i <= b; ++i)
            zoneChanges.push_back(start(i));
        std::vector<Instant> recordChanges;
        const std::int64_t firstYear = DecodeDateTime(DateTimeOf(lo)).year - 1;
        const std::int64_t lastYear = DecodeDateTime(DateTimeOf(hi)).year + 1;
        for (std::int64_t y = firstYear; y <= lastYear; ++y) {
            if (const auto c = RuleChangesInYear(info, y)) {
                recordChanges.push_back(c->toDaylight);
                recordChanges.push_back(c->toStandard);
            }
        }
        auto cut = [&](Instant at) {
            if (at <= lo || at >= hi)
                return;
            if (at <= m_t)
                lo = at;
            else
                hi = at;
        };
        auto contains = [](const std::vector<Instant> &v, Instant x) {
            return std::find(v.begin(), v.end(), x) != v.end();
        };
        for (const Instant c : recordChanges)
            if (!contains(zoneChanges, c))
                cut(c);
        for (const Instant c : zoneChanges)
            if (!contains(recordChanges, c))
                cut(c);
        if (m_t < lo || m_t >= hi)
            return false;
        auto agreesAt = [&](Instant t) {
            return ZoneBiasAt(info, t) == biasMinutes(m_spans[spanAt(t)].offsetSeconds);
        };
        if (!agreesAt(lo))
            return false;
        for (const Instant c : zoneChanges)
            if (c > lo && c < hi && !agreesAt(c))
                return false;
        return true;
    }

    const std::vector<OffsetSpan> &m_spans;
    Instant m_until;
    Instant m_t;
};

} // namespace

ZoneRecordSpan RecordAround(const std::vector<OffsetSpan> &offsets, Instant until, Instant utc)
{
    const Builder builder(offsets, until, utc);
    const std::size_t i = builder.spanAt(utc);
    // The candidates that hold at utc; the one that lasts longest wins, so that the
    // clock rebuilds as seldom as it can, and a pair of rules wins over the bare
    // offset where both last as long, since it also tells daylight time apart.
    ZoneRecordSpan best = builder.fixed(i);
    auto consider = [&](const std::optional<ZoneRecordSpan> &r) {
        if (r && r->contains(utc) &&
            (r->validUntil > best.validUntil ||
             (r->validUntil == best.validUntil && r->validFrom <= best.validFrom)))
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
    r.validFrom = kFarPast;
    r.validUntil = kFarFuture;
    return r;
}
