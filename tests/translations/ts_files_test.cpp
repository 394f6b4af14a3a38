// The translation sources: every language's .ts is whole (no message unfinished or
// missing), keeps each message's placeholders, has as many plural forms as its
// language counts, and gives the items of one menu or one box keys of their own.
#include "translations/ts_support.h"

#include <QDir>
#include <QProcessEnvironment>
#include <QTranslator>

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

// The texts shown side by side, each with its Alt key: the menu bar's menus, each
// menu's items, a message box's buttons (a box may show any of them together), and
// the font picker's button beside the picker's own fields, which Qt translates.
struct MnemonicGroup {
    const char *name;
    std::vector<std::pair<const char *, const char *>> items; // context, source
};

const std::vector<MnemonicGroup> &mnemonicGroups()
{
    static const std::vector<MnemonicGroup> kGroups = {
        {"the menu bar", {{"TForm1", "&File"}, {"TForm1", "&View"}, {"TForm1", "&Zone"}, {"TForm1", "&Help"}}},
        {"the File menu",
         {{"TForm1", "&Panel Color"},
          {"TForm1", "&Background Color"},
          {"TForm1", "&Label Color"},
          {"TForm1", "&Default Colors"},
          {"TForm1", "E&xit"}}},
        {"the Zone menu",
         {{"TForm1", "Zone for Panel &%1\u2026"},
          {"TForm1", "Time &Font\u2026"},
          {"TForm1", "Show a &Moment\u2026"},
          {"TForm1", "Back to &Now\tEsc"},
          {"TForm1", "Find a &Good Time"},
          {"TForm1", "&Previous Good Time"},
          {"TForm1", "&Copy the Times"}}},
        {"the Help menu", {{"TForm1", "&Help Index"}, {"TForm1", "&About"}}},
        {"a message box",
         {{"MessageDialog", "&Yes"},
          {"MessageDialog", "&No"},
          {"MessageDialog", "&Abort"},
          {"MessageDialog", "&Retry"},
          {"MessageDialog", "&Ignore"},
          {"MessageDialog", "&All"},
          {"MessageDialog", "&Help"}}},
        {"the font picker",
         {{"Dialogs", "&Color..."},
          {"QFontDialog", "&Font"},
          {"QFontDialog", "Font st&yle"},
          {"QFontDialog", "&Size"},
          {"QFontDialog", "Stri&keout"},
          {"QFontDialog", "&Underline"},
          {"QFontDialog", "Wr&iting System"}}},
    };
    return kGroups;
}

// The key a text's "&" marks ("&Datei" D, "ファイル(&F)" F, "Feld &%1" the panel's
// number), folded so that "a" and "A" are one key; empty when there is none, and
// "&&" is an ampersand, no mark. `marks` counts the marks.
QString mnemonicOf(const QString &text, int *marks)
{
    QString key;
    *marks = 0;
    for (qsizetype i = 0; i + 1 < text.size(); ++i) {
        if (text[i] != u'&')
            continue;
        if (text[i + 1] == u'&') {
            ++i;
            continue;
        }
        ++*marks;
        key = text[i + 1] == u'%' ? text.mid(i + 1, 2) : text.mid(i + 1, 1).toCaseFolded();
    }
    return key;
}

// No two items of one menu or one box answer to the same Alt key, and each item of
// ours keeps exactly one mark, as its English source has.
TEST_P(TsFile, ItemsShownTogetherHaveKeysOfTheirOwn)
{
    const TsMessages file = readTs(tsPath(GetParam()));
    ASSERT_TRUE(file.error.isEmpty()) << file.error.toStdString();
    std::map<QString, QString> translated; // context|source -> translation
    for (const TsMessage &m : file.messages)
        if (!m.numerus && m.finished)
            translated[m.context + u'|' + m.source] = m.translations[0];
    // Qt's own texts, from the file the program folder carries beside ours.
    QTranslator qt;
    const bool haveQt = GetParam() != QLatin1String("en") &&
                        qt.load(QStringLiteral("qtbase_") + GetParam(), QStringLiteral(HORIZEL_TRANSLATIONS_DIR));
    for (const MnemonicGroup &group : mnemonicGroups()) {
        // Qt's keys first: a clash among Qt's own is Qt's to mend, one with ours is ours.
        std::multimap<QString, QString> keys; // key -> the item that has it
        std::vector<QString> ours;
        for (const auto &[context, source] : group.items) {
            const QString src = QString::fromUtf8(source);
            if (QLatin1String(context) == QLatin1String("QFontDialog")) {
                const QString text = haveQt ? qt.translate(context, source) : QString();
                int marks = 0;
                // Where Qt has no translation it shows the English, with its key.
                const QString shown = text.isEmpty() ? src : text;
                keys.emplace(mnemonicOf(shown, &marks), shown);
                continue;
            }
            const auto found = translated.find(QLatin1String(context) + u'|' + src);
            if (found != translated.end()) // an unfinished one: the other test says so
                ours.push_back(found->second);
        }
        for (const QString &text : ours) {
            int marks = 0;
            keys.emplace(mnemonicOf(text, &marks), text);
        }
        for (const QString &text : ours) {
            int marks = 0;
            const QString key = mnemonicOf(text, &marks);
            const std::string where = group.name + std::string(": \"") + text.toStdString() + '"';
            EXPECT_EQ(marks, 1) << where << " should mark one key with &";
            if (key.isEmpty())
                continue;
            const auto [first, last] = keys.equal_range(key);
            for (auto it = first; it != last; ++it)
                EXPECT_TRUE(it->second == text) << where << " has the key " << key.toStdString() << " of \""
                                                 << it->second.toStdString() << '"';
        }
    }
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
