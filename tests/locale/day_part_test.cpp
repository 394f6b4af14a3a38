// A place's part of the day, and its own weekend from ICU's data of its region.
#include "locale/day_part.h"
#include "locale/locale_names.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

namespace {

constexpr int kSunday = 1, kMonday = 2, kFriday = 6, kSaturday = 7;

std::string restText(const RestDays &rest)
{
    static const char *const names[] = {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
    std::string text;
    for (std::size_t d = 0; d < 7; ++d)
        if (rest[d])
            text += text.empty() ? names[d] : std::string(" ") + names[d];
    return text;
}

TEST(DayPart, EachRegionRestsOnItsOwnDays)
{
    const struct {
        const char *region;
        const char *rest;
    } regions[] = {
        {"DE", "Sun Sat"}, {"US", "Sun Sat"}, {"SA", "Fri Sat"}, {"IL", "Fri Sat"},
        {"IN", "Sun"},     {"001", "Sun Sat"}, {"", "Sun Sat"},  {"ZZ", "Sun Sat"},
    };
    for (const auto &r : regions)
        EXPECT_EQ(restText(restDaysOf(r.region)), r.rest) << r.region;

    EXPECT_EQ(restText(restDaysOfZone("Asia/Riyadh")), "Fri Sat");
    EXPECT_EQ(restText(restDaysOfZone("Europe/Berlin")), "Sun Sat");
    EXPECT_EQ(restText(restDaysOfZone("Etc/UTC")), "Sun Sat");
    EXPECT_EQ(restText(restDaysOfZone("Nowhere/Nothing")), "Sun Sat");
}

TEST(DayPart, HoursOfAWorkingDayTheWeekendAndTheNight)
{
    const RestDays europe = restDaysOf("DE"), gulf = restDaysOf("SA");
    const struct {
        int weekday, hour;
        const RestDays *rest;
        DayPart part;
    } cases[] = {
        {kMonday, 5, &europe, DayPart::Night},         {kMonday, 6, &europe, DayPart::EarlyMorning},
        {kMonday, 7, &europe, DayPart::EarlyMorning},  {kMonday, 8, &europe, DayPart::Working},
        {kMonday, 17, &europe, DayPart::Working},      {kMonday, 18, &europe, DayPart::Evening},
        {kMonday, 21, &europe, DayPart::Evening},      {kMonday, 22, &europe, DayPart::Night},
        {kSaturday, 11, &europe, DayPart::Weekend},    {kSunday, 23, &europe, DayPart::Night},
        {kFriday, 11, &europe, DayPart::Working},      {kFriday, 11, &gulf, DayPart::Weekend},
        {kSunday, 11, &gulf, DayPart::Working},        {kSaturday, 2, &gulf, DayPart::Night},
    };
    for (const auto &c : cases)
        EXPECT_EQ(dayPartAt(c.weekday, c.hour, *c.rest), c.part) << c.weekday << " " << c.hour;
}

} // namespace

#if !defined(_WIN32)
// A locale name longer than ICU can hold aborted the first tick inside ICU's week
// data; dropped first, as the program does at start, it is no locale. Run in a
// fresh process, since ICU reads the environment's locale once. (Windows gives the
// program no such variables to read.)
TEST(DayPart, ALongLocaleNameNeverReachesIcu)
{
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    for (const char *variable : {"LANG", "LC_ALL", "LC_MESSAGES"}) {
        EXPECT_EXIT(
            {
                ::unsetenv("LC_ALL");
                ::setenv(variable, ("de_DE" + std::string(195, 'x')).c_str(), 1);
                localenames::dropUnusableLocaleNames();
                const RestDays rest = restDaysOf("DE");
                std::exit(rest[0] && rest[6] ? 0 : 1);
            },
            testing::ExitedWithCode(0), "")
            << variable;
    }
}
#endif
