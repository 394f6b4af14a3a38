#pragma once
// The clock source the window's tests install: the machine runs on UTC, both clocks
// read the one instant the test sets, and the weekdays are named in English unless
// the test gives the names a locale would.

#include "zoneclock/clock.h"
#include "zoneclock/datetime.h"

#include <array>
#include <cstddef>
#include <string>

namespace test_support {

class FixedClock : public ClockSource {
public:
    TDateTime now = EncodeDateTime(2024, 3, 5, 0, 30, 15); // a Tuesday
    Instant utcNow() override { return InstantOf(now); }
    TDateTime localNow() override { return now; }
    win::TIME_ZONE_INFORMATION machineZone(Instant) override { return {}; }
    // 1 = Sunday .. 7 = Saturday, as the clock source counts.
    std::string weekdayName(int dayOfWeek) override
    {
        const auto day = static_cast<std::size_t>(dayOfWeek + 6) % 7;
        if (!weekdayNames.front().empty())
            return weekdayNames[day];
        static const char *const english[] = {"Sunday",   "Monday", "Tuesday", "Wednesday",
                                              "Thursday", "Friday", "Saturday"};
        return english[day];
    }
    // Sunday first; left empty, the English names.
    std::array<std::string, 7> weekdayNames{};
};

} // namespace test_support
