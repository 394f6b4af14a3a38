#include "mainwindow/moment_bar.h"

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>

MomentStatusBar::MomentStatusBar(QWidget *parent) : QStatusBar(parent)
{
    // The words above the buttons, so that the narrow window shows them whole.
    setObjectName(QStringLiteral("MomentBar"));
    setSizeGripEnabled(false);
    auto *box = new QWidget(this);
    auto *column = new QVBoxLayout(box);
    column->setContentsMargins(2, 2, 2, 2);
    m_text = new QLabel(box);
    m_text->setObjectName(QStringLiteral("MomentText"));
    m_text->setWordWrap(true);
    column->addWidget(m_text);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch(1);
    // In the keyboard's reach after the panels: Tab, and each its Alt key.
    m_otherFoldButton = new QPushButton(box);
    m_otherFoldButton->setObjectName(QStringLiteral("OtherFoldButton"));
    m_otherFoldButton->setFocusPolicy(Qt::StrongFocus);
    m_otherFoldButton->setAutoDefault(false);
    buttons->addWidget(m_otherFoldButton);
    m_nowButton = new QPushButton(box);
    m_nowButton->setObjectName(QStringLiteral("NowButton"));
    m_nowButton->setFocusPolicy(Qt::StrongFocus);
    m_nowButton->setAutoDefault(false);
    buttons->addWidget(m_nowButton);
    column->addLayout(buttons);
    addWidget(box, 1);
}

void MomentStatusBar::retranslate()
{
    //: The tooltip of the bar shown below the clocks while they show another moment than now
    m_text->setToolTip(QCoreApplication::translate("TForm1",
                                                   "Up and Down move the moment by 15 minutes, with Shift by an hour; "
                                                   "with Ctrl to the same time the day after or before. So does the "
                                                   "mouse wheel. Esc goes back to now."));
    //: The button that shows the clocks at the present moment again; & marks its Alt key
    m_nowButton->setText(QCoreApplication::translate("TForm1", "&Now"));
    //: The tooltip of the Now button; Esc is the key that does the same
    m_nowButton->setToolTip(QCoreApplication::translate("TForm1", "Back to now (Esc)"));
}

void MomentStatusBar::setSentence(const QString &sentence, int windowWidth)
{
    if (m_text->text() == sentence)
        return;
    m_text->setText(sentence);
    // A word-wrapped label in a bar asks for one line's height: it gets what the
    // words need at the window's width.
    m_text->setMinimumHeight(m_text->heightForWidth(std::max(windowWidth - 8, 80)));
}

void MomentStatusBar::showFold(bool inFold, bool showingFirst)
{
    m_otherFoldButton->setVisible(inFold);
    if (!inFold)
        return;
    if (showingFirst)
        //: A button while a time that occurs twice is shown as its first: show its second; & marks its Alt key
        m_otherFoldButton->setText(QCoreApplication::translate("TForm1", "Show the &Second"));
    else
        //: A button while a time that occurs twice is shown as its second: show its first; & marks its Alt key (not F: the File menu has it)
        m_otherFoldButton->setText(QCoreApplication::translate("TForm1", "Show the Fi&rst"));
}
