// horizel-zones --meet: its command line, and the stretches it lists over the
// catalogue filled from the pinned zone files.

#include "meeting/meet_listing.h"

#include "catalog/test_store.h"
#include "catalog/tz_database_fill.h"
#include "catalog/zone_catalog.h"
#include "catalog/zone_listing.h"
#include "catalog/zone_records.h"
#include "support/pinned_tz.h"

#include <gtest/gtest.h>

#include <sstream>

namespace {

// Parsing gives either options or an error text: an accepted line leaves the error empty, a
// refused one has a message and no options. The rows pin the edges: two to four zones, 1 to 366
// days, no empty name between commas, no option given twice. Whether a zone exists is not decided
// here; Mars/Olympus_Mons in the last test gets through the parser too.
TEST(MeetListingArgs, TwoToFourZonesAnInstantAndANumberOfDays)
{
    struct Case {
        std::vector<std::string> args;
        bool ok;
    } cases[] = {
        {{"--meet", "America/New_York,Europe/Berlin"}, true},
        {{"--meet", "1,2,3,4", "--days", "366", "--from", "2027-07-06T00:00:00Z"}, true},
        {{"--meet", "Europe/Berlin"}, false},
        {{"--meet", "1,2,3,4,5"}, false},
        {{"--meet", "1,,2"}, false},
        {{"--meet", "1,2", "--days", "0"}, false},
        {{"--meet", "1,2", "--days", "367"}, false},
        {{"--meet", "1,2", "--days", "-3"}, false},
        {{"--meet", "1,2", "--days"}, false},
        {{"--meet", "1,2", "--days", "3", "--days", "4"}, false},
        {{"--meet", "1,2", "--from", "2027-07-06 00:00"}, false},
        {{"--meet", "1,2", "--at", "2027-07-06T00:00:00Z"}, false},
        {{"--meet"}, false},
    };
    for (const Case &c : cases) {
        const MeetArgs parsed = ParseMeetListingArgs(c.args);
        // The last argument labels the row when it fails; no row is empty, so back() is defined.
        EXPECT_EQ(parsed.options.has_value(), c.ok) << c.args.back();
        EXPECT_EQ(parsed.error.empty(), c.ok) << parsed.error;
    }
}

class MeetListingOfTheCatalogue : public teststore::StoreTest {
protected:
    void SetUp() override
    {
        StoreTest::SetUp();
        // The database is filled before the catalogue is made; 2027 is the year every stretch
        // expected below falls in.
        FillTimeZoneDatabase(2027);
        CreateZoneCatalog();
    }
    // Takes command-line words through the parser and on to the search. --from is passed each
    // time, so the instant dereferenced below is set and the result does not hang on the current
    // time. The arguments must be ones the parser accepts.
    MeetListing list(const std::string &zones, const char *from, const char *days)
    {
        const MeetArgs parsed = ParseMeetListingArgs({"--meet", zones, "--from", from, "--days", days});
        EXPECT_TRUE(parsed.options) << parsed.error;
        return ListMeetings(*parsed.options, *parsed.options->from, records);
    }
    // Each line's first two fields.
    static std::vector<std::string> heads(const std::string &text)
    {
        std::vector<std::string> out;
        std::istringstream lines(text);
        // The inner find gives the first tab, the outer one the second, and the line is cut there:
        // "all", a tab and the stretch stay, the zones' own times go. A line with fewer than two
        // tabs is kept whole, since find then gives npos.
        for (std::string line; std::getline(lines, line);)
            out.push_back(line.substr(0, line.find('\t', line.find('\t') + 1)));
        return out;
    }
    // A member, so it is constructed before SetUp fills the database and is destroyed only after
    // TearDown.
    const test_support::PinnedZones pinned;
    TzDatabaseRecords records;
};

// Working hours run from 08:00 to 18:00 local. In the first list 12:00Z is 08:00 in New York and
// 15:00Z is 18:00 in Jerusalem; 9 July is Jerusalem's Friday.
TEST_F(MeetListingOfTheCatalogue, TheStretchesThatSuitAllAndTheBestWhereNoneDoes)
{
    using Lines = std::vector<std::string>;
    // Jerusalem rests on Friday, the others on the weekend.
    EXPECT_EQ(heads(list("America/New_York,Europe/London,Europe/Berlin,Asia/Jerusalem", "2027-07-06T00:00:00Z", "7").text),
              (Lines{"all\t2027-07-06T12:00Z/2027-07-06T15:00Z", "all\t2027-07-07T12:00Z/2027-07-07T15:00Z",
                     "all\t2027-07-08T12:00Z/2027-07-08T15:00Z", "all\t2027-07-12T12:00Z/2027-07-12T15:00Z"}));
    // New York and Sydney: two hours while New York is on standard time, one once it
    // is on summer time (14 March), none once Sydney is off its own (4 April).
    EXPECT_EQ(heads(list("America/New_York,Australia/Sydney", "2027-03-08T00:00:00Z", "30").text),
              (Lines{"all\t2027-03-08T21:00Z/2027-03-08T23:00Z", "all\t2027-03-09T21:00Z/2027-03-09T23:00Z",
                     "all\t2027-03-10T21:00Z/2027-03-10T23:00Z", "all\t2027-03-11T21:00Z/2027-03-11T23:00Z",
                     "all\t2027-03-15T21:00Z/2027-03-15T22:00Z", "all\t2027-03-16T21:00Z/2027-03-16T22:00Z",
                     "all\t2027-03-17T21:00Z/2027-03-17T22:00Z", "all\t2027-03-18T21:00Z/2027-03-18T22:00Z",
                     "all\t2027-03-22T21:00Z/2027-03-22T22:00Z", "all\t2027-03-23T21:00Z/2027-03-23T22:00Z",
                     "all\t2027-03-24T21:00Z/2027-03-24T22:00Z", "all\t2027-03-25T21:00Z/2027-03-25T22:00Z",
                     "all\t2027-03-29T21:00Z/2027-03-29T22:00Z", "all\t2027-03-30T21:00Z/2027-03-30T22:00Z",
                     "all\t2027-03-31T21:00Z/2027-03-31T22:00Z", "all\t2027-04-01T21:00Z/2027-04-01T22:00Z"}));
    // Each zone's own times with its offset in force; Kathmandu rests on Saturday,
    // Kolkata on Sunday.
    EXPECT_EQ(list("Asia/Kolkata,Asia/Kathmandu", "2027-07-09T13:00:00Z", "3").text,
              "all\t2027-07-12T02:30Z/2027-07-12T12:15Z\tAsia/Kolkata=2027-07-12T08:00+05:30/2027-07-12T17:45+05:30"
              "\tAsia/Kathmandu=2027-07-12T08:15+05:45/2027-07-12T18:00+05:45\n");
    // No common hour: the best, marked as such, with the part of the day of each.
    EXPECT_EQ(list("America/New_York,Europe/Berlin,Asia/Tokyo,Pacific/Apia", "2027-07-06T00:00:00Z", "14").text,
              "best: 2 of 4 in working hours\t2027-07-06T06:00Z/2027-07-06T09:00Z"
              "\tAmerica/New_York=2027-07-06T02:00-04:00/2027-07-06T05:00-04:00 night"
              "\tEurope/Berlin=2027-07-06T08:00+02:00/2027-07-06T11:00+02:00 working"
              "\tAsia/Tokyo=2027-07-06T15:00+09:00/2027-07-06T18:00+09:00 working"
              "\tPacific/Apia=2027-07-06T19:00+13:00/2027-07-06T22:00+13:00 evening\n");
    // 10:00Z is 06:00 in New York and 13:00Z is 22:00 in Tokyo, the two ends of the waking day.
    // Fourteen days are searched, yet only one line comes back when no stretch suits all.
    EXPECT_EQ(heads(list("America/New_York,Europe/London,Europe/Berlin,Asia/Tokyo", "2027-07-06T00:00:00Z", "14").text),
              (Lines{"best: all awake\t2027-07-06T10:00Z/2027-07-06T13:00Z"}));

    // One unknown zone spoils the whole listing: no text for Berlin alone, and an error that names
    // the culprit.
    const MeetListing unknown = list("Europe/Berlin,Mars/Olympus_Mons", "2027-07-06T00:00:00Z", "14");
    EXPECT_EQ(unknown.text, "");
    EXPECT_NE(unknown.error.find("Mars/Olympus_Mons"), std::string::npos);
}

} // namespace
