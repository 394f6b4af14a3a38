// A typed moment, in English and in a locale's own forms, and the instant it is in a
// zone whose summer time starts and ends: what the user types reaches both.
#include "zoneclock/moment_input.h"
#include "zoneclock/clock.h"
#include "zoneclock/local_moment.h"

#include "fuzz_input.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    if (size == 0)
        return 0;
    FormatSettings fs;
    if (data[0] & 1) { // day before month, dots, a 24-hour clock, no designators
        fs.shortDateFormat = "dd/mm/yyyy";
        fs.dateSeparator = ".";
        fs.timeSeparator = data[0] & 2 ? "." : ":";
        fs.timeAMString = fs.timePMString = "";
        fs.clockItem = "1";
        fs.longDayNames[4] = "Donnerstag";
        fs.shortMonthNames[2] = "M\xC3\xA4r";
    }
    CalendarFields today;
    today.year = 2026;
    today.month = 1 + data[0] % 12;
    today.day = 28;
    const TypedMoment moment = ReadTypedMoment(fuzz::bytesOf(data + 1, size - 1), today, fs);
    if (!moment.local)
        return 0;
    const CalendarFields &f = *moment.local;
    win::TIME_ZONE_INFORMATION europe{};
    europe.Bias = -60;
    europe.DaylightBias = -60;
    europe.DaylightDate = {0, 3, 0, 5, 2, 0, 0, 0};
    europe.StandardDate = {0, 10, 0, 5, 3, 0, 0, 0};
    ReadLocalTime(EncodeDateTime(f.year, f.month, f.day, f.hour, f.minute, f.second),
                  [&](Instant utc) { return -ZoneBiasAt(europe, utc); });
    return 0;
}
