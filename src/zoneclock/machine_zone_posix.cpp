// The machine's zone record, exact over a span, from the zone the machine names.
#include "zoneclock/machine_zone.h"

#include "tz/system_clock.h"
#include "tz/machine_zone.h"
#include "tz/zone_history.h"
#include "zoneclock/record_span.h"

#include <mutex>

namespace {

constexpr std::chrono::seconds kReach{2 * 366 * 86'400}; // two years either side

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
                          std::int32_t offsetSeconds, Instant t)
{
    const std::vector<OffsetSpan> &spans = timeline.spans();
    std::size_t at = 0;
    for (std::size_t i = 0; i < spans.size(); ++i) {
        const Instant end = i + 1 < spans.size() ? spans[i + 1].from : span.validUntil;
        if (spans[i].from <= t)
            at = i;
        if (end > span.validFrom && spans[i].from < span.validUntil && spans[i].offsetSeconds == offsetSeconds)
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
void rebuild(Held &h, Instant t)
{
    h.span = FixedOffsetRecord(0);
    storeName(h.span.info.StandardName, "UTC");
    storeName(h.span.info.DaylightName, "UTC");
    h.valid = true;
    if (!h.zone)
        return;
    const Instant until = t + kReach;
    const auto timeline = ZoneTimeline::build(*h.zone, t - kReach, until);
    if (!timeline || timeline->spans().empty())
        return;
    h.span = RecordAround(timeline->spans(), until, t);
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

win::TIME_ZONE_INFORMATION machineZoneAt(Instant now)
{
    static Held h;
    const std::lock_guard<std::mutex> guard(h.lock);
    // The record is the one of the second `now` falls in, as the zone files count.
    now = std::chrono::floor<std::chrono::seconds>(now);
    std::shared_ptr<const TzifZone> zone = machineTzifZone();
    if (h.valid && zone == h.zone && h.span.contains(now))
        return h.span.info;
    // Leaving the span is when a zone file updated on disk is looked for.
    if (h.valid && zone == h.zone)
        zone = machineTzifZone(true);
    h.zone = std::move(zone);
    rebuild(h, now);
    return h.span.info;
}

void win::GetTimeZoneInformation(TIME_ZONE_INFORMATION *info)
{
    *info = machineZoneAt(Instant{std::chrono::milliseconds{utcMillisecondsSinceEpoch()}});
}
