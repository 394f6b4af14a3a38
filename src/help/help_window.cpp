// TForm2, the help window: its topic list, memo and buttons.
#include "help/help_window.h"

#include "help/help_accessible.h"
#include "help/help_text.h"
#include "os/files.h"
#include "toolkit/application.h"
#include "toolkit/graphics.h"
#include "toolkit/icon.h"
#include "toolkit/translations.h"
#include "toolkit/widgets.h"

#include <QAccessible>
#include <QCoreApplication>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QShortcut>
#include <QListWidget>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTextDocument>
#include <QTextOption>
#include <QStyle>

#include <algorithm>
#include <cmath>

TForm2 *Form2 = nullptr;

namespace {

// A topic's row is the number in its file name. Each title is shown after a blank.
const char *const kTopics[] = {
    //: A help topic's title; HZL is the program's short name
    QT_TRANSLATE_NOOP("TForm2", "Introduction to Horizel."),
    //: A help topic's title; HZL is the program's short name
    QT_TRANSLATE_NOOP("TForm2", "How to change the time zone."),
    //: A help topic's title; HZL is the program's short name
    QT_TRANSLATE_NOOP("TForm2", "Changing colors and fonts."),
    //: A help topic's title; HZL is the program's short name
    QT_TRANSLATE_NOOP("TForm2", "How does HZL work ?"),
    //: A help topic's title; HZL is the program's short name
    QT_TRANSLATE_NOOP("TForm2", "How accurate is HZL ?"),
    //: A help topic's title; HZL is the program's short name
    QT_TRANSLATE_NOOP("TForm2", "Can HZL corrupt my system time settings ?"),
    //: A help topic's title; HZL is the program's short name
    QT_TRANSLATE_NOOP("TForm2", "What if I have problems with HZL ?"),
    //: A help topic's title; HZL is the program's short name
    QT_TRANSLATE_NOOP("TForm2", "About daylight saving."),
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

// How much wider a button's word is than the English one its design width was made
// for, in the button's own font: nothing under English, whatever the style's margins.
int widthBeyondEnglish(const QPushButton *button, const char *english)
{
    QString text = button->text();
    text.remove(u'&');
    const QFontMetrics metrics = button->fontMetrics();
    return std::max(0, metrics.horizontalAdvance(text) - metrics.horizontalAdvance(QLatin1String(english)));
}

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
    for (std::size_t i = 0; i < std::size(kTopics); ++i)
        new QListWidgetItem(ListBox1);
    // A double-click anywhere in the list counts, not only on an item, so that one
    // with no topic selected still reaches the handler.
    m_listViewport = ListBox1->viewport();
    m_listViewport->installEventFilter(this);
    // Return opens the selected topic, as a double-click does.
    ListBox1->installEventFilter(this);

    Button1 = new QPushButton(this);
    Button1->setObjectName(QStringLiteral("Button1"));
    Button1->setGeometry(kCancelRect);
    connect(Button1, &QPushButton::clicked, this, [this] { runHandler([this] { Button1Click(); }); });

    Button2 = new QPushButton(this);
    Button2->setObjectName(QStringLiteral("Button2"));
    Button2->setGeometry(kBackRect);
    Button2->hide();
    connect(Button2, &QPushButton::clicked, this, [this] { runHandler([this] { Button2Click(); }); });

    Memo1 = new QPlainTextEdit(this);
    Memo1->setObjectName(QStringLiteral("Memo1"));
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

    RetranslateTexts();
}

void TForm2::RetranslateTexts()
{
    m_languageFolders = translations::languageFolders(translations::installedLocale());
    //: The caption of the help window; HZL is the program's short name
    setWindowTitle(tr("HZL HELP"));
    //: What screen readers call the list of help topics
    ListBox1->setAccessibleName(tr("Help topics"));
    for (int row = 0; row < ListBox1->count(); ++row) {
        QListWidgetItem *item = ListBox1->item(row);
        const QString title = tr(kTopics[row]);
        item->setText(u' ' + title);
        // A title wider than the list is cut short on screen; the tip shows it whole.
        item->setToolTip(title);
    }
    //: The help window's button that closes it and goes back to the clocks
    Button1->setText(tr("Cancel"));
    //: The help window's button that leaves a topic's text and goes back to the list of topics
    Button2->setText(tr("Back"));
    //: What screen readers call the text of a help topic or of About
    Memo1->setAccessibleName(tr("Help text"));
    // The rows' widths follow their titles.
    scaleControls();
}

void TForm2::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        RetranslateTexts();
    // Read right to left, the controls are placed again, mirrored.
    if (event->type() == QEvent::LayoutDirectionChange)
        scaleControls();
    QWidget::changeEvent(event);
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
    const auto place = [this, offset](QWidget *control, const QRect &rect) {
        control->setGeometry(placedFor(layoutDirection(), rect.translated(offset), width()));
    };
    place(ListBox1, scaledRect(kListRect, m_scale));
    place(Memo1, scaledRect(kMemoRect, m_scale));
    // A button whose word is longer than its design width in another language grows
    // to the left, Cancel keeping its right edge and Back its gap to Cancel.
    QRect cancel = scaledRect(kCancelRect, m_scale), back = scaledRect(kBackRect, m_scale);
    const int gap = cancel.left() - back.right();
    cancel.setLeft(cancel.left() - widthBeyondEnglish(Button1, "Cancel"));
    back.moveRight(cancel.left() - gap);
    back.setLeft(back.left() - widthBeyondEnglish(Button2, "Back"));
    place(Button1, cancel);
    place(Button2, back);
    const int itemHeight = static_cast<int>(std::lround(kItemHeight * m_scale));
    for (int row = 0; row < ListBox1->count(); ++row) {
        QListWidgetItem *item = ListBox1->item(row);
        item->setSizeHint(
            QSize(ListBox1->fontMetrics().horizontalAdvance(item->text()) + 4, itemHeight));
    }
}

std::string TForm2::topicFile(int index) const
{
    return helptext::localizedFile(m_programDir, "help" + std::to_string(index) + ".hzl", m_languageFolders);
}

std::string TForm2::aboutFile() const { return helptext::localizedFile(m_programDir, "about.hzl", m_languageFolders); }

int TForm2::ListBox1ItemIndex() const
{
    const QList<QListWidgetItem *> selected = ListBox1->selectedItems();
    return selected.isEmpty() ? -1 : ListBox1->row(selected.first());
}

void TForm2::LoadMemoFromFile(const std::string &path)
{
    bool cut = false;
    const QString text = helptext::memoText(helptext::readMemoFile(path, &cut));
    // A text in the user's language reads in the window's direction, each paragraph
    // from the right under Arabic, even one that begins with a Latin name; an English
    // text, the one a language without its own file shows, reads from the left.
    const bool english = files::folderOf(path) == m_programDir;
    const Qt::LayoutDirection direction = english ? Qt::LeftToRight : layoutDirection();
    QTextOption option = Memo1->document()->defaultTextOption();
    option.setTextDirection(direction);
    // A plain text's lines are aligned as given, not by their direction.
    option.setAlignment(QStyle::visualAlignment(direction, Qt::AlignLeft));
    Memo1->document()->setDefaultTextOption(option);
    Memo1->setPlainText(text);
    if (!cut)
        return;
    //: After "Text exceeds memo capacity.": %1 the help file's path
    const QString shown = tr("%1 is longer than the window holds: it shows the text's first lines")
                              .arg(QString::fromStdString(path));
    //: A help text too long for the window to show
    throw EInvalidOperation(QCoreApplication::translate("HelpText", "Text exceeds memo capacity").toStdString() + ". " +
                            shown.toStdString());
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
