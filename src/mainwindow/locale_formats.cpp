// The system locale's date and time formats, in the program's pattern language.
#include "mainwindow/locale_formats.h"

namespace {

// Both public functions that take a locale ask this first. Qt's C locale has patterns and names of
// its own, so checks for empty values alone would not keep the fallbacks.
bool isCLocale(const QLocale &locale)
{
    return locale.language() == QLocale::C;
}

// Characters the program's pattern language would read as elements.
bool needsQuoting(QChar c)
{
    // Letters of any script count, since only some are elements but a bare one could be taken for
    // one; digits, spaces, dots and commas pass unquoted.
    return c.isLetter() || c == u'/' || c == u':' || c == u'\'' || c == u'"';
}

// Literal text, quoted wherever the pattern language would otherwise read it.
void appendLiteral(std::string &out, const QString &text)
{
    QString plain;
    // Letters gather in `plain` so that a whole run shares one pair of quotes. The run must be
    // flushed before anything goes straight to `out`, or the text would change order.
    auto flush = [&] {
        if (plain.isEmpty())
            return;
        out += '\'';
        out += plain.toStdString();
        out += '\'';
        plain.clear();
    };
    for (QChar c : text) {
        if (c == u'\'') {
            flush();
            // An apostrophe would end a single-quoted run, so it gets double quotes of its own:
            // o'clock comes out as 'o'"'"'clock'.
            out += "\"'\"";
        } else if (needsQuoting(c)) {
            plain += c;
        } else {
            flush();
            out += QString(c).toStdString();
        }
    }
    flush();
}

// The first punctuation character outside quoted text; separators are punctuation only.
QString firstSeparator(const QString &pattern)
{
    // A doubled quote flips this twice and so leaves it as it was. A pattern without punctuation
    // outside quotes gives an empty result, which leaves the caller's fallback in place.
    bool quoted = false;
    for (QChar c : pattern) {
        if (c == u'\'') {
            quoted = !quoted;
            continue;
        }
        if (!quoted && c.isPunct() && c != u'\'')
            return QString(c);
    }
    return {};
}

// Hours of the locale's time pattern: a 12-hour dial when it has an AM/PM element,
// a leading zero when the hour element is doubled, the AM/PM element first when it
// comes before the hour (Korean "a h:mm:ss").
void readTimePattern(const QString &pattern, bool &twelveHour, bool &leadingZero, bool &designatorFirst)
{
    twelveHour = false;
    leadingZero = false;
    designatorFirst = false;
    bool quoted = false;
    bool sawHour = false, hourIs24 = false;
    for (qsizetype i = 0; i < pattern.size(); ++i) {
        const QChar c = pattern[i];
        if (c == u'\'') {
            quoted = !quoted;
            continue;
        }
        if (quoted)
            continue;
        // Only the first hour letter decides: "HH:mm" gives a leading zero, while in "h:mm" the
        // next character is the colon.
        if ((c == u'h' || c == u'H') && !sawHour) {
            sawHour = true;
            hourIs24 = c == u'H';
            leadingZero = i + 1 < pattern.size() && pattern[i + 1] == c;
        } else if (c == u'a' || c == u'A') {
            twelveHour = true;
            // Once the marker has come before the hour, a later one cannot undo it.
            designatorFirst = designatorFirst || !sawHour;
        }
    }
    // An H means the 24-hour dial even if the pattern has an AM/PM element as well.
    if (hourIs24)
        twelveHour = false;
}

std::string text(const QString &s) { return s.toStdString(); }

void setIfGiven(std::string &item, const QString &value)
{
    if (!value.isEmpty())
        item = value.toStdString();
}

} // namespace

// Elements go straight to `out`, while other text waits in `literal` and is flushed before each
// element to keep the order. With "." as separator, "dd.MM.yyyy" becomes "dd/mm/yyyy"; with "/",
// "d 'de' MMMM" becomes "d 'de' mmmm".
std::string translateQtDatePattern(const QString &qtPattern, const QString &dateSeparator)
{
    std::string out;
    QString literal;
    qsizetype i = 0;
    const qsizetype n = qtPattern.size();
    auto flushLiteral = [&] {
        appendLiteral(out, literal);
        literal.clear();
    };
    while (i < n) {
        const QChar c = qtPattern[i];
        if (c == u'\'') {
            // Quoted text; '' stands for one quote, inside quotes or out.
            if (i + 1 < n && qtPattern[i + 1] == u'\'') {
                literal += u'\'';
                i += 2;
                continue;
            }
            // If the closing quote is missing, the rest of the pattern is taken as literal text.
            ++i;
            while (i < n) {
                if (qtPattern[i] == u'\'') {
                    if (i + 1 < n && qtPattern[i + 1] == u'\'') {
                        literal += u'\'';
                        i += 2;
                        continue;
                    }
                    ++i;
                    break;
                }
                literal += qtPattern[i++];
            }
            continue;
        }
        qsizetype count = 1;
        while (i + count < n && qtPattern[i + count] == c)
            ++count;
        if (c == u'd' || c == u'M' || c == u'y') {
            flushLiteral();
            // One or two y's give the short year, three or more the long one. Runs of d or M are
            // cut to four, yet `i` skips the whole run, so no leftover letter starts a new
            // element.
            if (c == u'y')
                out += count <= 2 ? "yy" : "yyyy";
            else
                out += std::string(std::size_t(std::min<qsizetype>(count, 4)), c == u'd' ? 'd' : 'm');
            i += count;
            continue;
        }
        // Quoted text never reaches this test, so a separator inside quotes stays literal.
        if (!dateSeparator.isEmpty() && QString(c) == dateSeparator) {
            flushLiteral();
            out += '/';
            ++i;
            continue;
        }
        literal += c;
        ++i;
    }
    flushLiteral();
    return out;
}

FormatSettings formatSettingsFromLocale(const QLocale &locale)
{
    FormatSettings fs;
    if (isCLocale(locale))
        return fs;

    const QString shortDate = locale.dateFormat(QLocale::ShortFormat);
    const QString longDate = locale.dateFormat(QLocale::LongFormat);
    const QString timePattern = locale.timeFormat(QLocale::LongFormat);

    setIfGiven(fs.dateSeparator, firstSeparator(shortDate));
    QString timeSeparator = firstSeparator(timePattern);
    setIfGiven(fs.timeSeparator, timeSeparator);
    // Read back from `fs`, so that the fallback serves when the short date has no punctuation. The
    // long date uses the same separator: with ".", "d. MMMM yyyy" becomes "d/ mmmm yyyy".
    const QString dateSeparator = QString::fromStdString(fs.dateSeparator);
    if (!shortDate.isEmpty())
        fs.shortDateFormat = translateQtDatePattern(shortDate, dateSeparator);
    if (!longDate.isEmpty())
        fs.longDateFormat = translateQtDatePattern(longDate, dateSeparator);

    if (!timePattern.isEmpty()) {
        bool twelveHour = false, leadingZero = false, designatorFirst = false;
        readTimePattern(timePattern, twelveHour, leadingZero, designatorFirst);
        // "HH:mm:ss" sets both items to "1", "h:mm:ss AP" both to "0"; without a time pattern they
        // keep their fallbacks.
        fs.clockItem = twelveHour ? "0" : "1";
        fs.leadingZeroItem = leadingZero ? "1" : "0";
        fs.designatorFirst = designatorFirst;
    }
    setIfGiven(fs.timeAMString, locale.amText());
    setIfGiven(fs.timePMString, locale.pmText());

    for (int m = 1; m <= 12; ++m) {
        setIfGiven(fs.shortMonthNames[m - 1], locale.monthName(m, QLocale::ShortFormat));
        setIfGiven(fs.longMonthNames[m - 1], locale.monthName(m, QLocale::LongFormat));
    }
    // Qt counts weekdays from Monday = 1 to Sunday = 7; ours start on Sunday.
    for (int d = 0; d < 7; ++d) {
        const int qtDay = d == 0 ? 7 : d;
        setIfGiven(fs.shortDayNames[d], locale.dayName(qtDay, QLocale::ShortFormat));
        setIfGiven(fs.longDayNames[d], locale.dayName(qtDay, QLocale::LongFormat));
    }
    return fs;
}

std::array<std::string, 7> weekdayNamesFromLocale(const QLocale &locale)
{
    std::array<std::string, 7> names;
    if (isCLocale(locale))
        return names;
    // Index 0 asks Qt for day 7, Sunday, and index 1 for day 1, Monday. A name the locale leaves
    // empty stays empty here.
    for (int d = 0; d < 7; ++d)
        names[d] = text(locale.dayName(d == 0 ? 7 : d, QLocale::LongFormat));
    return names;
}
