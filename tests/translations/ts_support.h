/*
 * Finds the .ts files in the source tree, parses one into plain structs, and gives text helpers
 * for checking messages. A language name such as "pt_BR" goes through tsPath to readTs, whose
 * error has to be looked at before its messages are relied on. patternOf and hasWords work on a
 * single text and need no file.
 */
#pragma once
// Reading the translation sources (translations/horizel_<language>.ts) for the tests.

#include <QLocale>
#include <QDir>
#include <QFile>
#include <QProcessEnvironment>
#include <QRegularExpression>
#include <QString>
#include <QStringList>
#include <QXmlStreamReader>

#include <ostream>
#include <vector>

// Readable test names and failures.
inline void PrintTo(const QString &s, std::ostream *os) { *os << '"' << s.toStdString() << '"'; }

namespace ts_test {

// The numerus flag decides how translations is filled: from the translation element itself, or
// from its numerusform children.
struct TsMessage {
    QString context, source, comment;
    bool numerus = false;
    // Stays false when the message has no translation element at all.
    bool finished = false;
    std::vector<QString> translations; // one, or one per plural form
    QString key() const { return context + u'|' + source + u'|' + comment; }
};

// After an XML error the messages read up to that point are still here, so a filled list does not
// mean a whole file.
struct TsMessages {
    QString language;
    std::vector<TsMessage> messages;
    QString error; // why the file could not be read
};

inline QString tsPath(const QString &language)
{
    return QStringLiteral(HORIZEL_SOURCE_DIR "/translations/horizel_%1.ts").arg(language);
}

// The ten translations, by their files' names, each with the locale that reads it.
struct Language {
    const char *file;
    QLocale locale;
};
inline const std::vector<Language> &translatedLanguages()
{
    static const std::vector<Language> kLanguages = {
        {"de", QLocale(QLocale::German, QLocale::Germany)},
        {"fr", QLocale(QLocale::French, QLocale::France)},
        {"es", QLocale(QLocale::Spanish, QLocale::Spain)},
        {"it", QLocale(QLocale::Italian, QLocale::Italy)},
        {"pt_BR", QLocale(QLocale::Portuguese, QLocale::Brazil)},
        {"ru", QLocale(QLocale::Russian, QLocale::Russia)},
        {"ja", QLocale(QLocale::Japanese, QLocale::Japan)},
        {"zh_CN", QLocale(QLocale::Chinese, QLocale::SimplifiedHanScript, QLocale::China)},
        {"ko", QLocale(QLocale::Korean, QLocale::SouthKorea)},
        {"ar", QLocale(QLocale::Arabic, QLocale::Egypt)},
    };
    return kLanguages;
}

// The languages that have a .ts, by the file names.
inline QStringList tsLanguages()
{
    QStringList languages;
    const QDir dir(QStringLiteral(HORIZEL_SOURCE_DIR "/translations"));
    // "horizel_" is 8 characters and ".ts" is 3: of the 16 in "horizel_pt_BR.ts", 5 are taken from
    // position 8, "pt_BR".
    for (const QString &name : dir.entryList({QStringLiteral("horizel_*.ts")}, QDir::Files))
        languages << name.mid(8, name.size() - 8 - 3);
    return languages;
}

// Set while translators are still at work: unfinished messages are then no failure.
inline bool translationsInProgress()
{
    return QProcessEnvironment::systemEnvironment().value(QStringLiteral("HORIZEL_TRANSLATIONS_IN_PROGRESS")) ==
           QLatin1String("1");
}

inline TsMessages readTs(const QString &path)
{
    TsMessages out;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        out.error = QStringLiteral("cannot open ") + path;
        return out;
    }
    QXmlStreamReader xml(&file);
    QString context;
    TsMessage *message = nullptr;
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        const auto name = xml.name();
        if (name == QLatin1String("TS")) {
            out.language = xml.attributes().value(QLatin1String("language")).toString();
        } else if (name == QLatin1String("name")) {
            context = xml.readElementText();
        } else if (name == QLatin1String("message")) {
            out.messages.push_back({});
            // Taken anew after each push_back, since growing the vector may move the messages and
            // leave the old pointer dangling.
            message = &out.messages.back();
            message->context = context;
            message->numerus = xml.attributes().value(QLatin1String("numerus")) == QLatin1String("yes");
        } else if (message && name == QLatin1String("source")) {
            message->source = xml.readElementText();
        } else if (message && name == QLatin1String("comment")) {
            message->comment = xml.readElementText();
        } else if (message && name == QLatin1String("translation")) {
            // The type is read first, because readElementText moves the reader past this element
            // and its attributes.
            const QString type = xml.attributes().value(QLatin1String("type")).toString();
            message->finished = type.isEmpty();
            // A plural message keeps its texts in child elements, which readElementText would
            // report as an error; the loop reaches them later as numerusform.
            if (!message->numerus)
                message->translations.push_back(xml.readElementText());
        } else if (message && name == QLatin1String("numerusform")) {
            message->translations.push_back(xml.readElementText());
        }
    }
    // The loop also ends on malformed XML, so only this check tells a broken file from a finished
    // one.
    if (xml.hasError())
        out.error = path + QStringLiteral(": ") + xml.errorString();
    return out;
}

// A message's text as a pattern: its placeholders stand for any text (a count for %n).
inline QRegularExpression patternOf(const QString &text)
{
    QString pattern = QStringLiteral("^");
    qsizetype start = 0;
    for (qsizetype i = 0; i + 1 < text.size(); ++i) {
        if (text[i] != u'%' || !(text[i + 1] == u'n' || (text[i + 1] >= u'1' && text[i + 1] <= u'9')))
            continue;
        // The literal text between placeholders is escaped, so that a "(" or "?" in a message
        // matches itself. "In %1: %n" becomes "In ", any text, ": ", then digits, anchored at both
        // ends.
        pattern += QRegularExpression::escape(text.mid(start, i - start));
        pattern += text[i + 1] == u'n' ? QStringLiteral("\\d+") : QStringLiteral(".+");
        start = i + 2;
        ++i;
    }
    pattern += QRegularExpression::escape(text.mid(start)) + u'$';
    // With this option ".+" also crosses line breaks, so a value of several lines still fits its
    // placeholder.
    return QRegularExpression(pattern, QRegularExpression::DotMatchesEverythingOption);
}

// True when a text has words of its own besides its placeholders ("%1, %2" has none).
inline bool hasWords(const QString &text)
{
    static const QRegularExpression placeholder(QStringLiteral("%[1-9n]"));
    QString rest = text;
    // Placeholders go first, or the "n" of "%n" would count as a letter; "%1, %2" leaves only ",
    // ".
    rest.remove(placeholder);
    for (const QChar c : rest)
        if (c.isLetter())
            return true;
    return false;
}

} // namespace ts_test
