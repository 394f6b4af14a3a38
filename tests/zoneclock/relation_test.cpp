// The words that tell where a zone's clock stands against the user's.
#include "zoneclock/relation.h"

#include <gtest/gtest.h>

// The text joins three independent parts: the lead or lag between the two wall clocks, the zone's
// calendar day seen from the machine's, and the summer time flag.
TEST(ZoneRelationText, LeadLagDayAndSummerTime)
{
    // The machine's clock in every row unless said: Tuesday 5 March 2024, 10:00.
    const TDateTime here = EncodeDateTime(2024, 3, 5, 10, 0);
    struct Case {
        const char *what;
        // The day word follows the dates, not the size of the lead: 9 hours ahead of 10:00 is
        // 19:00, still today, while 1 hour ahead of 23:15 on 31 December is tomorrow. The last row
        // sets the clocks 0.4 seconds apart, which must still read as the same time.
        TDateTime zone, machine;
        // Chooses the closing words only. Both clocks already include any summer time, so the flag
        // must not shift the hours.
        bool daylight;
        const char *text;
    } cases[] = {
        {"same zone", here, here, false, "same time as you, today, no summer time"},
        {"Tokyo from London", EncodeDateTime(2024, 3, 5, 19, 0), here, false,
         "9 hours ahead of you, today, no summer time"},
        {"one hour behind", EncodeDateTime(2024, 3, 5, 9, 0), here, false,
         "1 hour behind you, today, no summer time"},
        {"India: half an hour", EncodeDateTime(2024, 3, 5, 15, 30), here, false,
         "5 hours 30 minutes ahead of you, today, no summer time"},
        {"Newfoundland in summer: half an hour behind", EncodeDateTime(2024, 3, 5, 7, 30), here,
         true, "2 hours 30 minutes behind you, today, summer time in force"},
        {"Nepal: a quarter hour", EncodeDateTime(2024, 3, 5, 15, 45), here, false,
         "5 hours 45 minutes ahead of you, today, no summer time"},
        {"a quarter hour alone", EncodeDateTime(2024, 3, 5, 10, 45), here, false,
         "45 minutes ahead of you, today, no summer time"},
        {"Kiribati at night: tomorrow", EncodeDateTime(2024, 3, 6, 12, 0),
         EncodeDateTime(2024, 3, 5, 22, 0), false, "14 hours ahead of you, tomorrow, no summer time"},
        {"Hawaii early: yesterday", EncodeDateTime(2024, 3, 4, 14, 0),
         EncodeDateTime(2024, 3, 5, 0, 30), false, "10 hours 30 minutes behind you, yesterday, no summer time"},
        {"across New Year", EncodeDateTime(2025, 1, 1, 0, 15),
         EncodeDateTime(2024, 12, 31, 23, 15), false, "1 hour ahead of you, tomorrow, no summer time"},
        {"a tick's rounding is no minute", here + 0.4 / 86400, here, true,
         "same time as you, today, summer time in force"},
    };
    for (const Case &c : cases)
        EXPECT_EQ(zoneRelationText(c.zone, c.machine, c.daylight), c.text) << c.what;
}
