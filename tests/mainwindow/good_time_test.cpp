// When it suits every panel's place: Ctrl+G moves the moment to the next stretch of
// working hours everywhere, G and Shift+G go on and back while a moment is shown,
// the bar says it in words (or what the best is when nothing suits all), and Copy
// the Times gives the stretch for each place. On the pinned zone files; the
// machine runs on UTC, the user's time here.

#include "pinned_catalogue.h"

#include "mainwindow/day_strips.h"
#include "toolkit/widgets.h"

#include <QAction>
#include <QClipboard>
#include <QLabel>

using namespace mainwindow_test;

namespace {

using namespace test_support;

class GoodTimeTest : public PinnedCatalogueTest {
protected:
    TForm1 &startIso(const std::array<const char *, 4> &keys, TDateTime now)
    {
        bindPanels(keys);
        clock.now = now;
        return startShownInIsoFormats();
    }
    static std::string times(TForm1 &f)
    {
        std::string all;
        for (int n = 0; n < 4; ++n)
            all += (f.weekdayLabels()[n]->text() + ' ' + f.timeLabels()[n]->text()).toStdString() + '|';
        return all + f.Label20->text().toStdString();
    }
    static std::string bar(TForm1 &f) { return f.MomentBar->text()->text().toStdString(); }
};

// New York, London, Berlin and Jerusalem share 12:00 to 15:00 UTC from Monday to
// Thursday: Jerusalem rests on Friday, the others on Saturday and Sunday.
TEST_F(GoodTimeTest, TheKeysGoFromStretchToStretchAcrossTheWeekendsOfEachPlace)
{
    TForm1 &f = startIso({"Eastern Standard Time", "GMT Standard Time", "W. Europe Standard Time",
                          "Israel Standard Time"},
                         EncodeDateTime(2027, 7, 6, 0, 0, 0));
    f.Panel1->setFocus();
    QTest::keyClick(f.Panel1, Qt::Key_G, Qt::ControlModifier);
    ASSERT_TRUE(f.moment().instant());
    EXPECT_EQ(times(f), "Tuesday 08:00:00|Tuesday 13:00:00|Tuesday 14:00:00|Tuesday 15:00:00|2027-07-06 12:00:00");
    EXPECT_EQ(bar(f).rfind("Suits all four: Tuesday 12:00\u201315:00 your time (3 hours). G: the next, Shift+G: the one before. Not now: in 12 hours.", 0), 0u)
        << bar(f);

    const auto press = [&f](Qt::KeyboardModifiers mods) {
        QTest::keyClick(f.Panel1, Qt::Key_G, mods);
        return f.Label20->text().toStdString();
    };
    EXPECT_EQ(press(Qt::NoModifier), "2027-07-07 12:00:00");
    EXPECT_EQ(press(Qt::NoModifier), "2027-07-08 12:00:00");
    // Friday suits three of them, not Jerusalem: next is Monday.
    EXPECT_EQ(press(Qt::NoModifier), "2027-07-12 12:00:00");
    EXPECT_EQ(press(Qt::ShiftModifier), "2027-07-08 12:00:00");
    EXPECT_NE(bar(f).find("Suits all four: Thursday 12:00\u201315:00 your time (3 hours)."), std::string::npos);

    // The invitation: the stretch for each place, with its offset then.
    f.CopyTimes1->trigger();
    EXPECT_EQ(QApplication::clipboard()->text().toStdString(),
              "Eastern Time (US & Canada): 8 July 2027, 08:00\u201311:00 EDT (UTC\u221204:00)\n"
              "Dublin, Edinburgh, Lisbon, London: 8 July 2027, 13:00\u201316:00 BST (UTC+01:00)\n"
              "Amsterdam, Berlin, Bern, Rome, Stockholm, Vienna: 8 July 2027, 14:00\u201317:00 CEST (UTC+02:00)\n"
              "Jerusalem: 8 July 2027, 15:00\u201318:00 IDT (UTC+03:00)\n"
              "GMT: 8 July 2027, 12:00\u201315:00\n");

    // Moved off the stretch's start, the moment is a moment again: its bar and its
    // copied times say nothing of a stretch.
    QTest::keyClick(f.Panel1, Qt::Key_Up);
    EXPECT_EQ(bar(f).find("Suits"), std::string::npos) << bar(f);
    f.CopyTimes1->trigger();
    EXPECT_EQ(QApplication::clipboard()->text().toStdString().find("\u2013"), std::string::npos);
    // G is a letter like any other while the clocks show now.
    QTest::keyClick(f.Panel1, Qt::Key_Escape);
    QTest::keyClick(f.Panel1, Qt::Key_G);
    EXPECT_FALSE(f.moment().instant());
}

// When nothing suits all four within 14 days, the bar says so and what the best is,
// naming who is outside working hours and where they are: never a stretch passed off
// as one that suits all.
TEST_F(GoodTimeTest, WhenNothingSuitsAllTheBestIsShownAndWhoIsOutside)
{
    struct Case {
        std::array<const char *, 4> keys;
        const char *panels;
        const char *bar;
    } cases[] = {
        // Tokyo's working day ends before New York's begins; all four are awake.
        {{"Eastern Standard Time", "GMT Standard Time", "W. Europe Standard Time", "Tokyo Standard Time"},
         "Tuesday 06:00:00|Tuesday 11:00:00|Tuesday 12:00:00|Tuesday 19:00:00|2027-07-06 10:00:00",
         "Nothing within 14 days suits all in working hours. All are awake Tuesday 10:00\u201313:00 your time "
         "(3 hours): 2 of 4 in working hours; Eastern Time (US & Canada) 06:00, early; "
         "Osaka, Sapporo, Tokyo 19:00, evening. G: the next"},
        // With Samoa, no hour finds all four awake: two at work is the most there is.
        {{"Eastern Standard Time", "W. Europe Standard Time", "Tokyo Standard Time", "Samoa Standard Time"},
         "Tuesday 02:00:00|Tuesday 08:00:00|Tuesday 15:00:00|Tuesday 19:00:00|2027-07-06 06:00:00",
         "Nothing within 14 days suits all, awake or at work. The best: Tuesday 06:00\u201309:00 your time "
         "(3 hours): 2 of 4 in working hours; Eastern Time (US & Canada) 02:00, night; Samoa 19:00, evening. G: the next"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.keys[3]);
        TForm1 &f = startIso(c.keys, EncodeDateTime(2027, 7, 6, 0, 0, 0));
        f.GoodTime1->trigger();
        EXPECT_EQ(times(f), c.panels);
        EXPECT_EQ(bar(f).rfind(c.bar, 0), 0u) << bar(f);
        EXPECT_EQ(bar(f).find("Suits"), std::string::npos);
        form.reset();
    }
}

// The strips: a strip a bound panel over the same 24 hours, the stretch that suits
// all marked, what a screen reader hears in words, and a click or a key that moves
// the moment by the hour.
TEST_F(GoodTimeTest, TheStripsShowEachPlaceAroundTheMomentAndMoveIt)
{
    TForm1 &f = startIso({"Eastern Standard Time", "GMT Standard Time", "W. Europe Standard Time",
                          "Israel Standard Time"},
                         EncodeDateTime(2027, 7, 6, 0, 0, 0));
    EXPECT_FALSE(f.MomentStrips->isVisible());
    f.GoodTime1->trigger();
    DayStrips &strips = *f.MomentStrips;
    ASSERT_TRUE(strips.isVisible());
    ASSERT_EQ(strips.rows().size(), 4u);
    // 12:00 UTC shown: the strips run from 00:00 to 24:00 UTC that day.
    EXPECT_EQ(strips.from(), InstantOf(EncodeDateTime(2027, 7, 6, 0, 0, 0)));
    const Stretch tuesday{InstantOf(EncodeDateTime(2027, 7, 6, 12, 0, 0)), InstantOf(EncodeDateTime(2027, 7, 6, 15, 0, 0))};
    EXPECT_NE(std::find(strips.suitAll().begin(), strips.suitAll().end(), tuesday), strips.suitAll().end());
    // Each strip is its panel's place: New York at 08:00, Jerusalem at 15:00.
    EXPECT_EQ(PlaceMomentAt(strips.rows()[0].place, tuesday.from).minuteOfDay, 8 * 60);
    EXPECT_EQ(PlaceMomentAt(strips.rows()[3].place, tuesday.from).minuteOfDay, 15 * 60);
    EXPECT_EQ(strips.accessibleDescription().toStdString(),
              "Suits all four: Tuesday 12:00\u201315:00 your time (3 hours). Eastern Time (US & Canada) 08:00, "
              "working hours; Dublin, Edinburgh, Lisbon, London 13:00, working hours; Amsterdam, Berlin, Bern, Rome, "
              "Stockholm, Vienna 14:00, working hours; Jerusalem 15:00, working hours");

    // Right on the strips: an hour later, still inside the stretch the strips mark.
    strips.setFocus();
    QTest::keyClick(&strips, Qt::Key_Right);
    EXPECT_EQ(f.Label20->text().toStdString(), "2027-07-06 13:00:00");
    EXPECT_EQ(strips.accessibleDescription().toStdString().rfind("Suits all: Tuesday 12:00\u201315:00 your time. ", 0),
              0u)
        << strips.accessibleDescription().toStdString();
    // A click on the strips: the hour under the mouse, here 06:00 UTC, New York at night.
    const int x = strips.width() / 4 + 4;
    ASSERT_EQ(strips.hourAt(x), InstantOf(EncodeDateTime(2027, 7, 6, 6, 0, 0)));
    QTest::mouseClick(&strips, Qt::LeftButton, {}, QPoint(x, strips.height() / 2));
    EXPECT_EQ(f.Label20->text().toStdString(), "2027-07-06 06:00:00");
    EXPECT_NE(strips.accessibleDescription().toStdString().find("Eastern Time (US & Canada) 02:00, night"),
              std::string::npos);
}

TEST_F(GoodTimeTest, WithoutAZoneThereIsNothingToSuit)
{
    writeFile(settingsPath(), "-1\r\n-1\r\n-1\r\n-1\r\n");
    TForm1 &f = start();
    f.GoodTime1->trigger();
    EXPECT_FALSE(f.moment().instant());
    ASSERT_EQ(dialogs.callsOf(ScriptedDialogs::Call::Message).size(), 1u);
}

} // namespace
