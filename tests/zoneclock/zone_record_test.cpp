/*
 * Checks how a zone record moves between its 44-byte registry form and TIME_ZONE_INFORMATION, and
 * how records are compared. westEuropeTzi supplies real-looking bytes, which are unpacked, checked
 * field by field and packed again. Names travel separately from those bytes, so SetZoneName and
 * ZoneNameText have tests of their own for length, encoding and malformed text. The comparison
 * tests then change one field at a time in a copy of a good record.
 */
#include "zoneclock/zone_record.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// W. Europe: Bias -60, StandardBias 0, DaylightBias -60, last Sunday of
// October 03:00 and last Sunday of March 02:00.
std::vector<win::BYTE> westEuropeTzi()
{
    // Layout: three 32-bit biases, then the standard date and the daylight date as eight 16-bit
    // words each, 12 + 16 + 16 = 44 bytes.
    std::vector<win::BYTE> v = {0xC4, 0xFF, 0xFF, 0xFF, 0x00, 0x00, 0x00, 0x00, 0xC4, 0xFF, 0xFF, 0xFF};
    // Words follow SYSTEMTIME: year, month, weekday, day, hour and so on. Year 0 marks a yearly
    // rule, in which weekday 0 is Sunday and day 5 means the last one in the month.
    const win::WORD standard[8] = {0, 10, 0, 5, 3, 0, 0, 0};
    const win::WORD daylight[8] = {0, 3, 0, 5, 2, 0, 0, 0};
    for (win::WORD w : standard) {
        // Split by hand, low byte first, so the expected bytes do not depend on the byte order of
        // the machine running the test.
        v.push_back(static_cast<win::BYTE>(w & 0xFF));
        v.push_back(static_cast<win::BYTE>(w >> 8));
    }
    for (win::WORD w : daylight) {
        v.push_back(static_cast<win::BYTE>(w & 0xFF));
        v.push_back(static_cast<win::BYTE>(w >> 8));
    }
    return v;
}

TEST(RegistryTZI, UnpacksFieldsLittleEndianAndPacksBackTheSameBytes)
{
    const std::vector<win::BYTE> bytes = westEuropeTzi();
    ASSERT_EQ(bytes.size(), 44u);
    const auto info = UnpackRegistryTZI(bytes.data(), bytes.size(), "W. Europe Standard Time",
                                        "W. Europe Daylight Time");
    ASSERT_TRUE(info.has_value());
    EXPECT_EQ(info->Bias, -60);
    EXPECT_EQ(info->StandardBias, 0);
    EXPECT_EQ(info->DaylightBias, -60);
    EXPECT_EQ(info->StandardDate.wMonth, 10);
    EXPECT_EQ(info->StandardDate.wDay, 5);
    EXPECT_EQ(info->StandardDate.wHour, 3);
    EXPECT_EQ(info->DaylightDate.wMonth, 3);
    EXPECT_EQ(info->DaylightDate.wHour, 2);
    EXPECT_EQ(ZoneNameText(info->StandardName), "W. Europe Standard Time");
    EXPECT_EQ(ZoneNameText(info->DaylightName), "W. Europe Daylight Time");

    const TRegistryTZI packed = PackRegistryTZI(*info);
    // The packed form holds no names, so comparing it with the input covers the biases and dates
    // alone.
    EXPECT_EQ(std::vector<win::BYTE>(packed.bytes.begin(), packed.bytes.end()), bytes);
}

TEST(RegistryTZI, HighWordsAndNegativeValuesSurviveARoundTrip)
{
    win::TIME_ZONE_INFORMATION info;
    info.Bias = -2'000'000'000;
    info.StandardBias = 0x12345678;
    info.DaylightBias = 60;
    info.StandardDate = {65535, 12, 6, 31, 23, 59, 59, 999};
    // Not a real date: each word has two different bytes, so swapped or dropped halves show up.
    info.DaylightDate = {0x0102, 0x0304, 0x0506, 0x0708, 0x090A, 0x0B0C, 0x0D0E, 0x0F10};
    const TRegistryTZI packed = PackRegistryTZI(info);
    // StandardBias fills bytes 4 to 7. DaylightDate starts at 12 + 16 = 28, so its year 0x0102 is
    // stored as 02, then 01.
    EXPECT_EQ(packed.bytes[4], 0x78); // least significant byte first
    EXPECT_EQ(packed.bytes[7], 0x12);
    EXPECT_EQ(packed.bytes[28], 0x02);
    EXPECT_EQ(packed.bytes[29], 0x01);
    const auto back = UnpackRegistryTZI(packed, "", "");
    ASSERT_TRUE(back.has_value());
    EXPECT_TRUE(SameZoneInfo(*back, info));
}

TEST(RegistryTZI, RefusesAValueThatIsNotExactly44Bytes)
{
    std::vector<win::BYTE> bytes = westEuropeTzi();
    // Makes the buffer really 45 bytes long, so the call below does not state more than is there.
    bytes.push_back(0);
    EXPECT_FALSE(UnpackRegistryTZI(bytes.data(), 45, "a", "b").has_value());
    EXPECT_FALSE(UnpackRegistryTZI(bytes.data(), 43, "a", "b").has_value());
    EXPECT_FALSE(UnpackRegistryTZI(bytes.data(), 0, "a", "b").has_value());
    EXPECT_FALSE(UnpackRegistryTZI(nullptr, 44, "a", "b").has_value());
}

TEST(ZoneName, KeepsAt31UnitsAndLeavesEmptyBeyond)
{
    const std::vector<win::BYTE> bytes = westEuropeTzi();
    // A name field has 32 units and one is needed for the NUL: 31 fit. A name of 32 is dropped
    // whole rather than cut short.
    const std::string name31(31, 'x');
    const std::string name32(32, 'x');
    const auto a = UnpackRegistryTZI(bytes.data(), 44, name31, name32);
    ASSERT_TRUE(a.has_value());
    EXPECT_EQ(ZoneNameText(a->StandardName), name31);
    EXPECT_EQ(a->StandardName[31], 0);
    EXPECT_EQ(ZoneNameText(a->DaylightName), "");
    EXPECT_EQ(a->DaylightName[0], 0);
}

TEST(ZoneName, CountsUtf16UnitsNotBytes)
{
    win::WCHAR name[32] = {};
    // 31 two-byte letters: 62 bytes of UTF-8 but 31 units.
    std::string umlauts;
    for (int i = 0; i < 31; ++i)
        umlauts += "\xC3\xBC";
    EXPECT_TRUE(SetZoneName(name, umlauts));
    EXPECT_EQ(ZoneNameText(name), umlauts);
    EXPECT_EQ(name[0], 0x00FC);

    // A character outside the basic plane takes two units: 30 + 2 is one too many.
    std::string tooLong(30, 'a');
    tooLong += "\xF0\x9F\x95\x90"; // U+1F550
    // name still holds the umlauts from above, so the zero in its first unit proves that a refused
    // name clears the field.
    EXPECT_FALSE(SetZoneName(name, tooLong));
    EXPECT_EQ(name[0], 0);

    // 29 letters plus a surrogate pair make 31 units, the longest text that leaves room for the
    // NUL.
    std::string fits(29, 'a');
    fits += "\xF0\x9F\x95\x90";
    EXPECT_TRUE(SetZoneName(name, fits));
    EXPECT_EQ(ZoneNameText(name), fits);
}

TEST(ZoneName, MalformedUtf8BecomesReplacementCharacters)
{
    win::WCHAR name[32] = {};
    // The literal is split because a hex escape takes in all hex digits that follow, and b is one.
    // 0xFF never occurs in UTF-8 and 0xC3 lacks its second byte; each becomes one U+FFFD and the
    // letters around them survive.
    EXPECT_TRUE(SetZoneName(name, "a\xFF" "b\xC3"));
    EXPECT_EQ(name[0], u'a');
    EXPECT_EQ(name[1], 0xFFFD);
    EXPECT_EQ(name[2], u'b');
    EXPECT_EQ(name[3], 0xFFFD);
    EXPECT_EQ(name[4], 0);
}

TEST(CompareSystemTime, OrdersByFieldInDeclaredOrderAsUnsigned)
{
    const win::SYSTEMTIME base{0, 3, 0, 2, 2, 0, 0, 0};
    win::SYSTEMTIME ms1 = base;
    ms1.wMilliseconds = 1;
    EXPECT_EQ(CompareSystemTime(base, base), 0);
    EXPECT_EQ(CompareSystemTime(base, ms1), -1);
    EXPECT_EQ(CompareSystemTime(ms1, base), 1);

    // The weekday decides before the day, though the day is "later".
    const win::SYSTEMTIME saturdayWeek1{0, 3, 6, 1, 0, 0, 0, 0};
    const win::SYSTEMTIME sundayWeek5{0, 3, 0, 5, 0, 0, 0, 0};
    EXPECT_EQ(CompareSystemTime(saturdayWeek1, sundayWeek5), 1);

    // Read as signed 16-bit numbers, 65535 would be -1 and sort below 1.
    win::SYSTEMTIME year65535 = base, year1 = base;
    year65535.wYear = 65535;
    year1.wYear = 1;
    EXPECT_EQ(CompareSystemTime(year65535, year1), 1);
    EXPECT_EQ(CompareSystemTime(year1, year65535), -1);
}

TEST(SameZoneInfo, ComparesEveryMeaningfulFieldAndNamesUpToTheirNul)
{
    win::TIME_ZONE_INFORMATION zero1, zero2;
    EXPECT_TRUE(SameZoneInfo(zero1, zero2));

    const std::vector<win::BYTE> bytes = westEuropeTzi();
    const win::TIME_ZONE_INFORMATION a =
        *UnpackRegistryTZI(bytes.data(), 44, "W. Europe Standard Time", "W. Europe Daylight Time");
    EXPECT_TRUE(SameZoneInfo(a, a));

    win::TIME_ZONE_INFORMATION afterNul = a;
    afterNul.StandardName[29] = u'Z'; // beyond the NUL that ends the 23-unit name
    EXPECT_TRUE(SameZoneInfo(a, afterNul));

    win::TIME_ZONE_INFORMATION fullName = a;
    for (win::WCHAR &u : fullName.StandardName)
        u = u'q'; // 32 units and no NUL: the whole field is the text
    // With no NUL to stop at, the comparison must end at the field's 32 units, yet still reach the
    // last one.
    win::TIME_ZONE_INFORMATION fullName2 = fullName;
    EXPECT_TRUE(SameZoneInfo(fullName, fullName2));
    fullName2.StandardName[31] = u'r';
    EXPECT_FALSE(SameZoneInfo(fullName, fullName2));

    win::TIME_ZONE_INFORMATION caseDiffers = a;
    SetZoneName(caseDiffers.DaylightName, "W. Europe daylight Time");
    EXPECT_FALSE(SameZoneInfo(a, caseDiffers));

    win::TIME_ZONE_INFORMATION standardBias = a;
    standardBias.StandardBias = 1;
    EXPECT_FALSE(SameZoneInfo(a, standardBias));

    win::TIME_ZONE_INFORMATION daylightHour = a;
    daylightHour.DaylightDate.wHour = 3;
    EXPECT_FALSE(SameZoneInfo(a, daylightHour));

    win::TIME_ZONE_INFORMATION prefix = a;
    // 22 units against 23: the shorter name's NUL meets the final e, so a common beginning is not
    // enough.
    SetZoneName(prefix.StandardName, "W. Europe Standard Tim");
    EXPECT_FALSE(SameZoneInfo(a, prefix));
}

} // namespace
