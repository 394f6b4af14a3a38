#pragma once
// Whether the window's words have the room they need: labels of one line whole and
// clear of each other, and the moment bar's sentence and buttons whole.

#include "mainwindow/main_window.h"
#include "toolkit/widgets.h"

#include <QCoreApplication>
#include <QLabel>
#include <QPushButton>
#include <QStatusBar>
#include <QStyle>
#include <QStyleOptionButton>

#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace fitting_texts {

// Labels of one line that must each be whole and clear of the others: none cut
// short, none past its parent's edges, no two overlapping.
inline void expectLineFits(QWidget *parent, const std::vector<TLabel *> &labels, const std::string &where)
{
    std::vector<TLabel *> shown;
    for (TLabel *label : labels)
        if (label->isVisible() && !label->text().isEmpty())
            shown.push_back(label);
    for (std::size_t i = 0; i < shown.size(); ++i) {
        const QRect r = shown[i]->geometry();
        const std::string text = where + ": \"" + shown[i]->text().toStdString() + '"';
        EXPECT_FALSE(shown[i]->isElided()) << text << " is cut short";
        EXPECT_TRUE(r.left() >= 0 && r.right() < parent->width()) << text << " runs past the edge";
        EXPECT_GE(shown[i]->width(), shown[i]->fontMetrics().horizontalAdvance(shown[i]->text()))
            << text << " is narrower than its text";
        for (std::size_t j = i + 1; j < shown.size(); ++j)
            EXPECT_FALSE(r.intersects(shown[j]->geometry()))
                << text << " overlaps \"" << shown[j]->text().toStdString() << '"';
    }
}

// A push button's words inside the room the style draws them in, within its frame
// and margins, and the button inside its parent.
inline void expectButtonFits(QPushButton *button, const std::string &where)
{
    const QString words = button->text().remove(u'&');
    const std::string text = where + ": button \"" + words.toStdString() + '"';
    QStyleOptionButton option;
    option.initFrom(button);
    option.text = button->text();
    const QRect room = button->style()->subElementRect(QStyle::SE_PushButtonContents, &option, button);
    EXPECT_LE(button->fontMetrics().horizontalAdvance(words), room.width()) << text << " is cut";
    const QRect inParent = button->parentWidget()->rect();
    EXPECT_TRUE(inParent.contains(button->geometry())) << text << " runs past the edge";
}

// The bar under the clocks while a moment is shown: its sentence as tall as its
// lines need at the width it has, inside the window, and its buttons whole beside
// each other, below the sentence.
inline void expectMomentBarFits(TForm1 &f, const std::string &where)
{
    // As the user sees it: after the layouts have heard of the new words.
    QCoreApplication::processEvents();
    ASSERT_TRUE(f.MomentBar->isVisible()) << where;
    QLabel *sentence = f.MomentBar->text();
    const std::string text = where + ": \"" + sentence->text().toStdString() + '"';
    EXPECT_GE(sentence->height(), sentence->heightForWidth(sentence->width())) << text << " loses lines";
    const QRect inWindow = f.rect();
    const QRect sentenceRect(sentence->mapTo(&f, QPoint(0, 0)), sentence->size());
    EXPECT_TRUE(inWindow.contains(sentenceRect)) << text << " runs past the window";
    std::vector<QPushButton *> buttons;
    for (QPushButton *button : {f.MomentBar->otherFoldButton(), f.MomentBar->nowButton()})
        if (button->isVisible())
            buttons.push_back(button);
    for (std::size_t i = 0; i < buttons.size(); ++i) {
        expectButtonFits(buttons[i], where);
        const QRect r(buttons[i]->mapTo(&f, QPoint(0, 0)), buttons[i]->size());
        EXPECT_TRUE(inWindow.contains(r)) << where << ": a button runs past the window";
        EXPECT_FALSE(r.intersects(sentenceRect)) << where << ": a button lies over the sentence";
        for (std::size_t j = i + 1; j < buttons.size(); ++j)
            EXPECT_FALSE(buttons[i]->geometry().intersects(buttons[j]->geometry())) << where << ": buttons overlap";
    }
}

} // namespace fitting_texts
