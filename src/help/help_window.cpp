// TForm2, the help window: its topic list, memo and buttons.
#include "help/help_window.h"

#include "help/help_text.h"
#include "toolkit/application.h"
#include "toolkit/graphics.h"
#include "toolkit/icon.h"

#include <QCloseEvent>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>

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
    setObjectName(QStringLiteral("Form2"));
    setWindowTitle(QStringLiteral("HZL HELP"));
    setWindowIcon(programIcon());
    setFont(toQFont(TFont())); // "MS Sans Serif", 11 pixels
    move(156, 111);
    resize(kClientWidth, kClientHeight);

    ListBox1 = new QListWidget(this);
    ListBox1->setObjectName(QStringLiteral("ListBox1"));
    ListBox1->setGeometry(24, 8, 241, 113);
    ListBox1->setSelectionMode(QAbstractItemView::SingleSelection);
    ListBox1->setUniformItemSizes(true);
    for (const char *topic : kTopics) {
        auto *item = new QListWidgetItem(QString::fromLatin1(topic), ListBox1);
        item->setSizeHint(QSize(ListBox1->fontMetrics().horizontalAdvance(item->text()) + 4,
                                kItemHeight));
        // A title wider than the list is cut short on screen; the tip shows it whole.
        item->setToolTip(item->text().trimmed());
    }
    // A double-click anywhere in the list counts, not only on an item, so that one
    // with no topic selected still reaches the handler.
    m_listViewport = ListBox1->viewport();
    m_listViewport->installEventFilter(this);

    Button1 = new QPushButton(QStringLiteral("Cancel"), this);
    Button1->setObjectName(QStringLiteral("Button1"));
    Button1->setGeometry(192, 184, 57, 25);
    connect(Button1, &QPushButton::clicked, this, [this] { runHandler([this] { Button1Click(); }); });

    Button2 = new QPushButton(QStringLiteral("Back"), this);
    Button2->setObjectName(QStringLiteral("Button2"));
    Button2->setGeometry(136, 184, 49, 25);
    Button2->hide();
    connect(Button2, &QPushButton::clicked, this, [this] { runHandler([this] { Button2Click(); }); });

    Memo1 = new QPlainTextEdit(this);
    Memo1->setObjectName(QStringLiteral("Memo1"));
    Memo1->setGeometry(16, 8, 297, 153);
    Memo1->setReadOnly(true);
    Memo1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    Memo1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    Memo1->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    Memo1->setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    Memo1->hide();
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
    Memo1->show();
    ListBox1->hide();
    Button2->show();
    LoadMemoFromFile(topicFile(ListBox1ItemIndex()));
}

void TForm2::Button2Click()
{
    Memo1->hide();
    ListBox1->show();
    Button2->hide();
}

void TForm2::Button1Click()
{
    Memo1->hide();
    ListBox1->show();
    hide();
    showWindow(m_mainWindow);
}

void TForm2::FormClose()
{
    showWindow(m_mainWindow);
}

void TForm2::closeEvent(QCloseEvent *event)
{
    runHandler([this] { FormClose(); });
    // A secondary window is hidden, not destroyed, and keeps its controls' state.
    event->accept();
}

bool TForm2::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_listViewport && event->type() == QEvent::MouseButtonDblClick)
        runHandler([this] { ListBox1DblClick(); });
    return QWidget::eventFilter(watched, event);
}
