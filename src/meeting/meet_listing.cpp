// horizel-zones --meet: when two to four zones are all in working hours.

#include "meeting/meet_listing.h"

#include "catalog/zone_catalog.h"
#include "catalog/zone_listing.h"
#include "meeting/meeting_times.h"
#include "zoneclock/clock.h"
#include "zoneclock/record_offsets.h"

#include <bit>
#include <cstdio>

// Reads the arguments of the meeting listing and turns named zones into lines of text.
// ParseMeetListingArgs yields either options or a reason, and ListMeetings takes those options
// with a start instant. It resolves each zone to a MeetingPlace, then tries three searches in
// falling order of worth, stopping at the first that finds something. Failures come back as text
// in the result; nothing is printed here.
const char *const kMeetListingUsage =
    "usage: horizel-zones --meet ZONE,ZONE[,ZONE[,ZONE]] [--from YYYY-MM-DDTHH:MM:SSZ] [--days N]\n"
    "  ZONE: a catalogue index or a tz id; N: 1 to 366 days (default 14)";

namespace {

std::vector<std::string> splitCommas(const std::string &text)
{
    // Starts with one empty part so that back() is valid from the first character. Empty parts are
    // kept: "3,,5" gives "3", "" and "5", and a trailing comma gives an empty last part, which the
    // parser then refuses.
    std::vector<std::string> parts{{}};
    for (const char c : text) {
        if (c == ',')
            parts.emplace_back();
        else
            parts.back() += c;
    }
    return parts;
}

// "2027-07-06T08:00-04:00", "2027-07-06T12:00Z" for UTC itself.
std::string isoAt(Instant at, std::int32_t offsetSeconds, bool utc)
{
    // The instant is shifted by the offset and decoded as if it were UTC, which gives the local
    // clock's fields. The sign is printed apart from the magnitude: -14400 gives 14400 / 3600 = 4
    // and 14400 / 60 % 60 = 0, so "-04:00"; 19800 gives "+05:30".
    const CalendarFields f = DecodeDateTime(DateTimeOf(at + std::chrono::seconds{offsetSeconds}));
    char text[48];
    const std::int32_t magnitude = offsetSeconds < 0 ? -offsetSeconds : offsetSeconds;
    if (utc)
        std::snprintf(text, sizeof text, "%04d-%02d-%02dT%02d:%02dZ", f.year, f.month, f.day, f.hour, f.minute);
    else
        std::snprintf(text, sizeof text, "%04d-%02d-%02dT%02d:%02d%c%02d:%02d", f.year, f.month, f.day, f.hour,
                      f.minute, offsetSeconds < 0 ? '-' : '+', magnitude / 3600, magnitude / 60 % 60);
    return text;
}

const char *partWord(DayPart part)
{
    switch (part) {
    case DayPart::Working:
        return "working";
    case DayPart::EarlyMorning:
        return "early";
    case DayPart::Evening:
        return "evening";
    case DayPart::Night:
        return "night";
    case DayPart::Weekend:
        return "weekend";
    }
    // Reached only by a value that is none of the cases above.
    return "";
}

} // namespace

MeetArgs ParseMeetListingArgs(const std::vector<std::string> &args)
{
    // The size is tested first, so args[0] and args[1] exist when they are read.
    if (args.size() < 2 || args[0] != "--meet")
        return {std::nullopt, "--meet must come first, followed by the zones"};
    MeetListingOptions options;
    options.zones = splitCommas(args[1]);
    if (options.zones.size() < 2 || options.zones.size() > 4)
        return {std::nullopt, "--meet takes two to four zones, joined by commas"};
    for (const auto &zone : options.zones)
        if (zone.empty())
            return {std::nullopt, "--meet: an empty zone between commas"};
    bool daysGiven = false;
    // Options come in pairs of name and value, hence the step of two; a name left without its
    // value is caught before args[i + 1] is read.
    for (std::size_t i = 2; i < args.size(); i += 2) {
        if (i + 1 >= args.size())
            return {std::nullopt, args[i] + " needs a value"};
        const std::string &value = args[i + 1];
        // A second --from fails this test because the first filled options.from, and so ends as
        // "unexpected" in the last branch; daysGiven does the same for --days, whose default hides
        // whether it was given.
        if (args[i] == "--from" && !options.from) {
            options.from = ParseUtcInstant(value);
            if (!options.from)
                return {std::nullopt, "--from: not an instant of the form YYYY-MM-DDTHH:MM:SSZ: " + value};
        } else if (args[i] == "--days" && !daysGiven) {
            daysGiven = true;
            // The length and digit tests must come before std::stoi: with one to three digits it
            // can neither throw nor overflow. "007" passes as 7; "0" and "367" are refused by the
            // range.
            if (value.empty() || value.size() > 3 || value.find_first_not_of("0123456789") != std::string::npos ||
                std::stoi(value) < 1 || std::stoi(value) > 366)
                return {std::nullopt, "--days: a whole number of days from 1 to 366: " + value};
            options.days = std::stoi(value);
        } else {
            return {std::nullopt, "unexpected " + args[i]};
        }
    }
    return {options, {}};
}

MeetListing ListMeetings(const MeetListingOptions &options, Instant from, SystemZoneRecords &records)
{
    // Days are counted as 24 hours each from `from`, not as calendar days of any zone, and `to`
    // itself is outside the window.
    const Instant to = from + std::chrono::hours{24} * options.days;
    std::vector<MeetingPlace> places;
    std::vector<std::string> ids;
    for (const std::string &zone : options.zones) {
        const int index = FindListingZone(zone, records);
        std::string keyName, displayName;
        win::TIME_ZONE_INFORMATION zoneInfo{};
        if (index < 0 || !GetZoneAt(index, keyName, displayName, zoneInfo))
            return {{}, "no zone of the catalogue is " + zone + ": give its index (0 to " +
                            std::to_string(GetZoneCount() - 1) + ") or the tz id it follows"};
        // The label falls back to the key name when the zone has no tz id. ids and places are
        // filled together, so index n means the same zone in both.
        const std::string ianaId = records.ianaIdOf(keyName).value_or("");
        ids.push_back(ianaId.empty() ? keyName : ianaId);
        // The offsets the listing's own lines show: the record exact at each instant.
        const auto recordAt = [&records, &keyName, &zoneInfo](Instant t) {
            // Captures this pass's keyName and zoneInfo by reference, so it must not be kept
            // beyond the pass.
            if (auto span = records.recordAround(keyName, t))
                return *span;
            // With no record around the instant, the catalogue's own zone information stands in.
            ZoneRecordSpan fixed = FixedOffsetRecord(0);
            fixed.info = zoneInfo;
            return fixed;
        };
        // The offsets must reach beyond the window, because MostInWorkingHours looks a day past
        // either end and may return a stretch that runs on after `to`.
        const auto margin = std::chrono::hours{48};
        places.push_back({RecordOffsetsBetween(recordAt, from - margin, to + margin), restDaysOfZone(ianaId)});
    }
    const auto line = [&](const std::string &mark, const Stretch &s, bool parts) {
        // The offset is looked up separately for each end, so a stretch that crosses a clock
        // change shows both offsets.
        std::string text = mark + '\t' + isoAt(s.from, 0, true) + '/' + isoAt(s.to, 0, true);
        for (std::size_t n = 0; n < places.size(); ++n) {
            const PlaceMoment start = PlaceMomentAt(places[n], s.from), end = PlaceMomentAt(places[n], s.to);
            text += '\t' + ids[n] + '=' + isoAt(s.from, start.offsetSeconds, false) + '/' +
                    isoAt(s.to, end.offsetSeconds, false);
            if (parts)
                text += std::string(" ") + partWord(start.part);
        }
        return text + '\n';
    };
    MeetListing out;
    // These stretches are cut to the window, so the first may start at `from` although the shared
    // hours began earlier.
    for (const Stretch &s : CommonStretches(places, from, to))
        out.text += line("all", s, false);
    if (!out.text.empty())
        return out;
    // Reached only when no stretch suits all at work; front() is the earliest, since the stretches
    // come in order of time.
    if (const auto awake = CommonStretches(places, from, to, MeetingHours::Awake); !awake.empty())
        return {line("best: all awake", awake.front(), true), {}};
    // Each set bit of `working` is one place at work, so a mask of binary 1011 among four places
    // reads "3 of 4".
    if (const auto best = MostInWorkingHours(places, from, to))
        return {line("best: " + std::to_string(std::popcount(best->working)) + " of " +
                         std::to_string(places.size()) + " in working hours",
                     best->stretch, true),
                {}};
    // Text and error are both empty here: the zones were found, but no search gave a stretch.
    return out;
}
