#include "toolkit/widgets.h"

#include <QApplication>
#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

#include <memory>

namespace {

struct Window {
    std::unique_ptr<QWidget> form = std::make_unique<QWidget>();
    TPanel *panel = new TPanel(form.get(), "Panel1", 8, 8, 241, 73, cl3DLight);
    TLabel *label = new TLabel(panel, "Label7", 8, 40, "Calculating time bias");
};

} // namespace

TEST(TPanel, SitsAtItsPlaceInItsColour)
{
    Window w;
    EXPECT_EQ(w.panel->objectName(), "Panel1");
    EXPECT_EQ(w.panel->geometry(), QRect(8, 8, 241, 73));
    EXPECT_EQ(w.panel->frameShape(), QFrame::NoFrame);
    EXPECT_TRUE(w.panel->autoFillBackground());
    EXPECT_EQ(w.panel->palette().color(QPalette::Window), toQColor(cl3DLight));
    w.panel->SetColor(0x00123456);
    EXPECT_EQ(w.panel->palette().color(QPalette::Window), QColor(0x56, 0x34, 0x12));
}

TEST(TLabel, ReplacesTextOnlyWhenItDiffersAndSizesToIt)
{
    Window w;
    const int before = w.label->captionChanges();
    w.label->setCaption("Calculating time bias");
    EXPECT_EQ(w.label->captionChanges(), before);

    w.label->setCaption("1:02:03");
    EXPECT_EQ(w.label->captionChanges(), before + 1);
    const int shortWidth = w.label->width();
    w.label->setCaption("1:02:03 and a much longer text");
    EXPECT_GT(w.label->width(), shortWidth);
    EXPECT_EQ(w.label->size(), w.label->sizeHint());
    EXPECT_EQ(w.label->pos(), QPoint(8, 40));
}

TEST(TLabel, ColourNoneLetsTheParentShowThrough)
{
    Window w;
    EXPECT_EQ(w.label->Color(), clNone);
    EXPECT_FALSE(w.label->autoFillBackground());
    w.label->SetColor(clWhite);
    EXPECT_TRUE(w.label->autoFillBackground());
    EXPECT_EQ(w.label->palette().color(QPalette::Window), QColor(Qt::white));
    w.label->SetColor(clNone);
    EXPECT_FALSE(w.label->autoFillBackground());
}

TEST(TLabel, OwnFontSetsFaceSizeAndTextColourOtherwiseTheParentsIsUsed)
{
    Window w;
    QFont parentFont("DejaVu Sans");
    parentFont.setPixelSize(11);
    w.form->setFont(parentFont);
    EXPECT_FALSE(w.label->hasOwnFont());
    EXPECT_EQ(w.label->font().pixelSize(), 11);

    TFont f;
    f.SetHeight(-16);
    f.SetStyle(fsItalic);
    f.SetColor(clRed);
    const int widthBefore = w.label->width();
    w.label->SetFont(f);
    EXPECT_TRUE(w.label->hasOwnFont());
    EXPECT_EQ(w.label->Font(), f);
    EXPECT_EQ(w.label->font().pixelSize(), 16);
    EXPECT_TRUE(w.label->font().italic());
    EXPECT_EQ(w.label->palette().color(QPalette::WindowText), QColor(Qt::red));
    EXPECT_GT(w.label->width(), widthBefore);
}

TEST(TLabel, ClickReachesTheLabelNotThePanelBeneath)
{
    Window w;
    w.form->show();
    QSignalSpy labelClicks(w.label, &TLabel::clicked);
    QSignalSpy panelClicks(w.panel, &TPanel::clicked);
    QTest::mouseClick(w.label, Qt::LeftButton);
    EXPECT_EQ(labelClicks.count(), 1);
    EXPECT_EQ(panelClicks.count(), 0);
    QTest::mouseClick(w.panel, Qt::LeftButton, {}, QPoint(200, 5));
    EXPECT_EQ(panelClicks.count(), 1);
    QTest::mouseClick(w.label, Qt::RightButton);
    EXPECT_EQ(labelClicks.count(), 1) << "only the left button clicks";
}

TEST(Widgets, SystemColoursFollowAPaletteChange)
{
    Window w;
    setWidgetColor(w.form.get(), clBtnFace);
    w.label->SetColor(clInactiveBorder);
    const QPalette saved = QApplication::palette();
    QPalette changed = saved;
    changed.setColor(QPalette::Midlight, QColor(1, 2, 3));
    changed.setColor(QPalette::Button, QColor(4, 5, 6));
    changed.setColor(QPalette::Mid, QColor(7, 8, 9));
    QApplication::setPalette(changed);
    QCoreApplication::processEvents(); // the change arrives as posted events
    const QColor panel = w.panel->palette().color(QPalette::Window);
    const QColor form = w.form->palette().color(QPalette::Window);
    const QColor label = w.label->palette().color(QPalette::Window);
    QApplication::setPalette(saved);
    QCoreApplication::processEvents();
    EXPECT_EQ(panel, QColor(1, 2, 3));
    EXPECT_EQ(form, QColor(4, 5, 6));
    EXPECT_EQ(label, toQColor(clInactiveBorder, changed));
    EXPECT_EQ(w.panel->palette().color(QPalette::Window), toQColor(cl3DLight));
}

TEST(Widgets, WindowColourNoneDrawsNoBackground)
{
    QWidget form;
    setWidgetColor(&form, 0x00FF0000);
    EXPECT_TRUE(form.autoFillBackground());
    EXPECT_EQ(form.palette().color(QPalette::Window), QColor(0, 0, 0xFF));
    setWidgetColor(&form, clNone);
    EXPECT_FALSE(form.autoFillBackground());
}
