// Every text of the window reads on what it lies on, under light and dark themes and
// with the colours the user picks; the colours the user chose stay as chosen.
#include "main_window_support.h"

#include "support/shown_tip.h"
#include "toolkit/widgets.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPalette>
#include <QToolTip>

#include <algorithm>

using namespace mainwindow_test;

namespace {

// A dark desktop theme: light text on dark faces, as the desktops' dark schemes have,
// with a light blue highlight under near-white text and a faint hint, as some have.
QPalette darkTheme()
{
    QPalette p(QColor(0x35, 0x35, 0x35));
    for (auto role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText, QPalette::BrightText})
        p.setColor(role, QColor(0xee, 0xee, 0xee));
    p.setColor(QPalette::Base, QColor(0x2a, 0x2a, 0x2a));
    p.setColor(QPalette::Highlight, QColor(0x3d, 0xae, 0xe9));
    p.setColor(QPalette::HighlightedText, QColor(0xfc, 0xfc, 0xfc));
    p.setColor(QPalette::PlaceholderText, QColor(0xee, 0xee, 0xee, 0x60));
    return p;
}

// Windows' own style: a blue selection with the focus, and without it a grey barely
// darker than the list; and its black high-contrast theme.
QPalette windowsTheme()
{
    QPalette p(QColor(0xf0, 0xf0, 0xf0));
    p.setColor(QPalette::Base, Qt::white);
    p.setColor(QPalette::Active, QPalette::Highlight, QColor(0x00, 0x78, 0xd7));
    p.setColor(QPalette::Active, QPalette::HighlightedText, Qt::white);
    p.setColor(QPalette::Inactive, QPalette::Highlight, QColor(0xf2, 0xf2, 0xf2));
    p.setColor(QPalette::Inactive, QPalette::HighlightedText, Qt::black);
    return p;
}

QPalette highContrastTheme()
{
    QPalette p(Qt::black);
    for (auto role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
        p.setColor(role, Qt::white);
    p.setColor(QPalette::Base, Qt::black);
    p.setColor(QPalette::Highlight, QColor(0x1a, 0xeb, 0xff));
    p.setColor(QPalette::HighlightedText, Qt::black);
    p.setColor(QPalette::PlaceholderText, QColor(0x3f, 0xf2, 0x3f));
    return p;
}

// The application's palette for the test's span.
class ThemeScope {
public:
    ThemeScope() : m_saved(QApplication::palette()) {}
    ~ThemeScope()
    {
        QApplication::setPalette(m_saved);
        QCoreApplication::processEvents();
    }
    void use(const QPalette &p)
    {
        QApplication::setPalette(p);
        QCoreApplication::processEvents(); // the change arrives as posted events
    }
    const QPalette &light() const { return m_saved; }

private:
    QPalette m_saved;
};

std::vector<TLabel *> everyText(const TForm1 &f)
{
    std::vector<TLabel *> texts;
    for (const auto &group : {f.nameLabels(), f.weekdayLabels(), f.dateLabels(), f.timeLabels()})
        texts.insert(texts.end(), group.begin(), group.end());
    for (TLabel *label : {f.Label15, f.Label17, f.Label20})
        texts.push_back(label);
    return texts;
}

// What a label's text is drawn on: its own background, or its panel's.
QColor behind(const TLabel *label)
{
    const QWidget *w = label->autoFillBackground() ? label : label->parentWidget();
    return w->palette().color(QPalette::Window);
}

class ReadableColours : public MainWindowTest {};

TEST_F(ReadableColours, EveryTextReadsUnlessTheUserChoseItsColour)
{
    const TColor kNoChoice = clNone;
    struct Case {
        const char *what;
        bool dark;
        bool themeChangesWhileRunning;
        TColor panel, timeBackground; // as picked from the File menu
        std::optional<TColor> timeFont; // a colour picked in the font picker
    } cases[] = {
        {"light theme, design colours", false, false, kNoChoice, kNoChoice, {}},
        {"dark theme, design colours", true, false, kNoChoice, kNoChoice, {}},
        {"dark theme arriving while the clock runs", true, true, kNoChoice, kNoChoice, {}},
        {"dark theme, light yellow panels", true, false, 0x00C0FFFF, kNoChoice, {}},
        {"dark theme, light panels picked before the theme changes", true, true, 0x00F0F0F0, kNoChoice, {}},
        {"light theme, dark blue panels, white time labels", false, false, 0x00400000, clWhite, {}},
        {"dark theme, dark red time labels", true, false, kNoChoice, 0x00000060, {}},
        {"dark theme, a dark grey time font picked: kept", true, false, kNoChoice, kNoChoice, 0x00303030},
        {"light theme, a pale time font on white labels: kept", false, false, kNoChoice, clWhite, 0x00E0E0E0},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        ThemeScope theme;
        if (c.dark && !c.themeChangesWhileRunning)
            theme.use(darkTheme());
        TForm1 &f = startShown();
        if (c.panel != kNoChoice) {
            dialogs.answerColor(c.panel);
            f.Panelcolor1->trigger();
        }
        if (c.timeBackground != kNoChoice) {
            dialogs.answerColor(c.timeBackground);
            f.LabelColor1->trigger();
        }
        if (c.timeFont) {
            TFont font = f.Label7->Font();
            font.SetColor(*c.timeFont);
            dialogs.answerFont(font);
            f.TimeFont1->trigger();
        }
        if (c.dark && c.themeChangesWhileRunning)
            theme.use(darkTheme());
        f.Timer1Timer();

        const auto times = f.timeLabels();
        for (TLabel *label : everyText(f)) {
            const QColor text = label->textColor();
            if (c.timeFont && std::find(times.begin(), times.end(), label) != times.end()) {
                EXPECT_EQ(text, toQColor(*c.timeFont)) << label->objectName().toStdString();
                continue;
            }
            EXPECT_GE(contrastRatio(text, behind(label)), kReadableContrast)
                << label->objectName().toStdString() << ": " << text.name().toStdString() << " on "
                << behind(label).name().toStdString();
        }
        form.reset();
    }
}

// The zone list's selected row, the find field's hint and its "No match", under the
// light theme, a dark one from the start and a dark one arriving while the list is up.
TEST_F(ReadableColours, TheZoneListsSelectedRowHintAndMessagesRead)
{
    enum class Theme { Light, Dark, DarkWhileUp, Windows, HighContrast };
    for (const Theme t : {Theme::Light, Theme::Dark, Theme::DarkWhileUp, Theme::Windows, Theme::HighContrast}) {
        SCOPED_TRACE(t == Theme::Light         ? "light"
                     : t == Theme::Dark        ? "dark"
                     : t == Theme::DarkWhileUp ? "dark while the list is up"
                     : t == Theme::Windows     ? "Windows' style"
                                               : "high contrast");
        ThemeScope theme;
        if (t == Theme::Dark)
            theme.use(darkTheme());
        if (t == Theme::Windows)
            theme.use(windowsTheme());
        if (t == Theme::HighContrast)
            theme.use(highContrastTheme());
        TForm1 &f = startShown();
        emit f.Panel2->clicked();
        if (t == Theme::DarkWhileUp)
            theme.use(darkTheme());
        ASSERT_TRUE(f.ListBox1->isVisible());
        ASSERT_GE(f.ListBox1->ItemIndex(), 0) << "the panel's zone is selected";

        QLineEdit *field = f.ListBox1->findField();
        QLabel *noMatch = f.ListBox1->noMatchLabel();
        for (const auto group : {QPalette::Active, QPalette::Inactive}) {
            const QPalette list = f.ListBox1->palette();
            const QColor highlight = list.color(group, QPalette::Highlight);
            EXPECT_GE(contrastRatio(list.color(group, QPalette::HighlightedText), highlight), kReadableContrast)
                << "selected row on " << highlight.name().toStdString();
            // The row Return acts on stands out from the list while the find field,
            // not the list, has the keyboard.
            EXPECT_EQ(highlight, list.color(QPalette::Active, QPalette::Highlight));
            const QColor base = field->palette().color(group, QPalette::Base);
            const QColor hint = blendedOver(field->palette().color(group, QPalette::PlaceholderText), base);
            EXPECT_GE(contrastRatio(hint, base), kReadableContrast) << "hint " << hint.name().toStdString();
            EXPECT_NE(hint, blendedOver(field->palette().color(group, QPalette::Text), base))
                << "a hint still looks like one";
        }
        QTest::keyClicks(field, "qqqqq");
        ASSERT_TRUE(noMatch->isVisible());
        const QColor base = field->palette().color(QPalette::Base);
        const QColor message = blendedOver(noMatch->palette().color(noMatch->foregroundRole()), base);
        EXPECT_GE(contrastRatio(message, base), kReadableContrast) << "No match " << message.name().toStdString();
        form.reset();
    }
}

// A tip's words read on what it is drawn on, whatever colours the theme gives tips:
// Windows' style under Wine gave light grey on white, and a high-contrast scheme
// may give grey on black.
TEST_F(ReadableColours, TooltipsReadUnderEveryTheme)
{
    const struct {
        const char *theme;
        QPalette colours;
        QColor tipBase, tipText;
    } themes[] = {
        {"Windows' style", windowsTheme(), QColor(0xff, 0xff, 0xdc), QColor(0xa6, 0xa6, 0xa6)},
        {"high contrast", highContrastTheme(), Qt::black, Qt::white},
        {"high contrast, grey tips", highContrastTheme(), Qt::black, QColor(0x40, 0x40, 0x40)},
        {"dark", darkTheme(), QColor(0x35, 0x35, 0x35), QColor(0x35, 0x35, 0x35).lighter(130)},
    };
    const QPalette ownTips = QApplication::palette("QTipLabel");
    TForm1 &f = startShown();
    for (const auto &t : themes) {
        SCOPED_TRACE(t.theme);
        QPalette colours = t.colours;
        colours.setColor(QPalette::ToolTipBase, t.tipBase);
        colours.setColor(QPalette::ToolTipText, t.tipText);
        ThemeScope theme;
        QApplication::setPalette(colours, "QTipLabel");
        theme.use(colours);
        shown_tip::expectTipReads(f.Panel1, kReadableContrast);
    }
    QApplication::setPalette(ownTips, "QTipLabel");
}

} // namespace
