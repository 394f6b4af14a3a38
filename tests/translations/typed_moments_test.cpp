// Moments typed as each language's speakers type them, read with the formats of
// their locale and the words of their translation: any letter case, a weekday
// abbreviated with or without its dot, CJK words against the digits, the morning and
// afternoon words before or after the time, direction marks ignored; and every
// example the prompt and the refusal's hint give in a language is one the program reads.
#include "translations/ts_support.h"

#include "mainwindow/locale_formats.h"
#include "toolkit/translations.h"
#include "zoneclock/moment_input.h"

#include <QLocale>

#include <gtest/gtest.h>

namespace {

using namespace ts_test;

const std::vector<Language> &languages() { return translatedLanguages(); }

// Monday 4 January 2027: tomorrow is the 5th, Thursday the 7th.
CalendarFields today()
{
    CalendarFields f;
    f.year = 2027;
    f.month = 1;
    f.day = 4;
    return f;
}

// Gives a moment and a refusal the same form, a string, so that a failed comparison prints the
// reason for the refusal.
std::string shown(const TypedMoment &m)
{
    if (!m.local)
        return "refused: " + m.error;
    // The expected form, as in "2027-01-05 09:00", takes 16 characters and a terminator; snprintf
    // cuts anything longer than the buffer.
    char out[32];
    std::snprintf(out, sizeof out, "%04d-%02d-%02d %02d:%02d", m.local->year, m.local->month, m.local->day,
                  m.local->hour, m.local->minute);
    return out;
}

class TypedMoments : public ::testing::Test {
protected:
    // The installed translation outlasts the test that set it, so it is put back here, or later
    // tests in the same process would read and answer in the last language used.
    void TearDown() override { translations::install(QLocale::c(), QString()); }

    // Installs the language on each call, so rows and languages may come in any order. The install
    // has to precede ReadTypedMoment, which needs the translated words for days and for morning
    // and afternoon; the date is passed in, so results do not depend on the clock.
    TypedMoment read(const Language &language, const std::string &typed)
    {
        translations::install(language.locale, QStringLiteral(HORIZEL_TRANSLATIONS_DIR "/"));
        return ReadTypedMoment(typed, today(), formatSettingsFromLocale(language.locale));
    }
};

// The reference points into the static list behind translatedLanguages, so it stays valid after
// the return.
const Language &languageOf(const std::string &file)
{
    for (const Language &l : languages())
        if (file == l.file)
            return l;
    // A mistyped language name in a test row ends the test with that name instead of reading the
    // row in some other language.
    throw std::invalid_argument(file);
}

TEST_F(TypedMoments, EachLanguageAsItsSpeakersTypeIt)
{
    // Without a day word the date stays the 4th, so "9:00 p. m." means 2027-01-04 21:00; "Do 9:00"
    // goes forward from Monday to Thursday the 7th. Some rows differ only in case, spacing, digit
    // shapes or invisible direction marks, and each has to give the same moment as its plain form.
    const struct {
        const char *language, *typed, *meant;
    } rows[] = {
        {"de", "Morgen 9:00", "2027-01-05 09:00"},
        {"de", "Do 9:00", "2027-01-07 09:00"},
        {"de", "DO. 9:00", "2027-01-07 09:00"},
        {"fr", "Demain 9:00", "2027-01-05 09:00"},
        {"fr", "JEU. 9:00", "2027-01-07 09:00"},
        {"fr", "jeu 9:00", "2027-01-07 09:00"},
        {"es", "MAÑANA 9:00", "2027-01-05 09:00"},
        {"es", "jue. 9:00", "2027-01-07 09:00"},
        {"es", "9:00 p. m.", "2027-01-04 21:00"},
        {"it", "Domani 9:00", "2027-01-05 09:00"},
        {"it", "GIO 9:00", "2027-01-07 09:00"},
        {"pt_BR", "AMANHÃ 9:00", "2027-01-05 09:00"},
        {"pt_BR", "Qui. 9:00", "2027-01-07 09:00"},
        {"ru", "Завтра 9:00", "2027-01-05 09:00"},
        {"ru", "ЗАВТРА 9:00", "2027-01-05 09:00"},
        {"ru", "Чт 9:00", "2027-01-07 09:00"},
        {"ru", "чт. 9:00", "2027-01-07 09:00"},
        {"ru", "Четверг 9:00", "2027-01-07 09:00"},
        {"ja", "明日9:00", "2027-01-05 09:00"},
        {"ja", "午後9:00", "2027-01-04 21:00"},
        {"ja", "午後 9:00", "2027-01-04 21:00"},
        {"ja", "木9:00", "2027-01-07 09:00"},
        {"ja", "明日９：００", "2027-01-05 09:00"},
        {"zh_CN", "明天9:00", "2027-01-05 09:00"},
        {"zh_CN", "下午9:00", "2027-01-04 21:00"},
        {"zh_CN", "周四 9:00", "2027-01-07 09:00"},
        {"ko", "내일9:00", "2027-01-05 09:00"},
        {"ko", "오후 9:00", "2027-01-04 21:00"},
        {"ko", "오후9:00", "2027-01-04 21:00"},
        {"ko", "9:00 오후", "2027-01-04 21:00"},
        {"ko", "오후 9", "2027-01-04 21:00"},
        {"ko", "목 9:00", "2027-01-07 09:00"},
        {"ar", "غدا 9:00", "2027-01-05 09:00"},
        {"ar", "\u200fغدًا 9:00", "2027-01-05 09:00"},
        {"ar", "الخميس 9:00", "2027-01-07 09:00"},
        {"ar", "\u200e2027-03-28 01:30\u200e", "2027-03-28 01:30"},
        {"ar", "9:00 م", "2027-01-04 21:00"},
        {"ar", "٩:٠٠ غدا", "2027-01-05 09:00"},
    };
    for (const auto &row : rows) {
        // The comparison prints only the two moments, so the trace adds which language and typed
        // text they came from.
        SCOPED_TRACE(std::string(row.language) + ": " + row.typed);
        EXPECT_EQ(shown(read(languageOf(row.language), row.typed)), row.meant);
    }
}

// The examples after the last colon of a message, parted as the language parts a
// list: "9:00, 21:30, morgen 9:00", "9:00、21:30、明日 9:00".
QStringList examplesIn(const QString &message)
{
    qsizetype from = message.lastIndexOf(u'\n');
    // Without a line break the examples start after the later of the last ": " and the last
    // full-width colon. The space in ": " keeps the colon inside "9:00" from matching. With
    // neither, the position is -1 and the whole message is taken.
    if (from < 0)
        from = std::max(message.lastIndexOf(QStringLiteral(": ")), message.lastIndexOf(QChar(0xFF1A)));
    QStringList examples;
    for (QString example : message.mid(from + 1).split(QRegularExpression(QStringLiteral("[,\u3001\u060C]")))) {
        example = example.trimmed();
        if (example.startsWith(u':'))
            example = example.mid(1).trimmed();
        // The word for "or" before a last example becomes a comma, so "21:30 oder morgen 9:00" is
        // parted in two by the split below. The spaces around each word keep it from matching
        // inside a longer one.
        for (const QString &last : {QStringLiteral(" o "), QStringLiteral(" ou "), QStringLiteral(" или "),
                                    QStringLiteral(" oder "), QStringLiteral(" أو "), QStringLiteral(" or ")})
            example.replace(last, QStringLiteral(","));
        for (const QString &part : example.split(u','))
            if (!part.trimmed().isEmpty())
                examples << part.trimmed();
    }
    return examples;
}

TEST_F(TypedMoments, EveryExampleALanguageGivesIsRead)
{
    // Has to equal the English source text in the .ts files to the letter, line break included,
    // since it is how the message is found.
    const QString prompt =
        QStringLiteral("A time in %1, and a date if not today:\n9:00, 21:30, 9:00 tomorrow, Thu 9:00, 2027-03-28 01:30");
    for (const Language &language : languages()) {
        int found = 0;
        // The range is bound to a member of the returned object, which keeps that whole temporary
        // alive until the loop ends.
        for (const TsMessage &m : readTs(tsPath(QString::fromLatin1(language.file))).messages) {
            if (m.source != prompt)
                continue;
            ++found;
            const QStringList examples = examplesIn(m.translations[0]);
            // Guards the loop below, which would pass without checking anything if the splitting
            // found no examples.
            EXPECT_GE(examples.size(), 3) << language.file << ": " << m.translations[0].toStdString();
            for (const QString &example : examples) {
                SCOPED_TRACE(std::string(language.file) + ": " + example.toStdString());
                // The second read runs only when the first was refused, to print its error.
                EXPECT_TRUE(read(language, example.toStdString()).local.has_value())
                    << read(language, example.toStdString()).error;
            }
        }
        // Fails when the prompt was reworded in the sources and no longer matches, which would
        // otherwise leave the language unchecked.
        EXPECT_EQ(found, 1) << language.file;
    }
}

} // namespace
