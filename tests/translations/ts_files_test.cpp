// The translation sources: every language's .ts is whole (no message unfinished or
// missing), keeps each message's placeholders, and has as many plural forms as its
// language counts.
#include "translations/ts_support.h"

#include <QDir>
#include <QProcessEnvironment>

#include <gtest/gtest.h>

#include <map>
#include <set>

namespace {

using namespace ts_test;

// How many plural forms each language's translations give a "%n" message.
int pluralForms(const QString &language)
{
    static const std::map<QString, int> kForms = {
        {"ja", 1}, {"zh", 1}, {"ko", 1}, {"de", 2}, {"fr", 2}, {"es", 2},
        {"it", 2}, {"pt", 2}, {"en", 2}, {"ru", 3}, {"ar", 6},
    };
    const auto found = kForms.find(language.section(u'_', 0, 0));
    return found == kForms.end() ? -1 : found->second;
}

// "%1", "%2", "%n" (and their %L forms), once each, whatever their order.
std::set<QString> placeholders(const QString &text)
{
    std::set<QString> found;
    for (qsizetype i = 0; i + 1 < text.size(); ++i) {
        if (text[i] != u'%')
            continue;
        qsizetype at = i + 1;
        if (text[at] == u'L' && at + 1 < text.size())
            ++at;
        if (text[at] == u'n' || (text[at] >= u'1' && text[at] <= u'9'))
            found.insert(QStringLiteral("%") + text[at]);
    }
    return found;
}

std::string show(const std::set<QString> &set)
{
    std::string out;
    for (const QString &s : set)
        out += s.toStdString() + ' ';
    return out;
}

class TsFile : public ::testing::TestWithParam<QString> {};

TEST_P(TsFile, IsFinishedKeepsPlaceholdersAndCountsPluralsAsItsLanguage)
{
    const TsMessages file = readTs(tsPath(GetParam()));
    ASSERT_TRUE(file.error.isEmpty()) << file.error.toStdString();
    const int forms = pluralForms(GetParam());
    ASSERT_GT(forms, 0) << "no plural rule known for " << GetParam().toStdString();
    EXPECT_TRUE(file.language.startsWith(GetParam().section(u'_', 0, 0)))
        << "the file says its language is " << file.language.toStdString();

    int unfinished = 0;
    for (const TsMessage &m : file.messages) {
        const std::string where = m.context.toStdString() + ": \"" + m.source.toStdString() + "\"";
        if (!m.finished) {
            ++unfinished;
            continue;
        }
        const std::set<QString> asked = placeholders(m.source);
        if (!m.numerus) {
            ASSERT_EQ(m.translations.size(), 1u) << where;
            EXPECT_FALSE(m.translations[0].isEmpty()) << where << " is translated as nothing";
            EXPECT_EQ(show(placeholders(m.translations[0])), show(asked)) << where;
            continue;
        }
        ASSERT_EQ(int(m.translations.size()), forms) << where << ": plural forms";
        std::set<QString> numbered = asked;
        numbered.erase(QStringLiteral("%n"));
        for (std::size_t i = 0; i < m.translations.size(); ++i) {
            std::set<QString> given = placeholders(m.translations[i]);
            EXPECT_FALSE(m.translations[i].isEmpty()) << where << " form " << i;
            // A language may name one or two in words ("eine Stunde"); the last form,
            // the one for most counts, says the number.
            if (i + 1 == m.translations.size()) {
                EXPECT_TRUE(given.count(QStringLiteral("%n"))) << where << " form " << i << " has no %n";
            }
            given.erase(QStringLiteral("%n"));
            EXPECT_EQ(show(given), show(numbered)) << where << " form " << i;
        }
    }
    if (unfinished == 0)
        return;
    if (translationsInProgress())
        GTEST_SKIP() << unfinished << " messages of " << GetParam().toStdString()
                     << " are not translated yet (HORIZEL_TRANSLATIONS_IN_PROGRESS=1)";
    ADD_FAILURE() << unfinished << " messages of " << GetParam().toStdString() << " are unfinished";
}

INSTANTIATE_TEST_SUITE_P(Languages, TsFile, ::testing::ValuesIn(tsLanguages()),
                         [](const auto &info) { return info.param.toStdString(); });

// Every language has every message the others have (and English the plural ones):
// a message added to some files and not to others is missing there.
TEST(TsFiles, EveryLanguageHasItsFileAndEveryMessage)
{
    const QStringList expected = {"ar", "de", "en", "es", "fr", "it", "ja", "ko", "pt_BR", "ru", "zh_CN"};
    QStringList found = tsLanguages();
    found.sort();
    EXPECT_EQ(found, expected);

    std::set<QString> all, plurals;
    std::map<QString, std::set<QString>> byLanguage;
    for (const QString &language : found) {
        for (const TsMessage &m : readTs(tsPath(language)).messages) {
            byLanguage[language].insert(m.key());
            if (language == "en")
                continue;
            all.insert(m.key());
            if (m.numerus)
                plurals.insert(m.key());
        }
    }
    for (const auto &[language, keys] : byLanguage) {
        const std::set<QString> &wanted = language == "en" ? plurals : all;
        for (const QString &key : wanted)
            EXPECT_TRUE(keys.count(key)) << language.toStdString() << " lacks " << key.toStdString();
        for (const QString &key : keys)
            EXPECT_TRUE(wanted.count(key)) << language.toStdString() << " has more: " << key.toStdString();
    }
}

} // namespace
