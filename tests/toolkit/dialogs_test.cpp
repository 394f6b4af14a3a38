#include "toolkit/dialogs.h"

#include "modal_driver.h"
#include "support/scripted_dialogs.h"

#include <QAccessible>
#include <QColorDialog>
#include <QInputDialog>
#include <QLabel>
#include <QFontDatabase>
#include <QFontDialog>
#include <QListView>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

TEST(ScriptedDialogs, AnswersInOrderByKindAndRecordsCalls)
{
    ScriptedDialogs script;
    script.answerMessage(mrYes);
    script.answerColor(clRed);
    // An explicit Cancel for the second colour picker. The font picker below gets no answer at
    // all, so both ways of cancelling are covered.
    script.answerColor(std::nullopt);
    {
        // The inner block ends the scope early, so that the return of the previous service can be
        // checked while the script still exists.
        ScriptedDialogs::Scope scope(script);
        EXPECT_EQ(&dialogService(), &script);
        EXPECT_EQ(MessageDlg("Create?", mtConfirmation, mbYesNo, 7), mrYes);
        EXPECT_EQ(MessageDlg("Again?", mtWarning, mbYesNo, 0), mrCancel) << "no answer left";
        TColor c = clBlack;
        TCustomColors custom{};
        EXPECT_TRUE(dialogService().chooseColor(c, custom, "Panel Color"));
        EXPECT_EQ(c, clRed);
        EXPECT_FALSE(dialogService().chooseColor(c, custom, ""));
        EXPECT_EQ(c, clRed) << "a cancelled picker leaves the colour";
        TFont f;
        EXPECT_FALSE(dialogService().chooseFont(f));
    }
    EXPECT_NE(&dialogService(), &script) << "the scope puts the previous service back";

    // Two message boxes, two colour pickers and one font picker; cancelled and unanswered calls
    // are counted too.
    ASSERT_EQ(script.calls().size(), 5u);
    const auto messages = script.callsOf(ScriptedDialogs::Call::Message);
    ASSERT_EQ(messages.size(), 2u);
    EXPECT_EQ(messages[0].text, "Create?");
    EXPECT_EQ(messages[0].type, mtConfirmation);
    EXPECT_EQ(messages[0].buttons, mbYesNo);
    EXPECT_EQ(messages[0].helpContext, 7);
    const auto colors = script.callsOf(ScriptedDialogs::Call::Color);
    EXPECT_EQ(colors[0].title, "Panel Color");
    // The second picker opened on the red that the first one had written into c.
    EXPECT_EQ(colors[1].colorIn, clRed);
}

// The real pickers on the offscreen platform, answered by a timer.
class RealDialogs : public ::testing::Test {
protected:
    // These tests need the real dialogs, so whatever service was set before is dropped.
    void SetUp() override { setDialogService(nullptr); }
};

// Qt 6.4's offscreen platform on Windows has no font database: its picker lists
// no face, no style and no size, so what it returns is Qt's default font whatever
// it was opened on, and only its colour can be tested there.
namespace {
bool platformHasFonts() { return !QFontDatabase::families().isEmpty(); }
} // namespace

TEST_F(RealDialogs, ErrorBoxHasStopIconOneOkAndTheCaption)
{
    QMessageBox::Icon icon{};
    QString caption, text;
    int buttons = 0;
    whenModal<QMessageBox>([&](QMessageBox *box) {
        icon = box->icon();
        caption = box->windowTitle();
        text = box->text();
        buttons = int(box->buttons().size());
        box->button(QMessageBox::Ok)->click();
    });
    dialogService().errorBox("Horizel", "List index out of bounds.");
    EXPECT_EQ(icon, QMessageBox::Critical);
    EXPECT_EQ(caption, "Horizel");
    EXPECT_EQ(text, "List index out of bounds.");
    EXPECT_EQ(buttons, 1);
}

TEST_F(RealDialogs, ColourPickerOpensOnResolvedColourAndKeepsCustomColours)
{
    TCustomColors custom{};
    // A TColor holds blue, green and red from the high byte down, so 0x00010203 is red 3, green 2,
    // blue 1, the reverse of the order QColor takes.
    custom[0] = 0x00010203;
    // A system colour in a custom slot: the picker needs actual red, green and blue, so after the
    // call this slot holds the resolved value instead of the symbolic one.
    custom[15] = clBtnFace;
    TColor color = clBtnFace;
    QColor opened;
    QColor seenCustom0;
    QString title;
    whenModal<QColorDialog>([&](QColorDialog *d) {
        opened = d->currentColor();
        title = d->windowTitle();
        seenCustom0 = QColorDialog::customColor(0);
        // Lands in custom[1] as 0x00302010, although the dialog is then rejected.
        QColorDialog::setCustomColor(1, QColor(0x10, 0x20, 0x30)); // the user adds one
        d->reject();
    });
    EXPECT_FALSE(dialogService().chooseColor(color, custom, "Background Color"));
    EXPECT_EQ(color, clBtnFace) << "cancel leaves the colour";
    EXPECT_EQ(opened, toQColor(clBtnFace));
    EXPECT_EQ(title, "Background Color");
    EXPECT_EQ(seenCustom0, QColor(0x03, 0x02, 0x01));
    EXPECT_EQ(custom[1], 0x00302010u) << "custom colours are kept even on cancel";
    EXPECT_EQ(custom[15], fromQColor(toQColor(clBtnFace)));

    // Second round, with acceptance: color still holds clBtnFace here, and AA, BB, CC must come
    // back with its bytes reversed as 0x00CCBBAA.
    whenModal<QColorDialog>([](QColorDialog *d) {
        d->setCurrentColor(QColor(0xAA, 0xBB, 0xCC));
        d->accept();
    });
    EXPECT_TRUE(dialogService().chooseColor(color, custom, ""));
    EXPECT_EQ(color, 0x00CCBBAAu);
}

TEST_F(RealDialogs, FontPickerKeepsFaceNameAndColourWhenOnlyStylesChange)
{
    if (!platformHasFonts())
        GTEST_SKIP() << "this platform offers the font picker no fonts";
    TFont font;
    font.SetHeight(-16);
    font.SetColor(clRed);
    whenModal<QFontDialog>([&](QFontDialog *d) {
        QFont f = QFontDatabase::font(d->currentFont().family(), "Bold", 12);
        f.setUnderline(true);
        d->setCurrentFont(f);
        d->accept();
    });
    EXPECT_TRUE(dialogService().chooseFont(font));
    EXPECT_EQ(font.Name(), "MS Sans Serif");
    EXPECT_EQ(font.Height(), -16);
    EXPECT_EQ(font.Style(), fsBold | fsUnderline);
    EXPECT_EQ(font.Color(), clRed);

    const TFont before = font;
    whenModal<QFontDialog>([](QFontDialog *d) { d->reject(); });
    EXPECT_FALSE(dialogService().chooseFont(font));
    EXPECT_EQ(font, before);
}

TEST_F(RealDialogs, FontPickerConfirmedUnchangedGivesTheSameFont)
{
    if (!platformHasFonts())
        GTEST_SKIP() << "this platform offers the font picker no fonts";
    // Faces whose regular style is not called "Regular" must not come back slanted.
    for (TFontStyles style : {TFontStyles(0), fsBold, fsItalic, TFontStyles(fsBold | fsItalic)}) {
        TFont font;
        font.SetStyle(style);
        font.SetHeight(-13);
        whenModal<QFontDialog>([](QFontDialog *d) { d->accept(); });
        EXPECT_TRUE(dialogService().chooseFont(font));
        EXPECT_EQ(font.Style(), style);
        EXPECT_EQ(font.Height(), -13);
        EXPECT_EQ(font.Name(), "MS Sans Serif");
    }
}

namespace {

// The picker's list of faces, as the user sees it: the first of its three lists
// (faces, styles, sizes).
QListView *faceList(QFontDialog *d)
{
    const QList<QListView *> lists = d->findChildren<QListView *>(Qt::FindDirectChildrenOnly);
    return lists.isEmpty() ? nullptr : lists.first();
}

QStringList facesOffered()
{
    QStringList faces;
    whenModal<QFontDialog>([&](QFontDialog *d) {
        if (QListView *list = faceList(d)) {
            for (int row = 0; row < list->model()->rowCount(); ++row)
                faces << list->model()->index(row, 0).data().toString();
        }
        d->reject();
    });
    TFont font;
    dialogService().chooseFont(font);
    return faces;
}

} // namespace

// Whatever faces the system offers (under Wine one is listed with no styles at all,
// which crashed Qt's picker as it opened on it), the picker opens on each of them,
// and the next one picked from its list comes back as the chosen face.
TEST_F(RealDialogs, FontPickerOpensOnEveryFaceOfferedAndPicksOne)
{
    const QStringList faces = facesOffered();
    if (faces.isEmpty())
        GTEST_SKIP() << "this platform offers the font picker no fonts";
    for (qsizetype i = 0; i < faces.size(); ++i) {
        const QString opened = faces[i], picked = faces[(i + 1) % faces.size()];
        SCOPED_TRACE("opened on " + opened.toStdString() + ", picked " + picked.toStdString());
        TFont font;
        font.SetName(opened.toStdString());
        font.SetHeight(-16);
        bool listed = false;
        whenModal<QFontDialog>([&](QFontDialog *d) {
            QListView *list = faceList(d);
            if (list) {
                const QModelIndexList row = list->model()->match(list->model()->index(0, 0), Qt::DisplayRole,
                                                                 picked, 1, Qt::MatchFixedString);
                listed = row.size() == 1;
                if (listed)
                    list->setCurrentIndex(row.first());
            }
            d->accept();
        });
        ASSERT_TRUE(dialogService().chooseFont(font));
        ASSERT_TRUE(listed) << "the picker does not list the face it was opened on";
        // A face listed with no style of its own is drawn in a stand-in, whose name
        // is what the picker gives.
        if (!QFontDatabase::styles(picked).isEmpty()) {
            EXPECT_EQ(QString::fromStdString(font.Name()), picked);
        }
    }
}

TEST_F(RealDialogs, FontPickerOffersATextColour)
{
    TFont font;
    whenModal<QFontDialog>([](QFontDialog *d) {
        auto *colorButton = d->findChild<QPushButton *>("ColorButton");
        ASSERT_NE(colorButton, nullptr);
        // Registered from inside the font dialog's handler and before the click, because the
        // colour picker opens on top of the font dialog and is closed first.
        whenModal<QColorDialog>([](QColorDialog *c) {
            c->setCurrentColor(QColor(0, 0x80, 0));
            c->accept();
        });
        colorButton->click();
        d->accept();
    });
    EXPECT_TRUE(dialogService().chooseFont(font));
    // Green is the middle byte, so 0x80 of it gives 0x00008000.
    EXPECT_EQ(font.Color(), 0x00008000u);
}

// A button that took the focus becomes the one Return presses unless told not to:
// after the colour button, Return must still confirm the font.
TEST_F(RealDialogs, FontPickerReturnConfirmsTheFontAfterTheColourButton)
{
    TFont font;
    int colourPickers = 0;
    QString colourTitle;
    whenModal<QFontDialog>([&](QFontDialog *d) {
        auto *colorButton = d->findChild<QPushButton *>("ColorButton");
        ASSERT_NE(colorButton, nullptr);
        whenModal<QColorDialog>([&](QColorDialog *c) {
            ++colourPickers;
            colourTitle = c->windowTitle();
            c->setCurrentColor(QColor(0, 0, 0x80));
            c->accept();
        });
        // As the user does it: the press gives the button the focus.
        QTest::mouseClick(colorButton, Qt::LeftButton);
        // The first colour picker must be finished before the next handler is set up, or the two
        // counts could not be told apart.
        ASSERT_EQ(colourPickers, 1);
        // Expected to find no colour picker, hence the test for null. If Return does open one, it
        // is counted and rejected, so the mistake shows as a count of 2.
        whenModal<QColorDialog>([&](QColorDialog *c) {
            if (c) {
                ++colourPickers;
                c->reject();
            }
        });
        // The key goes to the widget that has the focus, as from a keyboard, or to the colour
        // button if none has. Nothing here accepts the font dialog directly: Return has to do it,
        // and chooseFont returning true proves that it did.
        QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : colorButton,
                        Qt::Key_Return);
    });
    EXPECT_TRUE(dialogService().chooseFont(font));
    EXPECT_EQ(colourPickers, 1) << "Return opened the colour picker again";
    EXPECT_EQ(colourTitle, "Text Color");
    EXPECT_EQ(font.Color(), 0x00800000u);
}

// The question of a text dialog reads as written, "&" included ("US & Canada" is no
// key's mark), and a long one wraps at a normal width instead of widening the
// dialog past its buttons.
TEST_F(RealDialogs, ATextQuestionReadsAsWrittenAndWraps)
{
    QString spoken, shown;
    int width = 0;
    whenModal<QInputDialog>([&](QInputDialog *d) {
        ASSERT_NE(d, nullptr);
        auto *label = d->findChild<QLabel *>();
        ASSERT_NE(label, nullptr);
        shown = label->text();
        spoken = QAccessible::queryAccessibleInterface(label)->text(QAccessible::Name);
        width = d->sizeHint().width();
        d->reject();
    });
    std::string typed;
    EXPECT_FALSE(dialogService().askText("Show a Moment",
                                         "Type a time such as 9:00 or 21:30, and a date if not today: 9:00 "
                                         "tomorrow, Thu 9:00, 2027-03-28 01:30, or the same in other words.\n\n"
                                         "A time in (UTC-05:00) Eastern Time (US & Canada), and a date if not today:",
                                         typed));
    EXPECT_TRUE(spoken.contains(QStringLiteral("Eastern Time (US & Canada)"))) << spoken.toStdString();
    EXPECT_TRUE(shown.contains(QStringLiteral("US && Canada"))) << shown.toStdString();
    EXPECT_LT(width, 700);
}
