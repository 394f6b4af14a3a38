// The date and time pattern engine, on patterns as a locale may give them: the
// pattern applied, the short and long date patterns it may nest, and separators.
#include "zoneclock/date_format.h"

#include "fuzz_input.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    std::vector<std::string> pieces = fuzz::splitAtNul(fuzz::bytesOf(data, size), 6);
    pieces.resize(6);
    FormatSettings fs;
    fs.shortDateFormat = pieces[1];
    fs.longDateFormat = pieces[2];
    fs.dateSeparator = pieces[3];
    fs.timeSeparator = pieces[4];
    fs.leadingZeroItem = pieces[5];
    fs.clockItem = pieces[5];
    // An instant the clock can show: from the input's length, over years 1601..9999.
    CalendarFields t;
    t.year = 1601 + static_cast<int>(size % 8399);
    t.month = 1 + static_cast<int>(size % 12);
    t.day = 1 + static_cast<int>(size % 28);
    t.hour = static_cast<int>(size % 24);
    t.minute = static_cast<int>(size % 60);
    t.second = static_cast<int>(size * 7 % 60);
    t.dayOfWeek = 1 + static_cast<int>(size % 7);
    formatDateTime(pieces[0], t, fs);
    dateTimeText(t, fs);
    timeText(t, fs);
    return 0;
}
