// The clocks and horizel-zones against Windows' own local time, zone by zone, at
// both sides of every change of this year and across New Year.
#include "windows_zones.h"

#include "catalog/system_zones.h"
#include "catalog/zone_catalog.h"
#include "os/files.h"
#include "zoneclock/clock.h"
#include "zoneclock/datetime.h"
#include "zoneclock/zone_slot.h"

#include <cmath>
#include <cstdio>
#include <set>
#include <sstream>

namespace {

using namespace windows_zones;

// Runs a program and gives what it wrote to its standard output, byte for byte.
std::optional<std::string> runCaptured(const std::wstring &program, const std::wstring &arguments)
{
    // Both ends of the pipe start out inheritable. The read end is then taken out of inheritance,
    // so of the two only the write end passes to the child.
    SECURITY_ATTRIBUTES inherit{sizeof inherit, nullptr, TRUE};
    HANDLE readEnd = nullptr, writeEnd = nullptr;
    if (!::CreatePipe(&readEnd, &writeEnd, &inherit, 0))
        return std::nullopt;
    ::SetHandleInformation(readEnd, HANDLE_FLAG_INHERIT, 0);
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    startup.dwFlags = STARTF_USESTDHANDLES;
    startup.hStdOutput = writeEnd;
    startup.hStdError = ::GetStdHandle(STD_ERROR_HANDLE);
    startup.hStdInput = ::GetStdHandle(STD_INPUT_HANDLE);
    // The quotes keep a program path with spaces together as the first argument. CreateProcessW
    // may write into its command line, so it gets the string's own buffer and not a constant.
    std::wstring commandLine = L"\"" + program + L"\" " + arguments;
    PROCESS_INFORMATION process{};
    const BOOL started = ::CreateProcessW(program.c_str(), commandLine.data(), nullptr, nullptr, TRUE, 0,
                                          nullptr, nullptr, &startup, &process);
    ::CloseHandle(writeEnd);
    // This process's copy of the write end is closed by now, started or not. While it stayed open,
    // the reading below would never come to the pipe's end.
    if (!started) {
        ::CloseHandle(readEnd);
        return std::nullopt;
    }
    std::string out;
    char buf[65536];
    DWORD got = 0;
    // ReadFile fails once the child's write end is closed and the pipe is empty, which ends the
    // loop. The pipe is drained before the wait for the process: a child with more output than the
    // pipe holds would otherwise block on writing while this side waits for it to end.
    while (::ReadFile(readEnd, buf, sizeof buf, &got, nullptr) && got > 0)
        out.append(buf, got);
    ::CloseHandle(readEnd);
    ::WaitForSingleObject(process.hProcess, INFINITE);
    // Starts as a failure, so an exit code that cannot be read also gives nullopt.
    DWORD exitCode = 1;
    ::GetExitCodeProcess(process.hProcess, &exitCode);
    ::CloseHandle(process.hProcess);
    ::CloseHandle(process.hThread);
    if (exitCode != 0)
        return std::nullopt;
    return out;
}

std::wstring horizelZones()
{
    std::string path = files::programDir() + HORIZEL_ZONES_FROM_TESTS;
    for (char &c : path)
        if (c == '/')
            c = '\\';
    return win32::wide(path);
}

// The format must take six numbers, from year down to second. The longest text used here, such as
// 2027-03-28T01:00:00Z, has 20 characters and fits the buffer with its terminator.
std::string timeText(std::int64_t unixSeconds, const char *format)
{
    const ::SYSTEMTIME st = systemTimeOf(unixSeconds);
    char text[32];
    std::snprintf(text, sizeof text, format, st.wYear, st.wMonth, st.wDay, st.wHour, st.wMinute, st.wSecond);
    return text;
}

// As --at takes an instant, and as the listing shows a local time.
std::string isoInstant(std::int64_t unixSeconds)
{
    return timeText(unixSeconds, "%04u-%02u-%02uT%02u:%02u:%02uZ");
}
// The value is already shifted to the zone's local time, so it is spelled as it stands, with no Z
// to mark it as UTC.
std::string listedTime(std::int64_t local) { return timeText(local, "%04u-%02u-%02u %02u:%02u:%02u"); }

// Empty fields between tabs are kept, so positions hold: "a", tab, tab, "b" gives three fields. An
// empty field after a last tab is dropped, and an empty line gives none.
std::vector<std::string> fieldsOf(const std::string &line)
{
    std::vector<std::string> fields;
    std::string field;
    std::istringstream in(line);
    while (std::getline(in, field, '\t'))
        fields.push_back(field);
    return fields;
}

// Starts the program once for each instant and compares its lines with the registry's zones by
// position, so a zone missing or out of order fails at its index or key name before any time is
// compared.
TEST(LocalTimeAgainstWindows, TheListingAgreesWithWindowsOnEveryZoneAtBothSidesOfThisYearsChanges)
{
    const std::vector<RawZone> zones = registryZones();
    ASSERT_FALSE(zones.empty());
    const int year = currentYear();
    // Zones that change at the same moment share one entry, which saves running the program again
    // for the same instant.
    std::set<std::int64_t> instants;
    for (const RawZone &zone : zones)
        for (std::int64_t change :
             offsetChanges(zone.keyName, newYearUnixSeconds(year), newYearUnixSeconds(year + 1))) {
            // The last second of the old offset and the first of the new one: a change applied a
            // second early or late fails one of the two.
            instants.insert(change - 1);
            instants.insert(change);
        }
    ASSERT_FALSE(instants.empty()) << "no zone changes its offset in " << year;

    int compared = 0;
    for (std::int64_t instant : instants) {
        const std::string at = isoInstant(instant);
        const auto listing = runCaptured(horizelZones(), L"--at " + win32::wide(at));
        ASSERT_TRUE(listing) << "horizel-zones --at " << at;
        ASSERT_EQ(listing->find('\r'), std::string::npos) << "lines end in \\n alone";
        std::istringstream lines(*listing);
        std::string line;
        std::size_t index = 0;
        for (; std::getline(lines, line); ++index) {
            const auto fields = fieldsOf(line);
            // These two guards must end the test before fields and zones are indexed below.
            ASSERT_GE(fields.size(), 6u) << line;
            ASSERT_LT(index, zones.size()) << line;
            const RawZone &zone = zones[index];
            ASSERT_EQ(fields[0], std::to_string(index));
            ASSERT_EQ(fields[1], win32::utf8(zone.keyName)) << "the registry's order";
            const auto windows = windowsLocalTime(zone.keyName, instant);
            ASSERT_TRUE(windows) << fields[1];
            EXPECT_EQ(fields[3], listedTime(windows->localUnixSeconds)) << fields[1] << " at " << at;
            EXPECT_EQ(fields[4], std::to_string(windows->biasMinutes)) << fields[1] << " at " << at;
            ++compared;
        }
        // A listing that stops early passes every check in the loop; only the count of its lines
        // shows the missing zones.
        EXPECT_EQ(index, zones.size()) << "every zone of the registry is listed, at " << at;
    }
    std::printf("horizel-zones agreed with Windows %d times: %zu zones at %zu instants of %d\n", compared,
                zones.size(), instants.size(), year);
}

class SlotsAgainstWindows : public ::testing::Test {
protected:
    void SetUp() override
    {
        PrepareZoneDatabase(currentYear());
        CreateZoneCatalog();
    }
    void TearDown() override { DestroyZoneCatalog(); }
};

// A slot's clock reads the record of its instant's year, rebuilt as the year turns,
// and shows New Year in each zone as Windows does.
TEST_F(SlotsAgainstWindows, EverySlotAgreesWithWindowsHourByHourAcrossNewYear)
{
    // The slot is kept through all the instants of its zone, in rising order, so the record it
    // used for the old year must give way to the new year's on the way.
    const int year = currentYear();
    int compared = 0;
    for (int i = 0; i < GetZoneCount(); ++i) {
        TZoneSlot slot;
        ASSERT_TRUE(GetZoneAt(i, slot.KeyName, slot.DisplayName, slot.ZoneInfo));
        const std::wstring keyName = win32::wide(slot.KeyName);
        const std::int64_t newYear = newYearUnixSeconds(year + 1);
        // Fifteen hours each way take in the New Year of zones from UTC+14, fourteen hours before
        // UTC's, to UTC-12, twelve hours after. Half-hour steps make 61 instants a zone and land
        // on midnight itself where an offset has a half hour.
        for (std::int64_t t = newYear - 15 * 3600; t <= newYear + 15 * 3600; t += 1800) {
            const auto windows = windowsLocalTime(keyName, t);
            ASSERT_TRUE(windows);
            const TDateTime local = ZoneLocalTime(slot, DateTimeOf(instantOfUnixSeconds(t)));
            // The local time goes through the same conversion as an instant would, so both sides
            // are local wall time counted in seconds.
            EXPECT_EQ(unixSecondsOf(InstantOf(local)), windows->localUnixSeconds)
                << slot.KeyName << " at " << isoInstant(t);
            ++compared;
        }
    }
    // An empty catalogue would skip the loop and pass without comparing anything.
    EXPECT_GT(compared, 0);
}

TEST_F(SlotsAgainstWindows, TheRecordsStandStillWithoutATimeZoneUpdate)
{
    SystemZoneRecords &records = systemZoneRecords();
    const std::uint64_t before = records.generation();
    // With the zone data unchanged, a check must report no change and leave the generation as it
    // was.
    EXPECT_FALSE(records.checkDisk());
    EXPECT_EQ(records.generation(), before);
    EXPECT_EQ(records.zoneFileState("W. Europe Standard Time"), SystemZoneRecords::FileState::Read);
    EXPECT_EQ(records.ianaIdOf("W. Europe Standard Time"), "Europe/Berlin");
    // A key name that no zone has gives no record, whatever the instant.
    EXPECT_FALSE(records.recordAround("No Such Standard Time", Instant{}));
}

} // namespace
