// zone.tab as the finder reads it: its zone names become paths, so only plain ones pass.

#include "tz/zone_table.h"

#include <gtest/gtest.h>

namespace {

TEST(ZoneTable, RowsWithPlausibleCountriesAndZoneNames)
{
    const std::string text = "# comment\tXX\t+00\tEtc/Nowhere\n"
                             "MX\t+3144-10629\tAmerica/Ciudad_Juarez\tMountain Time US - Chihuahua\n"
                             "AR\t-3436-05827\tAmerica/Argentina/Buenos_Aires\r\n"
                             "\n"
                             "US\t+404251-0740023\n"            // no zone
                             "us\t+00\tAmerica/New_York\n"      // not a country code
                             "FR\t+00\t../../etc/passwd\n"      // climbs out of the zone folder
                             "FR\t+00\t/etc/passwd\n"           // an absolute path
                             "FR\t+00\tEurope//Paris\n"         // an empty part
                             "GB\t+513030-0000731\tEurope/London";
    const std::vector<ZoneTableRow> rows = ParseZoneTable(text);
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[0].countryCode, "MX");
    EXPECT_EQ(rows[0].zoneId, "America/Ciudad_Juarez");
    EXPECT_EQ(rows[1].zoneId, "America/Argentina/Buenos_Aires");
    EXPECT_EQ(rows[2].zoneId, "Europe/London");
    EXPECT_TRUE(isPlausibleZoneId("Etc/GMT+5"));
    EXPECT_FALSE(isPlausibleZoneId("Europe/."));
}

} // namespace
