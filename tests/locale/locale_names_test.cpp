/*
 * Tries single locale names against usableLocaleName, then sets environment variables and lets
 * dropUnusableLocaleNames clear out the bad one.
 */
#include "locale/locale_names.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

TEST(LocaleNames, RealNamesPassAndLongOrOddOnesDoNot)
{
    // The two names with both a codeset and a modifier sit on either side of the length limit: 6 +
    // 32 + 1 + 25 = 64 bytes pass, 65 do not. Sixty-four letters without any separator fail all
    // the same, so total length is not the only limit.
    const struct {
        std::string name;
        bool usable;
    } cases[] = {
        {"C", true},           {"POSIX", true},          {"C.UTF-8", true},
        {"de_DE", true},       {"de_DE.UTF-8", true},    {"ca_ES.UTF-8@valencia", true},
        {"sr_RS@latin", true}, {"zh_Hans_CN", true},     {"es_419", true},
        {"fil_PH.utf8", true}, {std::string(64, 'a'), false},
        {"de_DE." + std::string(32, 'x') + "@" + std::string(25, 'y'), true}, // 64 bytes
        {"de_DE." + std::string(32, 'x') + "@" + std::string(26, 'y'), false},
        {"de_DE" + std::string(195, 'x'), false},
        {"", false},           {"de DE", false},         {"../../x", false},
        {"de_DE.UTF-8@euro@x", false}, {"de__DE", false}, {"_DE", false},
        {"de_DE.", false},     {"a%b", false},           {"de_DE\n", false},
        {"abcdefghi_DE", false},
    };
    for (const auto &c : cases)
        EXPECT_EQ(localenames::usableLocaleName(c.name), c.usable) << c.name;
}

TEST(LocaleNames, AnUnusableVariableIsUnsetAndTheOthersStay)
{
    ::setenv("LC_ALL", std::string(200, 'x').c_str(), 1);
    ::setenv("LC_MESSAGES", "de_DE.UTF-8", 1);
    ::setenv("LANG", "", 1);
    localenames::dropUnusableLocaleNames();
    EXPECT_EQ(std::getenv("LC_ALL"), nullptr);
    EXPECT_STREQ(std::getenv("LC_MESSAGES"), "de_DE.UTF-8");
    // An empty value fails as a name in the table above, yet the variable stays set and empty.
    EXPECT_STREQ(std::getenv("LANG"), "");
    ::unsetenv("LC_MESSAGES");
    ::unsetenv("LANG");
    ::setenv("LC_ALL", "C", 1);
}
