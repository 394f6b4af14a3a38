// Read from the right, a zone name keeps its "(UTC+09:00)" head first, at the right,
// whatever the script of the name after it: measured as Qt lays the text out.
#include "mainwindow/main_window.h"

#include <QTextLayout>

#include <gtest/gtest.h>

namespace {

// Where the cursor between the characters at `at` - 1 and `at` of `text` is drawn
// (two letters of one word, so that it has one place), the line laid out in the
// direction its first letter says, as a plain label lays out its text.
qreal drawnAt(const QString &text, qsizetype at)
{
    QTextLayout layout(text, QFont());
    QTextOption option;
    option.setTextDirection(text.isRightToLeft() ? Qt::RightToLeft : Qt::LeftToRight);
    layout.setTextOption(option);
    layout.beginLayout();
    QTextLine line = layout.createLine();
    line.setLineWidth(2000);
    layout.endLayout();
    return line.cursorToX(int(at));
}

TEST(ReadingOrder, AZoneNamesHeadComesFirstFromTheRightInAnyScript)
{
    for (const QString name : {QStringLiteral("(UTC-10:00) Aleutian Islands"), QStringLiteral("(UTC+09:00) \u0637\u0648\u0643\u064A\u0648"),
                               QStringLiteral("\u26A0 (UTC+09:00) Osaka\u3001\u6771\u4EAC"),
                               QStringLiteral("(UTC) Coordinated Universal Time")}) {
        SCOPED_TRACE(name.toStdString());
        const QString shown = zoneNameInReadingOrder(name);
        // Within the head's "UTC", and within the name's first word.
        const qsizetype head = shown.indexOf(QLatin1String("UTC"));
        qsizetype word = shown.indexOf(u')') + 1;
        while (word < shown.size() && !shown[word].isLetter())
            ++word;
        ASSERT_LT(word, shown.size());
        EXPECT_GT(drawnAt(shown, head + 1), drawnAt(shown, word + 1)) << "the head is not at the right of the name";
        // Nothing but the isolates is added: the text read and copied is the same.
        QString bare = shown;
        bare.remove(QRegularExpression(QStringLiteral("[\u200F\u2066\u2068\u2069]")));
        EXPECT_EQ(bare, name);
    }
    // A name without a head is isolated whole.
    EXPECT_EQ(zoneNameInReadingOrder(QStringLiteral("Tokyo")), QStringLiteral("\u200F\u2068Tokyo\u2069"));
}

} // namespace
