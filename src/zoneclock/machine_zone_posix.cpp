// The machine's zone record, exact over a span, from the zone the machine names.
#include "zoneclock/machine_zone.h"

#include "platform/system_clock.h"
#include "tz/civil.h"
#include "tz/machine_zone.h"
#include "tz/zone_history.h"
#include "zoneclock/record_span.h"

#include <mutex>

namespace {

constexpr std::int64_t kSecondsPerYear = 366 * 86'400;

void storeName(win::WCHAR (&field)[32], const std::string &text)
{
    // Abbreviations are ASCII; any other byte of a damaged file shows as '?'.
    std::size_t n = 0;
    for (; n < text.size() && n < 31; ++n) {
        const auto c = static_cast<unsigned char>(text[n]);
        field[n] = c < 0x80 ? static_cast<win::WCHAR>(c) : u'?';
    }
    for (; n < 32; ++n)
        field[n] = 0;
}

// The abbreviation of the first span within the record's stretch that keeps
// `offsetSeconds`; that of the span at `t` when none does.
const std::string &nameOf(const ZoneTimeline &timeline, const TzifZone &zone, const ZoneRecordSpan &span,
                          std::int32_t offsetSeconds, std::int64_t t)
{
    const std::vector<OffsetSpan> &spans = timeline.spans();
    const std::int64_t from = unixSecondsFromClockMs(span.validFromMs);
    const std::int64_t until = unixSecondsFromClockMs(span.validUntilMs);
    std::size_t at = 0;
    for (std::size_t i = 0; i < spans.size(); ++i) {
        const std::int64_t end = i + 1 < spans.size() ? spans[i + 1].fromSeconds : until;
        if (spans[i].fromSeconds <= t)
            at = i;
        if (end > from && spans[i].fromSeconds < until && spans[i].offsetSeconds == offsetSeconds)
            return timeline.abbreviation(zone, i);
    }
    return timeline.abbreviation(zone, at);
}

struct Held {
    std::mutex lock;
    bool valid = false;
    std::shared_ptr<const TzifZone> zone;
    ZoneRecordSpan span;
};

// The record around `t`: the span the clocks would hold, named after the zone's
// abbreviations; UTC when the machine names no usable zone.
void rebuild(Held &h, std::int64_t t)
{
    h.span = FixedOffsetRecord(0);
    storeName(h.span.info.StandardName, "UTC");
    storeName(h.span.info.DaylightName, "UTC");
    h.valid = true;
    if (!h.zone)
        return;
    const std::int64_t until = t + 2 * kSecondsPerYear;
    const auto timeline = ZoneTimeline::build(*h.zone, t - 2 * kSecondsPerYear, until);
    if (!timeline || timeline->spans().empty())
        return;
    h.span = RecordAround(timeline->spans(), until, clockMsFromUnixSeconds(t));
    const win::TIME_ZONE_INFORMATION &info = h.span.info;
    const std::int32_t standard = -info.Bias * 60;
    const std::string standardName = nameOf(*timeline, *h.zone, h.span, standard, t);
    storeName(h.span.info.StandardName, standardName);
    if (info.DaylightDate.wMonth != 0)
        storeName(h.span.info.DaylightName,
                  nameOf(*timeline, *h.zone, h.span, -(info.Bias + info.DaylightBias) * 60, t));
    else
        storeName(h.span.info.DaylightName, standardName);
}

} // namespace

win::TIME_ZONE_INFORMATION machineZoneAt(std::int64_t unixSeconds)
{
    static Held h;
    const std::lock_guard<std::mutex> guard(h.lock);
    const std::int64_t ms = clockMsFromUnixSeconds(unixSeconds);
    std::shared_ptr<const TzifZone> zone = machineTzifZone();
    if (h.valid && zone == h.zone && h.span.contains(ms))
        return h.span.info;
    // Leaving the span is when a zone file updated on disk is looked for.
    if (h.valid && zone == h.zone)
        zone = machineTzifZone(true);
    h.zone = std::move(zone);
    rebuild(h, unixSeconds);
    return h.span.info;
}

void win::GetTimeZoneInformation(TIME_ZONE_INFORMATION *info)
{
    *info = machineZoneAt(civil::floorDiv(utcMillisecondsSinceEpoch(), 1000));
}
