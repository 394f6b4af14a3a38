// The window in other languages: started in English and switched while running, it
// shows no English text of its own under German or Arabic; read right to left it is
// mirrored; and English reads as ever, with or without its translation file.
#include "translations/ts_support.h"

#include "help/help_window.h"
#include "mainwindow/main_window_support.h"
#include "support/fitting_texts.h"
#include "base/translation.h"
#include "toolkit/translations.h"
#include "toolkit/widgets.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QPlainTextEdit>
#include <QStyle>
#include <QTemporaryDir>
#include <QTextDocument>

#include <filesystem>

#include <gtest/gtest.h>

namespace {

using namespace ts_test;

const QString kQmFolder = QStringLiteral(HORIZEL_TRANSLATIONS_DIR "/");

// Every text a window and its controls show or give screen readers: captions,
// labels, buttons, menus and their items, list rows, hints and tooltips.
QStringList textsOf(QWidget *window)
{
    QStringList texts;
    const auto add = [&texts](const QString &text) {
        if (!text.isEmpty())
            texts << text;
    };
    add(window->windowTitle());
    QList<QWidget *> widgets = window->findChildren<QWidget *>();
    widgets << window;
    for (QWidget *w : widgets) {
        add(w->toolTip());
        add(w->accessibleName());
        add(w->accessibleDescription());
        if (auto *label = qobject_cast<QLabel *>(w))
            add(label->text());
        if (auto *button = qobject_cast<QAbstractButton *>(w))
            add(button->text());
        if (auto *field = qobject_cast<QLineEdit *>(w))
            add(field->placeholderText());
        if (auto *menu = qobject_cast<QMenu *>(w))
            add(menu->title());
        if (auto *list = qobject_cast<QListWidget *>(w))
            for (int row = 0; row < list->count(); ++row) {
                add(list->item(row)->text());
                add(list->item(row)->toolTip());
            }
        if (auto *panel = qobject_cast<TPanel *>(w)) {
            add(panel->actionName());
            if (panel->accessibleNameSource())
                add(panel->accessibleNameSource()());
            if (panel->descriptionSource())
                add(panel->descriptionSource()());
        }
    }
    for (QAction *action : window->findChildren<QAction *>())
        add(action->text());
    return texts;
}

// The English sources of `language`'s finished messages whose translation differs:
// a text that reads as one of them is English left over. Unfinished messages make
// the check pointless: `unfinished` counts them.
struct EnglishSources {
    std::vector<std::pair<QRegularExpression, std::vector<QRegularExpression>>> patterns;
    int unfinished = 0;
};

EnglishSources englishOf(const QString &language)
{
    EnglishSources out;
    for (const TsMessage &m : readTs(tsPath(language)).messages) {
        if (!m.finished) {
            ++out.unfinished;
            continue;
        }
        if (!hasWords(m.source) || m.context == QLatin1String("QGuiApplication"))
            continue;
        std::vector<QRegularExpression> translated;
        for (const QString &t : m.translations)
            translated.push_back(patternOf(t));
        out.patterns.emplace_back(patternOf(m.source), std::move(translated));
    }
    return out;
}

QStringList englishLeftIn(const QStringList &texts, const EnglishSources &english)
{
    QStringList left;
    for (const QString &text : texts)
        for (const auto &[source, translations] : english.patterns) {
            const bool asTranslated = std::any_of(translations.begin(), translations.end(),
                                                  [&text](const auto &t) { return t.match(text).hasMatch(); });
            if (source.match(text).hasMatch() && !asTranslated) {
                left << text;
                break;
            }
        }
    return left;
}

class WindowLanguages : public mainwindow_test::MainWindowTest {
protected:
    void SetUp() override
    {
        MainWindowTest::SetUp();
        m_locale = QLocale();
        useLanguage(QLocale(QLocale::English, QLocale::UnitedStates));
    }
    void TearDown() override
    {
        MainWindowTest::TearDown();
        // Back to no translation at all, as the other tests expect.
        translations::install(QLocale::c(), QString());
        QLocale::setDefault(m_locale);
        QCoreApplication::processEvents();
    }

    // As a change of the system's language does: formats and translations, the
    // windows told so.
    void useLanguage(const QLocale &locale)
    {
        QLocale::setDefault(locale);
        translations::install(locale, kQmFolder);
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents();
    }

    // The window with everything up that has words: the zone list open for panel 2,
    // another moment shown, the help window made.
    TForm1 &startWithEverythingUp()
    {
        TForm1 &f = startShown();
        CreateHelpWindow(&f);
        f.Panel2Click();
        EXPECT_TRUE(f.ShowMomentIn(0, "9:00 tomorrow").empty());
        f.ListBox1->setFindText(QStringLiteral("zzzzqqq"));
        return f;
    }

    QStringList everyText(TForm1 &f) const
    {
        QStringList texts = textsOf(&f) + textsOf(Form2);
        return texts;
    }

    // Fails on every English text left once the window speaks `language`.
    void expectNoEnglishUnder(const QString &language, const QLocale &locale)
    {
        const EnglishSources english = englishOf(language);
        if (english.unfinished > 0 && translationsInProgress()) {
            m_unfinished << QStringLiteral("%1 (%2 messages)").arg(language).arg(english.unfinished);
            return;
        }
        EXPECT_EQ(english.unfinished, 0) << language.toStdString() << " is not finished";

        TForm1 &f = startWithEverythingUp();
        ASSERT_EQ(f.File1->title(), QStringLiteral("&File"));
        // The check sees the English window's texts for what they are.
        const QStringList before = everyText(f);
        EXPECT_FALSE(englishLeftIn(before, english).isEmpty());

        useLanguage(locale);
        EXPECT_NE(everyText(f), before);
        const QStringList left = englishLeftIn(everyText(f), english);
        EXPECT_TRUE(left.isEmpty()) << "English under " << language.toStdString() << ": \""
                                    << left.join(QStringLiteral("\", \"")).toStdString() << '"';
        // The help window's buttons, placed by hand, have room for their words.
        for (QPushButton *button : {Form2->Button1, Form2->Button2}) {
            const QString word = button->text().remove(u'&');
            EXPECT_LT(button->fontMetrics().horizontalAdvance(word), button->width()) << word.toStdString();
        }
    }

    QLocale m_locale;
    QStringList m_unfinished; // languages passed over while translators are at work
};

// German and Arabic above all (the longest words, and right to left), and every
// other language the program has.
TEST_F(WindowLanguages, EachLanguageWhileRunningLeavesNoEnglish)
{
    for (const ts_test::Language &c : ts_test::translatedLanguages()) {
        SCOPED_TRACE(c.file);
        expectNoEnglishUnder(QString::fromLatin1(c.file), c.locale);
        form.reset();
        useLanguage(QLocale(QLocale::English, QLocale::UnitedStates));
    }
    if (!m_unfinished.isEmpty())
        GTEST_SKIP() << "not translated yet (HORIZEL_TRANSLATIONS_IN_PROGRESS=1): "
                     << m_unfinished.join(QStringLiteral(", ")).toStdString();
}

// Read right to left, the window is mirrored as Qt mirrors a layout: every panel and
// label as far from the right edge as it is from the left in English, the list and
// the help window's controls too; back in English it is as before.
TEST_F(WindowLanguages, ArabicMirrorsTheWindowAndHelpAndEnglishComesBack)
{
    TForm1 &f = startShown();
    CreateHelpWindow(&f);
    const auto fromLeft = [](QWidget *w) { return w->geometry().left(); };
    const auto fromRight = [](QWidget *w) { return w->parentWidget()->width() - 1 - w->geometry().right(); };
    const std::vector<QWidget *> placed = {f.Panel1, f.panel4, f.Panel5, f.Label12, f.Label6, f.Label7,
                                           f.Label20, f.ListBox1, Form2->ListBox1, Form2->Button1};
    std::vector<int> english;
    for (QWidget *w : placed)
        english.push_back(fromLeft(w));
    // The day mark keeps to the panel's far end, whatever its words' width.
    QWidget *mark = f.dayMarks().labels()[0];
    const int markEnd = fromRight(mark);

    useLanguage(QLocale(QLocale::Arabic, QLocale::Egypt));
    EXPECT_EQ(QGuiApplication::layoutDirection(), Qt::RightToLeft);
    EXPECT_EQ(f.layoutDirection(), Qt::RightToLeft);
    EXPECT_EQ(Form2->layoutDirection(), Qt::RightToLeft);
    for (std::size_t i = 0; i < placed.size(); ++i)
        EXPECT_EQ(fromRight(placed[i]), english[i]) << placed[i]->objectName().toStdString();
    EXPECT_EQ(fromLeft(mark), markEnd);

    // A help text in Arabic reads from the right, an English one that stands in for
    // a missing translation from the left.
    std::filesystem::create_directory(dir + "ar");
    mainwindow_test::writeFile(dir + "ar/help0.hzl", "\xD9\x85\xD9\x82\xD8\xAF\xD9\x85\xD8\xA9 Horizel\r\n");
    mainwindow_test::writeFile(dir + "help1.hzl", "Horizel\r\n");
    for (const auto &[topic, direction] : {std::pair{0, Qt::RightToLeft}, std::pair{1, Qt::LeftToRight}}) {
        Form2->ListBox1->setCurrentRow(topic);
        Form2->ListBox1->item(topic)->setSelected(true);
        Form2->ListBox1DblClick();
        EXPECT_EQ(Form2->Memo1->document()->defaultTextOption().textDirection(), direction) << "topic " << topic;
        Form2->Button2Click();
    }

    // The window still grows in proportion, mirrored: at twice the size each control
    // is as far from the right as it is from the left in English.
    f.resize(f.width() * 2, f.height() * 2);
    QCoreApplication::processEvents();
    EXPECT_GT(f.Scale(), 1.5);
    std::vector<int> large;
    for (QWidget *w : placed)
        large.push_back(fromRight(w));
    const int largeMarkEnd = fromLeft(mark);

    useLanguage(QLocale(QLocale::English, QLocale::UnitedStates));
    EXPECT_EQ(QGuiApplication::layoutDirection(), Qt::LeftToRight);
    for (std::size_t i = 0; i < placed.size(); ++i)
        EXPECT_EQ(fromLeft(placed[i]), large[i]) << placed[i]->objectName().toStdString() << " at twice the size";
    EXPECT_EQ(fromRight(mark), largeMarkEnd);
}

// English plurals come from the program's English file, and without it (a damaged
// install) from the program itself, the same words either way.
TEST_F(WindowLanguages, EnglishCountsReadTheSameWithOrWithoutItsFile)
{
    QTemporaryDir empty;
    for (const QString &folder : {kQmFolder, empty.path() + u'/'}) {
        translations::install(QLocale(QLocale::English, QLocale::UnitedStates), folder);
        const std::string where = folder.toStdString();
        EXPECT_EQ(i18n::translate("Relation", "%n hour(s)", nullptr, 1), "1 hour") << where;
        EXPECT_EQ(i18n::translate("Relation", "%n hour(s)", nullptr, 5), "5 hours") << where;
        EXPECT_EQ(i18n::translate("TListBox", "%n match(es)", nullptr, 1), "1 match") << where;
        EXPECT_EQ(i18n::translate("TListBox", "%n match(es)", nullptr, 0), "0 matches") << where;
        EXPECT_EQ(momentDistanceText(-std::chrono::minutes{26 * 60 + 1}), "1 day 2 hours ago") << where;
    }
}

TEST(LanguageFolders, FromTheUsersLanguagesUpToEnglish)
{
    const struct {
        QLocale locale;
        std::vector<std::string> first; // the folders looked in first, in order
    } cases[] = {
        {QLocale(QLocale::Portuguese, QLocale::Brazil), {"pt_BR", "pt"}},
        {QLocale(QLocale::Chinese, QLocale::SimplifiedHanScript, QLocale::China), {"zh_CN"}},
        {QLocale(QLocale::German, QLocale::Germany), {"de_DE", "de"}},
        {QLocale(QLocale::English, QLocale::UnitedStates), {}},
        {QLocale::c(), {}},
    };
    for (const auto &c : cases) {
        const std::vector<std::string> folders = translations::languageFolders(c.locale);
        const std::string name = c.locale.name().toStdString();
        if (c.first.empty()) {
            EXPECT_TRUE(folders.empty()) << name;
            continue;
        }
        // Each wanted folder is there, in this order among the others.
        std::size_t at = 0;
        for (const std::string &want : c.first) {
            const auto found = std::find(folders.begin() + std::ptrdiff_t(at), folders.end(), want);
            ASSERT_NE(found, folders.end()) << name << " lacks " << want;
            at = std::size_t(found - folders.begin()) + 1;
        }
    }
}

// Under Arabic, a Latin word typed in the find field lies at the field's left: the
// field's note ("No match", or the question about a near miss) keeps to the right,
// clear of it.
TEST_F(WindowLanguages, ArabicFindFieldKeepsItsNoteClearOfLatinTyping)
{
    useLanguage(QLocale(QLocale::Arabic, QLocale::Egypt));
    TForm1 &f = startShown();
    f.Panel2Click();
    f.ListBox1->waitForFinder();
    f.ListBox1->setFindText(QStringLiteral("zzzzqqq"));
    QLabel *note = f.ListBox1->noMatchLabel();
    ASSERT_TRUE(note->isVisible());
    const int typedEnd = f.ListBox1->findField()->inputMethodQuery(Qt::ImCursorRectangle).toRect().right();
    const int noteStart = note->geometry().right() - note->fontMetrics().horizontalAdvance(note->text());
    EXPECT_TRUE(QStyle::visualAlignment(note->layoutDirection(), note->alignment()) & Qt::AlignRight)
        << "the note is drawn at the left, over the typing";
    EXPECT_LT(typedEnd, noteStart);
}

// The moment's question names the zone as the panels draw it from the right, its
// head first, whatever the script of the name; under English, isolated whole.
TEST_F(WindowLanguages, TheMomentsQuestionNamesTheZoneInReadingOrder)
{
    for (const bool arabic : {true, false}) {
        SCOPED_TRACE(arabic ? "Arabic" : "English");
        useLanguage(arabic ? QLocale(QLocale::Arabic, QLocale::Egypt) : QLocale(QLocale::English, QLocale::UnitedStates));
        TForm1 &f = startShown();
        dialogs.clearCalls();
        dialogs.answerText(std::nullopt);
        f.Moment1->trigger();
        const auto asks = dialogs.callsOf(ScriptedDialogs::Call::Text);
        ASSERT_EQ(asks.size(), 1u);
        const QString name = QString::fromStdString(f.Slots[0].DisplayName);
        const QString drawn = arabic ? zoneNameInReadingOrder(name) : u'\u2068' + name + u'\u2069';
        EXPECT_TRUE(QString::fromStdString(asks[0].text).contains(drawn)) << asks[0].text;
    }
}

// In every language, at the window's first size, the GMT bar's label, weekday and
// date with time, and each panel's weekday, date and day mark fit their line,
// through a week of every weekday's name and every part of the day; so do the
// moment bar's sentence and button, for a moment typed and for a good time found.
TEST_F(WindowLanguages, EveryLabelFitsItsLineInEveryLanguage)
{
    std::vector<std::pair<const char *, QLocale>> cases = {{"en", QLocale(QLocale::English, QLocale::UnitedStates)}};
    for (const ts_test::Language &language : ts_test::translatedLanguages())
        cases.emplace_back(language.file, language.locale);
    // Four panels on zones 3, 6, 9 and 11 hours east, so that one instant gives
    // different parts of the day.
    mainwindow_test::writeFile(settingsPath(), "3\r\n6\r\n9\r\n11\r\n");
    // The weekdays named as the system's clock names them, in the locale's language.
    struct LocaleWeekdays : mainwindow_test::FixedClock {
        std::string weekdayName(int dayOfWeek) override
        {
            return QLocale().dayName(dayOfWeek == 1 ? 7 : dayOfWeek - 1).toStdString();
        }
    } localClock;
    setClockSource(&localClock);
    for (const auto &[file, locale] : cases) {
        useLanguage(locale);
        form.reset();
        TForm1 &f = startShown();
        for (int day = 19; day <= 25; ++day)
            for (const int hour : {0, 5, 10, 15, 20}) {
                localClock.now = EncodeDateTime(2027, 9, day, hour, 47, 58);
                f.Timer1Timer();
                const std::string where = std::string(file) + " 2027-09-" + std::to_string(day) + ' ' + std::to_string(hour) + "h";
                fitting_texts::expectLineFits(f.Panel5, {f.Label15, f.Label17, f.Label20}, where + " GMT bar");
                // Korean writes 오전 and 오후 before the time, as its locale's pattern says.
                if (locale.timeFormat(QLocale::LongFormat).startsWith(u'a', Qt::CaseInsensitive)) {
                    const QString time = f.timeLabels()[0]->text();
                    EXPECT_TRUE(time.startsWith(locale.amText() + u' ') || time.startsWith(locale.pmText() + u' '))
                        << where << ": " << time.toStdString();
                }
                const auto panels = f.slotPanels();
                for (int n = 0; n < 4; ++n)
                    fitting_texts::expectLineFits(panels[n], {f.weekdayLabels()[n], f.dateLabels()[n], f.dayMarks().labels()[n]},
                                                  where + " panel " + std::to_string(n + 1));
            }
        ASSERT_TRUE(f.ShowMomentIn(0, "9:00 tomorrow").empty());
        fitting_texts::expectMomentBarFits(f, std::string(file) + " moment");
        f.GoodTime1->trigger();
        fitting_texts::expectMomentBarFits(f, std::string(file) + " good time");
    }
    form.reset();
    setClockSource(&clock);
}

} // namespace
