// The offsets a clock shows, read off the records it follows.

#include "zoneclock/record_offsets.h"

#include "base/civil.h"
#include "zoneclock/clock.h"
#include "zoneclock/zone_slot.h"

#include <algorithm>

std::vector<OffsetSpan> RecordOffsetsBetween(const std::function<ZoneRecordSpan(Instant)> &recordAt, Instant from,
                                             Instant to)
{
    std::vector<OffsetSpan> out;
    const auto add = [&out](Instant at, int biasMinutes) {
        const std::int32_t offset = -biasMinutes * 60;
        if (out.empty() || out.back().offsetSeconds != offset)
            out.push_back({at, offset, false});
    };
    Instant t = from;
    while (t < to) {
        const ZoneRecordSpan span = recordAt(t);
        // A span that does not hold t would never move the walk on.
        const Instant end = span.validUntil > t ? std::min(span.validUntil, to) : to;
        std::vector<Instant> cuts{t};
        // The record's rules fire inside its span, on the years it covers (a day's
        // margin for the local dates about New Year).
        const auto yearOf = [](Instant i) {
            const std::int64_t s = unixSecondsOf(i);
            return civil::dateFromUnixDays(s / 86'400 - (s % 86'400 < 0 ? 1 : 0)).year;
        };
        for (auto year = yearOf(t - std::chrono::hours{24}); year <= yearOf(end + std::chrono::hours{24}); ++year)
            if (const auto changes = RuleChangesInYear(span.info, year))
                for (const Instant c : {changes->toDaylight, changes->toStandard})
                    if (c > t && c < end)
                        cuts.push_back(c);
        std::sort(cuts.begin(), cuts.end());
        for (const Instant c : cuts)
            add(c, ZoneBiasAt(span.info, c));
        t = end;
    }
    return out;
}

std::vector<OffsetSpan> SlotOffsetsBetween(TZoneSlot &slot, Instant from, Instant to)
{
    return RecordOffsetsBetween(
        [&slot](Instant t) {
            ZoneRecordSpan span = FixedOffsetRecord(0);
            span.info = SlotRecordAt(slot, t);
            // A slot that follows records holds the one exact at t; one that does not
            // reads its bound record at every instant.
            if (slot.Followed.built && slot.Followed.keyName == slot.KeyName && slot.Followed.span.contains(t)) {
                span.validFrom = slot.Followed.span.validFrom;
                span.validUntil = slot.Followed.span.validUntil;
            }
            return span;
        },
        from, to);
}
