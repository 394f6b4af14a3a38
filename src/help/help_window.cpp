// TForm2, the help window: its topic list, memo and buttons.
#include "help/help_window.h"

#include "help/help_accessible.h"
#include "help/help_text.h"
#include "toolkit/application.h"
#include "toolkit/graphics.h"
#include "toolkit/icon.h"
#include "toolkit/widgets.h"

#include <QAccessible>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QShortcut>
#include <QListWidget>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPushButton>

#include <algorithm>
#include <cmath>

TForm2 *Form2 = nullptr;

namespace {

// Each text begins with a blank; a topic's row is the number in its file name.
const char *const kTopics[] = {
    " Introduction to Horizel.",
    " How to change the time zone.",
    " Changing colors and fonts.",
    " How does HZL work ?",
    " How accurate is HZL ?",
    " Can HZL corrupt my system time settings ?",
    " What if I have problems with HZL ?",
    " About daylight saving.",
};

constexpr int kItemHeight = 13;

// The window is laid out for an outer size of 344 x 256 with a frame of 4 pixels
// each side and a 19-pixel caption, which leaves this client area.
constexpr int kClientWidth = 344 - 2 * 4;
constexpr int kClientHeight = 256 - 2 * 4 - 19;

const QRect kListRect(24, 8, 241, 113);
const QRect kCancelRect(192, 184, 57, 25);
const QRect kBackRect(136, 184, 49, 25);
const QRect kMemoRect(16, 8, 297, 153);

} // namespace

void showWindow(QWidget *window)
{
    window->show();
    window->raise();
    window->activateWindow();
}

TForm2::TForm2(QWidget *mainWindow, const std::string &programDir)
    : QWidget(nullptr, Qt::Window), m_mainWindow(mainWindow), m_programDir(programDir)
{
    static const bool factoryInstalled = [] {
        QAccessible::installFactory(helpWindowAccessible);
        return true;
    }();
    (void)factoryInstalled;
    setObjectName(QStringLiteral("Form2"));
    setWindowTitle(QStringLiteral("HZL HELP"));
    setWindowIcon(programIcon());
    setFont(toQFont(TFont())); // "MS Sans Serif", 11 pixels
    move(156, 111);
    setMinimumSize(kClientWidth, kClientHeight);
    resize(kClientWidth, kClientHeight);

    ListBox1 = new QListWidget(this);
    ListBox1->setObjectName(QStringLiteral("ListBox1"));
    ListBox1->setGeometry(kListRect);
    ListBox1->setSelectionMode(QAbstractItemView::SingleSelection);
    ListBox1->setUniformItemSizes(true);
    ListBox1->setAccessibleName(QStringLiteral("Help topics"));
    for (const char *topic : kTopics) {
        auto *item = new QListWidgetItem(QString::fromLatin1(topic), ListBox1);
        // A title wider than the list is cut short on screen; the tip shows it whole.
        item->setToolTip(item->text().trimmed());
    }
    // A double-click anywhere in the list counts, not only on an item, so that one
    // with no topic selected still reaches the handler.
    m_listViewport = ListBox1->viewport();
    m_listViewport->installEventFilter(this);
    // Return opens the selected topic, as a double-click does.
    ListBox1->installEventFilter(this);

    Button1 = new QPushButton(QStringLiteral("Cancel"), this);
    Button1->setObjectName(QStringLiteral("Button1"));
    Button1->setGeometry(kCancelRect);
    connect(Button1, &QPushButton::clicked, this, [this] { runHandler([this] { Button1Click(); }); });

    Button2 = new QPushButton(QStringLiteral("Back"), this);
    Button2->setObjectName(QStringLiteral("Button2"));
    Button2->setGeometry(kBackRect);
    Button2->hide();
    connect(Button2, &QPushButton::clicked, this, [this] { runHandler([this] { Button2Click(); }); });

    Memo1 = new QPlainTextEdit(this);
    Memo1->setObjectName(QStringLiteral("Memo1"));
    Memo1->setAccessibleName(QStringLiteral("Help text"));
    Memo1->setGeometry(kMemoRect);
    Memo1->setReadOnly(true);
    Memo1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    Memo1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    Memo1->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    Memo1->setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    Memo1->hide();

    // Esc leaves the window as Cancel does, whichever control has the keyboard.
    auto *escape = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    connect(escape, &QShortcut::activated, this, [this] { runHandler([this] { Button1Click(); }); });

    scaleControls();
}

void TForm2::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    scaleControls();
}

void TForm2::scaleControls()
{
    const QSize design(kClientWidth, kClientHeight);
    m_scale = fitScale(size(), design);
    const QSize used = scaledRect(QRect(QPoint(), design), m_scale).size();
    const QPoint offset(std::max(0, (width() - used.width()) / 2),
                        std::max(0, (height() - used.height()) / 2));
    setFont(toQFont(TFont(), m_scale));
    ListBox1->setGeometry(scaledRect(kListRect, m_scale).translated(offset));
    Button1->setGeometry(scaledRect(kCancelRect, m_scale).translated(offset));
    Button2->setGeometry(scaledRect(kBackRect, m_scale).translated(offset));
    Memo1->setGeometry(scaledRect(kMemoRect, m_scale).translated(offset));
    const int itemHeight = static_cast<int>(std::lround(kItemHeight * m_scale));
    for (int row = 0; row < ListBox1->count(); ++row) {
        QListWidgetItem *item = ListBox1->item(row);
        item->setSizeHint(
            QSize(ListBox1->fontMetrics().horizontalAdvance(item->text()) + 4, itemHeight));
    }
}

std::string TForm2::topicFile(int index) const
{
    return m_programDir + "help" + std::to_string(index) + ".hzl";
}

std::string TForm2::aboutFile() const { return m_programDir + "about.hzl"; }

int TForm2::ListBox1ItemIndex() const
{
    const QList<QListWidgetItem *> selected = ListBox1->selectedItems();
    return selected.isEmpty() ? -1 : ListBox1->row(selected.first());
}

void TForm2::LoadMemoFromFile(const std::string &path)
{
    const QString text = helptext::memoText(helptext::readMemoFile(path));
    Memo1->setPlainText(text);
}

void TForm2::ListBox1DblClick()
{
    // No topic chosen, nothing to open: an error box for it would be a fault.
    if (ListBox1ItemIndex() < 0)
        return;
    Memo1->show();
    // The keyboard follows the text, so that the arrows scroll it and a reader reads it.
    Memo1->setFocus(Qt::OtherFocusReason);
    ListBox1->hide();
    Button2->show();
    LoadMemoFromFile(topicFile(ListBox1ItemIndex()));
}

void TForm2::Button2Click()
{
    Memo1->hide();
    ListBox1->show();
    ListBox1->setFocus(Qt::OtherFocusReason);
    Button2->hide();
}

void TForm2::Button1Click()
{
    Memo1->hide();
    ListBox1->show();
    hide();
    showMainWindow();
}

void TForm2::FormClose()
{
    showMainWindow();
}

void TForm2::showMainWindow()
{
    showWindow(m_mainWindow);
    // Left to itself the main window would hand the keyboard to its next control.
    if (m_returnFocus && m_returnFocus->window() == m_mainWindow && m_returnFocus->isVisible() &&
        m_returnFocus->isEnabled())
        m_returnFocus->setFocus(Qt::OtherFocusReason);
}

void TForm2::closeEvent(QCloseEvent *event)
{
    runHandler([this] { FormClose(); });
    // A secondary window is hidden, not destroyed, and keeps its controls' state.
    event->accept();
}

bool TForm2::eventFilter(QObject *watched, QEvent *event)
{
    // Only a double-click on a topic opens it; blank space below the topics is no
    // choice, even while an earlier topic is still selected.
    if (watched == m_listViewport && event->type() == QEvent::MouseButtonDblClick &&
        ListBox1->indexAt(static_cast<QMouseEvent *>(event)->position().toPoint()).isValid())
        runHandler([this] { ListBox1DblClick(); });
    if (watched == ListBox1 && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent *>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            // The topic at the keyboard's cursor is the one meant, chosen or not.
            if (ListBox1ItemIndex() < 0 && ListBox1->currentItem())
                ListBox1->currentItem()->setSelected(true);
            runHandler([this] { ListBox1DblClick(); });
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}
