#include "toolkit/graphics.h"

#include "os/ui_font.h"

#include <QApplication>
#include <QColor>
#include <QFont>
#include <QFontDatabase>
#include <QPalette>
#include <gtest/gtest.h>

TEST(TFont, SizeAndHeightConvertAt96PixelsPerInch)
{
    // Size is minus the height times 72 / 96, rounded to the nearest whole point: -11 gives 8.25
    // and so 8, -13 gives 9.75 and so 10, -1 gives 0.75 and so 1.
    const std::pair<int, int> heightToSize[] = {
        {-11, 8}, {-13, 10}, {-16, 12}, {-15, 11}, {-12, 9}, {-1, 1}, {0, 0},
        {16, -12}, // a positive height counts the leading and reads as a negative size
    };
    for (const auto &[height, size] : heightToSize) {
        TFont f;
        f.SetHeight(height);
        EXPECT_EQ(f.Size(), size) << "height " << height;
    }
    // The way back multiplies by 96 / 72 and negates: 8 points are 10.67 pixels and become -11, 10
    // points are 13.33 and become -13.
    const std::pair<int, int> sizeToHeight[] = {{8, -11}, {10, -13}, {12, -16}, {9, -12}, {72, -96}};
    for (const auto &[size, height] : sizeToHeight) {
        TFont f;
        f.SetSize(size);
        EXPECT_EQ(f.Height(), height) << "size " << size;
    }
    // Whole points survive the trip through whole pixels because rounding moves the height by at
    // most a third of a pixel, which is a quarter of a point, too little to round to a neighbour.
    for (int points = 1; points <= 200; ++points) {
        TFont f;
        f.SetSize(points);
        ASSERT_EQ(f.Size(), points);
    }
}

TEST(TFont, NameIsCutTo31BytesOnACharacterBoundary)
{
    TFont f;
    f.SetName(std::string(40, 'A'));
    EXPECT_EQ(f.Name(), std::string(31, 'A'));

    // "é" is two bytes: 2 + 15 * 2 = 32 bytes, and byte 31 would split the last one.
    std::string accented = "ab";
    for (int i = 0; i < 15; ++i)
        accented += "\xC3\xA9";
    f.SetName(accented);
    // The cut backs up from 31 bytes to 30, which keeps "ab" and fourteen whole characters.
    EXPECT_EQ(f.Name(), accented.substr(0, 30));

    // "€" is three bytes: eleven of them are 33 bytes, ten fit.
    std::string euros;
    for (int i = 0; i < 11; ++i)
        euros += "\xE2\x82\xAC";
    f.SetName(euros);
    EXPECT_EQ(f.Name(), euros.substr(0, 30));

    // Exactly 31 bytes is the longest name kept whole, and it becomes the face that the empty name
    // below must leave in place.
    f.SetName(std::string(31, 'B'));
    EXPECT_EQ(f.Name(), std::string(31, 'B'));

    f.SetName("");
    EXPECT_EQ(f.Name(), std::string(31, 'B')) << "an empty name leaves the face as it was";
}

namespace {

// The face the system draws its dialogs in, where it names one that is there
// (Windows), else none.
QString systemUiFaceHere()
{
    for (const std::string &face : uifont::systemFaces())
        if (QFontDatabase::hasFamily(QString::fromStdString(face)))
            return QString::fromStdString(face);
    return {};
}

} // namespace

TEST(TFont, ToQFontKeepsPixelHeightAndStylesAndFallsBackForMissingFaces)
{
    TFont f;
    f.SetHeight(-16);
    f.SetStyle(fsBold | fsItalic | fsUnderline | fsStrikeOut);
    const QFont q = toQFont(f);
    EXPECT_EQ(q.pixelSize(), 16);
    EXPECT_TRUE(q.bold());
    EXPECT_TRUE(q.italic());
    EXPECT_TRUE(q.underline());
    EXPECT_TRUE(q.strikeOut());
    // The window's own face stands in where the machine lacks it: the system's UI
    // face on Windows (not the serif one "MS Shell Dlg" led to under Wine), DejaVu
    // Sans elsewhere.
    if (!QFontDatabase::hasFamily("MS Sans Serif")) {
        const QString ui = systemUiFaceHere();
        EXPECT_EQ(q.family(), ui.isEmpty() ? QStringLiteral("DejaVu Sans") : ui);
    }

    const TFont back = fromQFont(q, clRed);
    EXPECT_EQ(back.Height(), -16);
    EXPECT_EQ(back.Style(), fsBold | fsItalic | fsUnderline | fsStrikeOut);
    EXPECT_EQ(back.Color(), clRed);
}

// Dialogs, menus and tooltips take the system's UI face where it names one (on
// Windows its message font, Segoe UI, or Tahoma under Wine); elsewhere Qt's
// default, the desktop's, stays.
TEST(SystemUiFont, IsTheApplicationsFontWhereTheSystemNamesOne)
{
    const QFont before = QApplication::font();
    useSystemUiFont();
    const QString ui = systemUiFaceHere();
    EXPECT_EQ(QApplication::font().family(), ui.isEmpty() ? before.family() : ui);
    if (ui.isEmpty()) {
        EXPECT_EQ(QApplication::font(), before);
    }
    QApplication::setFont(before);
}

TEST(TFont, FromQFontIsBoldOnlyAboveNormalWeight)
{
    QFont q("DejaVu Sans");
    q.setPointSize(12);
    q.setWeight(QFont::Normal);
    EXPECT_EQ(fromQFont(q, clBlack).Style(), 0);
    EXPECT_EQ(fromQFont(q, clBlack).Height(), -16) << "points are converted at 96 ppi";
    // Medium is the next named weight above Normal, so it shows that the threshold lies directly
    // above Normal and not at QFont::Bold.
    q.setWeight(QFont::Medium);
    EXPECT_EQ(fromQFont(q, clBlack).Style(), fsBold);
    q.setWeight(QFont::Light);
    EXPECT_EQ(fromQFont(q, clBlack).Style(), 0);
}

TEST(TColor, ExplicitColoursAreRedInTheLowByte)
{
    // The bytes from the lowest up are red 0x99, green 0x66 and blue 0x33, while QColor takes red
    // first.
    EXPECT_EQ(toQColor(0x00336699), QColor(0x99, 0x66, 0x33));
    EXPECT_EQ(toQColor(clRed), QColor(Qt::red));
    EXPECT_EQ(toQColor(clWhite), QColor(Qt::white));
    EXPECT_EQ(fromQColor(QColor(0x99, 0x66, 0x33)), 0x00336699u);
    EXPECT_EQ(fromQColor(QColor(Qt::white)), clWhite);
    EXPECT_FALSE(isSystemColor(clRed));
    EXPECT_TRUE(isSystemColor(clBtnFace));
}

TEST(TColor, NoneDrawsNothing)
{
    // An invalid QColor still reads as black through its components, so validity is what tells "no
    // colour" from black.
    EXPECT_FALSE(toQColor(clNone).isValid());
    EXPECT_FALSE(isSystemColor(clNone));
}

TEST(TColor, SystemColoursFollowThePalette)
{
    // A palette whose every role is a distinct colour shows which role is used.
    QPalette p;
    // Each pair of role and group takes the next red value; some twenty roles times three groups
    // stay well below 255, the most a red component holds.
    int n = 1;
    for (int role = 0; role < QPalette::NColorRoles; ++role)
        for (auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
            p.setColor(group, QPalette::ColorRole(role), QColor(n++, 0, 0));
    // The top bit marks a system colour and the low bits are its index: 0x80000005 is index 5 and
    // resolves to Base.
    const std::pair<TColor, QPalette::ColorRole> cases[] = {
        {clWindowText, QPalette::WindowText}, {clBtnFace, QPalette::Button},
        {cl3DLight, QPalette::Midlight},      {0x80000005, QPalette::Base},
        {0x8000000D, QPalette::Highlight},    {0x80000012, QPalette::ButtonText},
        {0x80000014, QPalette::Light},        {0x80000018, QPalette::ToolTipBase},
    };
    for (const auto &[color, role] : cases)
        EXPECT_EQ(toQColor(color, p), p.color(role)) << std::hex << color;
    // Indexes 0 to 0x18, 25 in all, must each find a colour, including those without a case in the
    // table above.
    for (TColor index = 0; index <= 0x18; ++index)
        EXPECT_TRUE(toQColor(0x80000000u + index, p).isValid()) << index;
    // The inactive border is a grey of its own, apart from the window text.
    EXPECT_NE(toQColor(clInactiveBorder, p), p.color(QPalette::WindowText));
}

TEST(Contrast, ReadableTextColourKeepsWhatReadsAndOtherwiseTakesBlackOrWhite)
{
    // The ratio is (lighter + 0.05) / (darker + 0.05) over relative luminance, so white on black
    // gives 1.05 / 0.05 = 21, the largest value possible.
    EXPECT_NEAR(contrastRatio(Qt::black, Qt::white), 21.0, 1e-9);
    EXPECT_NEAR(contrastRatio(Qt::white, Qt::black), 21.0, 1e-9) << "the order does not matter";
    EXPECT_NEAR(contrastRatio(QColor(0x77, 0x77, 0x77), Qt::white), 4.48, 0.01);
    struct Case {
        const char *what;
        QColor background, preferred, expected;
    } cases[] = {
        {"black on a light grey stays", QColor(0xe0, 0xe0, 0xe0), Qt::black, Qt::black},
        {"black on a dark grey turns white", QColor(0x35, 0x35, 0x35), Qt::black, Qt::white},
        {"light text on a light panel turns black", QColor(0xf0, 0xf0, 0xc0), QColor(0xdd, 0xdd, 0xdd), Qt::black},
        {"red on white, 4.0:1, turns black", Qt::white, Qt::red, Qt::black},
        {"mid grey: the better of the two, black at 4.6:1 over white at 4.5:1", QColor(0x76, 0x76, 0x76),
         QColor(0x80, 0x80, 0x80), Qt::black},
        {"a readable colour of its own stays", Qt::black, QColor(0xff, 0xcc, 0x00), QColor(0xff, 0xcc, 0x00)},
    };
    // The expected colour pins the choice and the ratio pins the reason for it: whether the
    // preferred colour was kept or replaced, the result must reach kReadableContrast on its
    // background.
    for (const Case &c : cases) {
        const QColor got = readableTextColor(c.background, c.preferred);
        EXPECT_EQ(got, c.expected) << c.what;
        EXPECT_GE(contrastRatio(got, c.background), kReadableContrast) << c.what;
    }
}
