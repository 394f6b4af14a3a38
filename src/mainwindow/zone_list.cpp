// TListBox, the zone list with its find field.
#include "mainwindow/zone_list.h"

#include "os/freed_memory.h"

#include "base/translation.h"
#include "toolkit/graphics.h"
#include "toolkit/qs.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>

#include <cmath>

namespace {

// The field takes the place of the list's top rows; the list keeps its design place.
constexpr int kFieldHeight = 18;
// A near miss's row keeps the name it was taken for, to ask about in any language.
constexpr int kDidYouMeanRole = Qt::UserRole + 1;
// The place a row stands for: its name, its English name and its tz zone.
constexpr int kPlaceRole = Qt::UserRole + 2;

} // namespace

TListBox::TListBox(QWidget *parent) : QListWidget(parent)
{
    // The field lies over the list's top rows but is the list's sibling: a list's
    // accessible children are its rows alone, and a screen reader must meet the field.
    m_field = new QLineEdit(parent ? parent : this);
    m_fieldAlive = m_field;
    m_field->setObjectName(QStringLiteral("ZoneFind"));
    m_field->setFrame(false);
    // One line between the field and the rows, in the theme's own colour.
    m_field->setStyleSheet(QStringLiteral("QLineEdit#ZoneFind { border: none; border-bottom: 1px solid palette(mid); }"));
    m_field->installEventFilter(this);
    connect(m_field, &QLineEdit::textChanged, this, [this] { narrow(); });

    m_noMatch = new QLabel(m_field);
    m_noMatch->setObjectName(QStringLiteral("ZoneFindNoMatch"));
    m_noMatch->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    m_noMatch->setAttribute(Qt::WA_TransparentForMouseEvents);
    m_noMatch->setForegroundRole(QPalette::PlaceholderText);
    m_noMatch->hide();
    m_field->hide(); // until the list shows

    RetranslateTexts();
    layoutField();
    keepColoursReadable();
}

TListBox::~TListBox()
{
    waitForFinder();
    // The field has the list's parent; it goes with the list (unless the parent's
    // end took it first).
    if (m_fieldAlive && m_fieldAlive->parent() != this)
        delete m_fieldAlive.data();
}

bool TListBox::holds(const QWidget *widget) const
{
    return widget && (widget == this || isAncestorOf(widget) || widget == m_field ||
                      (m_fieldAlive && m_fieldAlive->isAncestorOf(widget)));
}

int TListBox::ItemIndex() const
{
    const auto selected = selectedItems();
    return selected.isEmpty() ? -1 : selected.first()->data(Qt::UserRole).toInt();
}

std::optional<FinderPlace> TListBox::selectedPlace() const
{
    const auto selected = selectedItems();
    if (selected.isEmpty())
        return std::nullopt;
    const QStringList place = selected.first()->data(kPlaceRole).toStringList();
    if (place.size() != 3)
        return std::nullopt;
    return FinderPlace{place[0].toStdString(), place[1].toStdString(), place[2].toStdString()};
}

void TListBox::setEntries(std::vector<FinderEntry> entries)
{
    m_entries = std::move(entries);
    FinderOptions options{};
    options.withPlaces = false;
    m_entriesFinder = ZoneFinder::build(m_entries, options);
    m_finder = m_entriesFinder;
    narrow();
}

void TListBox::setFinder(std::shared_ptr<const ZoneFinder> finder)
{
    if (!finder)
        return;
    m_finder = std::move(finder);
    // What the user has typed so far is looked up again in the larger index.
    if (!m_field->text().trimmed().isEmpty())
        narrow();
}

void TListBox::buildFinderInBackground(const FinderOptions &options)
{
    waitForFinder();
    m_dropOnArrival = false;
    m_inFlight = true;
    m_builder = std::thread([this, handover = m_handover, entries = m_entries, options] {
        auto built = ZoneFinder::build(entries, options);
        {
            std::lock_guard lock(handover->mutex);
            handover->built = std::move(built);
        }
        // Delivered on the list's own thread; dropped with the list if it is gone by
        // then (its end waits for this thread, so `this` is still whole here).
        QMetaObject::invokeMethod(this, [this] { adoptBuiltFinder(); }, Qt::QueuedConnection);
    });
}

void TListBox::adoptBuiltFinder()
{
    std::shared_ptr<const ZoneFinder> ready;
    {
        std::lock_guard lock(m_handover->mutex);
        ready = std::move(m_handover->built);
    }
    if (!ready)
        return;
    m_inFlight = false;
    if (m_dropOnArrival) {
        // The build gave back its own scratch and pages; the index goes the same way.
        ready.reset();
        releaseFreedMemory();
        return;
    }
    setFinder(std::move(ready));
    emit finderReady();
}

bool TListBox::knowsPlaces() const
{
    return m_finder && m_finder != m_entriesFinder;
}

bool TListBox::building() const
{
    return m_inFlight && !m_dropOnArrival;
}

// The places' index is some megabytes that only finding needs: it lives while the
// list is up, and the clock rests without it.
void TListBox::forgetPlaces()
{
    m_dropOnArrival = m_inFlight;
    if (!knowsPlaces())
        return;
    m_finder = m_entriesFinder;
    releaseFreedMemory();
    dropPagesOnlyTheStartAndBuildRead();
}

void TListBox::waitForFinder()
{
    if (!m_builder.joinable())
        return;
    m_builder.join();
    adoptBuiltFinder();
}

void TListBox::RetranslateTexts()
{
    //: The hint inside the zone list's find field
    m_field->setPlaceholderText(tr("Find a city, country or zone"));
    if (m_panelNumber == 0) {
        //: What screen readers call the zone list
        setAccessibleName(tr("Zones"));
        //: The zone list's tooltip
        setToolTip(tr("Double-click to change to this zone"));
        //: What screen readers call the zone list's find field
        m_field->setAccessibleName(tr("Find a zone"));
    } else {
        //: What screen readers call the zone list opened for panel %1 (1 to 4)
        setAccessibleName(tr("Zone for panel %1").arg(m_panelNumber));
        //: The zone list's tooltip when opened for panel %1 (1 to 4)
        setToolTip(tr("Zone for panel %1: double-click a zone, or press Return, to choose it").arg(m_panelNumber));
        //: What screen readers call the find field of the zone list opened for panel %1 (1 to 4)
        m_field->setAccessibleName(tr("Find a zone for panel %1").arg(m_panelNumber));
        //: The find field's tooltip when the zone list is opened for panel %1 (1 to 4)
        m_field->setToolTip(tr("Zone for panel %1: type a city, a country or a zone's name").arg(m_panelNumber));
    }
    for (int row = 0; row < count(); ++row) {
        const QString meant = item(row)->data(kDidYouMeanRole).toString();
        if (!meant.isEmpty())
            item(row)->setToolTip(didYouMean(meant));
    }
    describeMatches();
}

QString TListBox::didYouMean(const QString &name)
{
    // Read from the right, the name isolated, so that a Latin name in an Arabic
    // question keeps the question mark after it.
    const bool isolate = QGuiApplication::layoutDirection() == Qt::RightToLeft;
    //: Asked of a near miss: %1 the place name the typed word was taken for
    return tr("Did you mean %1?").arg(isolate ? QChar(0x2068) + name + QChar(0x2069) : name);
}

// What the field says of what was found: "No match" in it, or the question about a
// near miss; the count to screen readers.
void TListBox::describeMatches()
{
    if (m_field->text().trimmed().isEmpty() || !m_finder) {
        m_noMatch->hide();
        m_field->setAccessibleDescription({});
        return;
    }
    // The field lays what was typed out from the side its script starts on (a Latin
    // word at the left in an Arabic window): the note keeps to the other side.
    m_noMatch->setAlignment((m_field->text().isRightToLeft() ? Qt::AlignLeft : Qt::AlignRight) | Qt::AlignAbsolute |
                            Qt::AlignVCenter);
    if (count() == 0) {
        //: Shown in the zone list's find field when nothing matches what was typed
        m_noMatch->setText(tr("No match"));
        m_noMatch->show();
        m_field->setAccessibleDescription(m_noMatch->text());
        return;
    }
    //: How many zones and places the zone list found for what was typed
    const QString found = QString::fromStdString(i18n::translate("TListBox", "%n match(es)", nullptr, count()));
    // Only near misses found: the field asks about the name the first was taken for.
    const QString meant = item(0)->data(kDidYouMeanRole).toString();
    if (!meant.isEmpty()) {
        m_noMatch->setText(didYouMean(meant));
        m_noMatch->show();
        // Screen readers get the words without the isolates.
        QString question = m_noMatch->text();
        question.remove(QChar(0x2068)).remove(QChar(0x2069));
        m_field->setAccessibleDescription(question + u' ' + found);
    } else {
        m_noMatch->hide();
        m_field->setAccessibleDescription(found);
    }
}

void TListBox::prepareFor(int catalogIndex, int panelNumber)
{
    m_openedOn = catalogIndex;
    m_panelNumber = panelNumber;
    RetranslateTexts();
    if (m_field->text().isEmpty())
        narrow();
    else
        m_field->clear(); // narrows
}

QString TListBox::findText() const { return m_field->text(); }

void TListBox::setFindText(const QString &text) { m_field->setText(text); }

void TListBox::narrow()
{
    const QString typed = m_field->text().trimmed();
    if (typed.isEmpty() || !m_finder) {
        std::vector<FinderRow> rows;
        rows.reserve(m_entries.size());
        for (std::size_t i = 0; i < m_entries.size(); ++i)
            rows.push_back({static_cast<int>(i), m_entries[i].shown(), true});
        showRows(rows);
        selectCatalogIndex(m_openedOn);
        describeMatches();
        return;
    }
    const std::vector<FinderRow> rows = m_finder->find(typed.toStdString());
    showRows(rows);
    describeMatches();
    if (!rows.empty()) {
        // A near miss that may be another place than the one typed waits for the user.
        setCurrentRow(rows.front().preselect ? 0 : -1);
        scrollToTop();
    }
}

void TListBox::showRows(const std::vector<FinderRow> &rows)
{
    setUpdatesEnabled(false);
    clear();
    for (const FinderRow &row : rows) {
        auto *item = new QListWidgetItem(qs(row.text));
        item->setData(Qt::UserRole, row.catalogIndex);
        if (!row.didYouMean.empty()) {
            item->setData(kDidYouMeanRole, qs(row.didYouMean));
            item->setToolTip(didYouMean(qs(row.didYouMean)));
        }
        if (row.place)
            item->setData(kPlaceRole, QStringList{qs(row.place->name), qs(row.place->englishName),
                                                  qs(row.place->zoneId)});
        addItem(item);
    }
    setUpdatesEnabled(true);
}

void TListBox::selectCatalogIndex(int catalogIndex)
{
    for (int row = 0; row < count(); ++row) {
        if (item(row)->data(Qt::UserRole).toInt() == catalogIndex) {
            setCurrentRow(row);
            scrollToItem(item(row), QAbstractItemView::PositionAtCenter);
            return;
        }
    }
    clearSelection();
    setCurrentRow(-1);
    scrollToTop();
}

void TListBox::setScale(double scale)
{
    m_scale = scale;
    layoutField();
}

void TListBox::layoutField()
{
    const int height = static_cast<int>(std::lround(kFieldHeight * m_scale));
    setViewportMargins(0, height, 0, 0);
    if (m_field->parentWidget() != parentWidget() && parentWidget()) {
        m_field->setParent(parentWidget());
        m_field->setVisible(isVisible());
    }
    const QPoint origin = m_field->parentWidget() == this ? QPoint() : pos();
    const int frame = frameWidth();
    m_field->setGeometry(origin.x() + frame, origin.y() + frame, width() - 2 * frame, height);
    m_noMatch->setGeometry(m_field->rect().adjusted(0, 0, -4, 0));
    m_noMatch->setFont(font());
}

void TListBox::resizeEvent(QResizeEvent *event)
{
    QListWidget::resizeEvent(event);
    layoutField();
}

void TListBox::moveEvent(QMoveEvent *event)
{
    QListWidget::moveEvent(event);
    layoutField();
}

void TListBox::changeEvent(QEvent *event)
{
    QListWidget::changeEvent(event);
    if (event->type() == QEvent::LanguageChange)
        RetranslateTexts();
    if (event->type() == QEvent::FontChange || event->type() == QEvent::ParentChange)
        layoutField();
    if (event->type() == QEvent::PaletteChange)
        keepColoursReadable();
}

// The style's own colours for a selected row and for the field's hint fall short of
// readable in some themes (white on a light blue, a half-transparent grey): where they
// do, the text takes a colour that reads, and a hint stays a hint, only stronger.
void TListBox::keepColoursReadable()
{
    if (m_applyingColours)
        return;
    m_applyingColours = true;
    // From what the list inherits, not from its own palette: the colours set here
    // last time must not become the next theme's preference.
    const QWidget *up = parentWidget();
    const QPalette theme = up ? up->palette() : QApplication::palette(this);
    QPalette list = palette(), field = m_field->palette();
    // The row that Return acts on is drawn selected while the find field has the
    // keyboard as well: Windows' style draws a selection without the focus in a grey
    // barely darker than the list (#F2F2F2 on white), which left it unseen.
    const QColor rowHighlight = theme.color(QPalette::Active, QPalette::Highlight);
    const QColor rowText = readableTextColor(rowHighlight, theme.color(QPalette::Active, QPalette::HighlightedText));
    for (const auto group : {QPalette::Active, QPalette::Inactive}) {
        list.setColor(group, QPalette::Highlight, rowHighlight);
        list.setColor(group, QPalette::HighlightedText, rowText);
        field.setColor(group, QPalette::HighlightedText,
                       readableTextColor(theme.color(group, QPalette::Highlight),
                                         theme.color(group, QPalette::HighlightedText)));
        field.setColor(group, QPalette::PlaceholderText,
                       readableHintColor(theme.color(group, QPalette::Base), theme.color(group, QPalette::PlaceholderText),
                                         theme.color(group, QPalette::Text)));
    }
    setPalette(list);
    m_field->setPalette(field);
    // The field's style sheet keeps its children from inheriting what is set here.
    m_noMatch->setPalette(field);
    m_applyingColours = false;
}

void TListBox::mouseDoubleClickEvent(QMouseEvent *event)
{
    QListWidget::mouseDoubleClickEvent(event);
    if (event->button() == Qt::LeftButton && !isHidden())
        emit dblClick();
}

bool TListBox::handleKey(QKeyEvent *event)
{
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        // Return binds the row shown chosen. Where the zones' own names chose none,
        // a name typed faster than the places could be read waits for them (a
        // fraction of a second at most).
        if (building() && !m_field->text().trimmed().isEmpty() && ItemIndex() < 0)
            waitForFinder();
        // With nothing found there is nothing to choose: Return does nothing; nor
        // with only near misses none of which is chosen yet, the list still asking.
        if (m_field->text().trimmed().isEmpty() || (count() > 0 && ItemIndex() >= 0))
            emit dblClick();
        return true;
    case Qt::Key_Escape:
        if (!m_field->text().isEmpty())
            m_field->clear();
        else
            emit dismissed();
        return true;
    default:
        return false;
    }
}

void TListBox::keyPressEvent(QKeyEvent *event)
{
    if (isHidden()) {
        event->ignore();
        return;
    }
    if (handleKey(event))
        return;
    // Letters typed on the list go to the field, as if it had the focus.
    const QString text = event->text();
    if (!text.isEmpty() && text.at(0).isPrint() &&
        !(event->modifiers() & (Qt::ControlModifier | Qt::AltModifier))) {
        m_field->setFocus(Qt::OtherFocusReason);
        m_field->insert(text);
        return;
    }
    QListWidget::keyPressEvent(event);
}

// While the list is up it watches every press, as a pop-up list does; the field's
// keys that move in the list go to the list.
void TListBox::showEvent(QShowEvent *event)
{
    QListWidget::showEvent(event);
    m_field->show();
    m_field->raise();
    qApp->installEventFilter(this);
}

void TListBox::hideEvent(QHideEvent *event)
{
    qApp->removeEventFilter(this);
    // What the searches took and let go, and the pages of the libraries they ran
    // through, are given back: the clock rests until the list opens again. A
    // minimised window keeps the list as it is; only the list's own going takes it.
    if (!event->spontaneous()) {
        m_field->hide();
        forgetPlaces();
    } else {
        releaseFreedMemory();
    }
    QListWidget::hideEvent(event);
}

bool TListBox::eventFilter(QObject *watched, QEvent *event)
{
    // Tab and Shift+Tab go between the field and the list while it is up, never to
    // a panel the list lies over.
    if ((watched == m_field || watched == this) && event->type() == QEvent::KeyPress && isVisible()) {
        const int key = static_cast<QKeyEvent *>(event)->key();
        if (key == Qt::Key_Tab || key == Qt::Key_Backtab) {
            if (watched == m_field)
                setFocus(Qt::TabFocusReason);
            else
                m_field->setFocus(Qt::TabFocusReason);
            return true;
        }
    }
    if (watched == m_field && event->type() == QEvent::KeyPress) {
        auto *key = static_cast<QKeyEvent *>(event);
        if (isHidden())
            return true;
        if (handleKey(key))
            return true;
        switch (key->key()) {
        case Qt::Key_Up:
        case Qt::Key_Down:
        case Qt::Key_PageUp:
        case Qt::Key_PageDown:
            QListWidget::keyPressEvent(key);
            return true;
        default:
            return false;
        }
    }
    const bool press = event->type() == QEvent::MouseButtonPress ||
                       event->type() == QEvent::MouseButtonDblClick;
    if (press && watched->isWidgetType() && isVisible()) {
        auto *target = static_cast<QWidget *>(watched);
        if (target->window() == window() && !holds(target)) {
            emit dismissed();
            // A press on the clock's controls ends there, so that it cannot also bind
            // or open something; one on the menu goes on to open it.
            QWidget *area = parentWidget();
            return target == area || area->isAncestorOf(target);
        }
    }
    return QListWidget::eventFilter(watched, event);
}
