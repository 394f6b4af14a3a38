// TForm1, the main window: its controls, start-up, the clock tick and the zone binding.
#include "mainwindow/main_window.h"

#include "catalog/zone_catalog.h"
#include "catalog/system_zones.h"
#include "locale/icu_zones.h"
#include "mainwindow/locale_formats.h"
#include "base/errors.h"
#include "os/files.h"
#include "base/text_lines.h"
#include "base/translation.h"
#include "os/user_dirs.h"
#include "toolkit/application.h"
#include "toolkit/dialogs.h"
#include "toolkit/translations.h"
#include "toolkit/widgets.h"
#include "toolkit/qs.h"
#include "zoneclock/clock.h"

#include <QApplication>
#include <QEvent>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPainter>
#include <QStyledItemDelegate>
#include <QTimer>
#include <QToolTip>

#include <algorithm>
#include <cmath>

namespace {

constexpr int kListItemHeight = 13;
// As wide as the panels, so that the names have the room the panels give them.
const QRect kListBox1Rect(8, 8, 241, 201);
// A zone name may run to the panel's right edge less the margin it has on the left.
constexpr int kNameLabelMaxWidth = 241 - 2 * 8;

} // namespace

// Every row of the zone list is 13 pixels high at the first size, whatever the font
// says. A name too long for its row is cut short with "…" by the view; its tooltip
// then shows it whole (other rows show the list's own tip).
class ZoneRowDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    void setRowHeight(int pixels) { m_rowHeight = pixels; }

protected:
    // Read from the right, a row keeps its zone name's head first (see
    // zoneNameInReadingOrder); what the row holds stays as it is.
    void initStyleOption(QStyleOptionViewItem *option, const QModelIndex &index) const override
    {
        QStyledItemDelegate::initStyleOption(option, index);
        if (option->direction == Qt::RightToLeft)
            option->text = zoneNameInReadingOrder(option->text);
    }

public:

    // No wider than the list, so that a long row ends in "…" rather than giving the
    // list a sideways scroll bar.
    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override
    {
        QSize size = QStyledItemDelegate::sizeHint(option, index);
        size.setHeight(m_rowHeight);
        if (const auto *view = qobject_cast<const QAbstractItemView *>(option.widget))
            size.setWidth(std::min(size.width(), view->viewport()->width()));
        return size;
    }

    // The selected row in the list's own highlight, whatever the style: Windows' style
    // draws it from the system's theme, which under Wine is a grey barely darker than
    // the list, and takes no notice of the readable colours the list keeps.
    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override
    {
        if (!(option.state & QStyle::State_Selected)) {
            QStyledItemDelegate::paint(painter, option, index);
            return;
        }
        QStyleOptionViewItem item = option;
        initStyleOption(&item, index);
        painter->fillRect(item.rect, item.palette.brush(QPalette::Active, QPalette::Highlight));
        item.state &= ~(QStyle::State_Selected | QStyle::State_MouseOver);
        item.backgroundBrush = Qt::NoBrush;
        for (const auto group : {QPalette::Active, QPalette::Inactive})
            item.palette.setColor(group, QPalette::Text, item.palette.color(QPalette::Active, QPalette::HighlightedText));
        const QWidget *widget = option.widget;
        QStyle *style = widget ? widget->style() : QApplication::style();
        style->drawControl(QStyle::CE_ItemViewItem, &item, painter, widget);
    }

    bool helpEvent(QHelpEvent *event, QAbstractItemView *view, const QStyleOptionViewItem &option,
                   const QModelIndex &index) override
    {
        if (event->type() == QEvent::ToolTip && index.isValid() && isCut(option, index, view)) {
            QToolTip::showText(event->globalPos(), index.data().toString(), view->viewport(),
                               option.rect);
            return true;
        }
        return QStyledItemDelegate::helpEvent(event, view, option, index);
    }

private:
    bool isCut(const QStyleOptionViewItem &option, const QModelIndex &index,
               const QWidget *view) const
    {
        QStyleOptionViewItem item = option;
        initStyleOption(&item, index);
        const QStyle *style = view->style();
        const QRect textRect = style->subElementRect(QStyle::SE_ItemViewItemText, &item, view);
        const int margin = style->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, view) + 1;
        return item.fontMetrics.horizontalAdvance(item.text) > textRect.width() - 2 * margin;
    }

    int m_rowHeight = kListItemHeight;
};

namespace {

TFont labelFont(int points)
{
    TFont font;
    font.SetSize(points);
    font.SetColor(clBlack);
    return font;
}

} // namespace

TForm1::TForm1(std::optional<std::string> programDir, QWidget *parent)
    : QMainWindow(parent), m_programDirGiven(std::move(programDir))
{
    setObjectName(QStringLiteral("Form1"));
    // The panels' tips tell what a click does; the system's colours for them do not
    // always read (light grey on white in Windows' style under Wine).
    keepToolTipsReadable();
    ReadLocale();
    CreateComponents();
    CreateAppearanceComponents();
    ConnectHandlers();
    ConnectKeyboard();
    runHandler([this] { FormCreate(); });
}

TForm1::~TForm1()
{
    // The panels outlive this part of the window by a moment, while QWidget deletes its
    // children; their names must not be read from labels that are going.
    for (TPanel *panel : {Panel1, Panel2, panel3, panel4, Panel5}) {
        panel->setAccessibleNameSource({});
        panel->setDescriptionSource({});
    }
}

void TForm1::CreateComponents()
{
    setWindowTitle(QStringLiteral("Horizel"));
    setFont(toQFont(TFont()));

    CreateMenu();

    ClientArea = new QWidget(this);
    ClientArea->setObjectName(QStringLiteral("ClientArea"));
    // The window grows from its first size but never below it.
    ClientArea->setMinimumSize(kClientWidth, kClientHeight);
    ClientArea->resize(kClientWidth, kClientHeight);
    setCentralWidget(ClientArea);
    SetColor(clBtnFace);

    auto panel = [this](const char *name, int top) {
        return new TPanel(ClientArea, QString::fromLatin1(name), 8, top, 241, 73, cl3DLight);
    };
    Panel1 = panel("Panel1", 8);
    Panel2 = panel("Panel2", 88);
    panel3 = panel("panel3", 168);
    panel4 = panel("panel4", 248);
    Panel5 = new TPanel(ClientArea, QStringLiteral("Panel5"), 8, 328, 241, 25, clInactiveBorder);

    struct SlotNames {
        TPanel *panel;
        const char *name, *weekday, *date, *time;
        TLabel **nameLabel, **weekdayLabel, **dateLabel, **timeLabel;
    };
    const SlotNames slotRows[] = {
        {Panel1, "Label12", "Label23", "Label6", "Label7", &Label12, &Label23, &Label6, &Label7},
        {Panel2, "Label13", "Label24", "Label14", "Label8", &Label13, &Label24, &Label14, &Label8},
        {panel3, "Label18", "Label25", "Label19", "Label16", &Label18, &Label25, &Label19, &Label16},
        {panel4, "Label10", "Label26", "Label11", "Label9", &Label10, &Label26, &Label11, &Label9},
    };
    // The design's black gives way to a readable colour on a dark panel.
    const TFont nameFont = labelFont(10);
    const TFont timeFont = labelFont(12);
    for (const auto &s : slotRows) {
        //: Shown in a panel's zone name for the moment before the zones are read at start
        *s.nameLabel = new TLabel(s.panel, s.name, 8, 0, tr("No time-zone selected"));
        (*s.nameLabel)->SetFont(nameFont, TextColor::Readable);
        (*s.nameLabel)->setMaxWidth(kNameLabelMaxWidth);
        (*s.nameLabel)->setRightToLeftForm(zoneNameInReadingOrder);
        // What the clocks' labels hold until the first tick fills them.
        //: Stands in a panel's weekday label until the clock's first tick
        *s.weekdayLabel = new TLabel(s.panel, s.weekday, 8, 24, tr("Day"));
        //: Stands in a panel's date label until the clock's first tick
        *s.dateLabel = new TLabel(s.panel, s.date, 80, 24, tr("Date"));
        //: Stands in a panel's time label until the clock's first tick
        *s.timeLabel = new TLabel(s.panel, s.time, 8, 40, tr("Calculating time bias"));
        (*s.timeLabel)->SetFont(timeFont, TextColor::Readable);
        // A large time font moves the time up to keep it whole; the weekday and date
        // it may then reach are drawn over its background, not under it.
        (*s.timeLabel)->setKeepInsideParent(true);
        (*s.weekdayLabel)->raise();
        (*s.dateLabel)->raise();
        // A long weekday ("понедельник", "segunda-feira") pushes the date along
        // rather than running under it.
        (*s.dateLabel)->setFollows(*s.weekdayLabel, kLabelGap);
    }
    Label15 = new TLabel(Panel5, QStringLiteral("Label15"), 0, 4, QString());
    Label17 = new TLabel(Panel5, QStringLiteral("Label17"), 40, 4, tr("Day"));
    //: Stands in the GMT bar's date and time until the clock's first tick
    Label20 = new TLabel(Panel5, QStringLiteral("Label20"), 104, 4, tr("Date and time"));
    Label17->setFollows(Label15, 0);
    Label20->setFollows(Label17, kLabelGap);

    m_dayMarks.create(slotPanels(), dateLabels(), kLabelGap);
    // Created after the panels so that, when shown, it lies above them.
    ListBox1 = new TListBox(ClientArea);
    ListBox1->setObjectName(QStringLiteral("ListBox1"));
    ListBox1->setGeometry(kListBox1Rect);
    ListBox1->setSelectionMode(QAbstractItemView::SingleSelection);
    ListBox1->setSortingEnabled(false);
    ListBox1->setUniformItemSizes(true);
    ListBox1->setTextElideMode(Qt::ElideRight);
    m_rowDelegate = new ZoneRowDelegate(ListBox1);
    ListBox1->setItemDelegate(m_rowDelegate);
    ListBox1->setFocusPolicy(Qt::ClickFocus);
    ListBox1->findField()->setFocusPolicy(Qt::ClickFocus);
    ListBox1->hide();

    Timer1 = new QTimer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    Timer1->setInterval(kTimerIntervalMs);

    move(251, 72);
    resize(kClientWidth, MainMenu1->sizeHint().height() + kClientHeight);
    ClientArea->installEventFilter(this);
    RetranslateTexts();
    scaleControls();
    nameGroupsForScreenReaders();
}

void TForm1::RetranslateTexts()
{
    //: The main window's menu; & marks the key that opens it with Alt
    File1->setTitle(tr("&File"));
    //: The main window's menu; & marks the key that opens it with Alt
    Zone1->setTitle(tr("&Zone"));
    //: The main window's menu; & marks the key that opens it with Alt
    Help1->setTitle(tr("&Help"));
    //: File menu: choose the colour of the four clock panels and the GMT bar; & marks the item's key
    Panelcolor1->setText(tr("&Panel Color"));
    //: File menu: choose the colour of the window behind the panels; & marks the item's key
    Backgroundcolor1->setText(tr("&Background Color"));
    //: File menu: choose the colour of the time labels' background; & marks the item's key
    LabelColor1->setText(tr("&Label Color"));
    //: File menu: go back to the colours the program comes with; & marks the item's key
    DefaultColors1->setText(tr("&Default Colors"));
    //: File menu: end the program; & marks the item's key
    Exit1->setText(tr("E&xit"));
    const std::array<QAction *, 4> zoneItems{ZonePanel1, ZonePanel2, ZonePanel3, ZonePanel4};
    for (int n = 0; n < 4; ++n)
        //: Zone menu: choose the zone of panel %1 (1 to 4); & before %1 makes the number the item's key
        zoneItems[n]->setText(tr("Zone for Panel &%1\u2026").arg(n + 1));
    //: Zone menu: choose the font of the time labels; & marks the item's key
    TimeFont1->setText(tr("Time &Font\u2026"));
    //: Help menu: the list of help topics; & marks the item's key
    HelpIndex1->setText(tr("&Help Index"));
    //: Help menu: about the program; & marks the item's key
    About1->setText(tr("&About"));
    //: The GMT bar's label before the time in UTC; keep the blank after it
    Label15->setCaption(tr("GMT: "));
    for (TPanel *panel : slotPanels())
        //: What screen readers call a panel's action: it opens the list of zones for the panel
        panel->setAction(tr("Choose zone"));
    RetranslateMomentTexts();
    RetranslateMeetingTexts();
    RetranslateDayMarks();
}

void TForm1::scaleControls()
{
    const QSize design(kClientWidth, kClientHeight);
    const QSize area = ClientArea->size();
    m_scale = fitScale(area, design);
    // The enlarged layout sits in the middle of a window wider or taller than it.
    const QSize used = scaledRect(QRect(QPoint(), design), m_scale).size();
    const QPoint offset(std::max(0, (area.width() - used.width()) / 2),
                        std::max(0, (area.height() - used.height()) / 2));
    // The labels without a font of their own, and the zone list, take this one.
    ClientArea->setFont(toQFont(TFont(), m_scale));
    for (TPanel *panel : {Panel1, Panel2, panel3, panel4, Panel5})
        panel->setScale(m_scale, offset);
    m_rowDelegate->setRowHeight(static_cast<int>(std::lround(kListItemHeight * m_scale)));
    ListBox1->setGeometry(
        placedFor(layoutDirection(), scaledRect(kListBox1Rect, m_scale).translated(offset), area.width()));
    ListBox1->setScale(m_scale);
    ListBox1->doItemsLayout();
}

bool TForm1::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == ClientArea && event->type() == QEvent::Resize)
        scaleControls();
    if (watched == ClientArea && event->type() == QEvent::Wheel && momentWheel(static_cast<QWheelEvent *>(event)))
        return true;
    // Before the list goes: a list that leaves with the keyboard would hand it to
    // whatever comes next, not to the panel the user was at.
    if (watched == ListBox1 && event->type() == QEvent::Hide) {
        if (ListBox1->holds(QApplication::focusWidget()) && EditSlot >= 0 && EditSlot < 4)
            slotPanels()[EditSlot]->setFocus(Qt::OtherFocusReason);
    }
    return QMainWindow::eventFilter(watched, event);
}

void TForm1::CreateMenu()
{
    MainMenu1 = menuBar();
    MainMenu1->setObjectName(QStringLiteral("MainMenu1"));
    // Alt and the underlined letter open a menu; each item has a letter of its own too.
    // The texts come from RetranslateTexts, in the user's language.
    File1 = MainMenu1->addMenu(QString());
    File1->setObjectName(QStringLiteral("File1"));
    Zone1 = MainMenu1->addMenu(QString());
    Zone1->setObjectName(QStringLiteral("Zone1"));
    Help1 = MainMenu1->addMenu(QString());
    Help1->setObjectName(QStringLiteral("Help1"));

    auto item = [](QMenu *menu, const char *name) {
        QAction *action = menu->addAction(QString());
        action->setObjectName(QString::fromLatin1(name));
        return action;
    };
    Panelcolor1 = item(File1, "Panelcolor1");
    Backgroundcolor1 = item(File1, "Backgroundcolor1");
    LabelColor1 = item(File1, "LabelColor1");
    DefaultColors1 = item(File1, "DefaultColors1");
    Exit1 = item(File1, "Exit1");
    ZonePanel1 = item(Zone1, "ZonePanel1");
    ZonePanel2 = item(Zone1, "ZonePanel2");
    ZonePanel3 = item(Zone1, "ZonePanel3");
    ZonePanel4 = item(Zone1, "ZonePanel4");
    Zone1->addSeparator();
    TimeFont1 = item(Zone1, "TimeFont1");
    HelpIndex1 = item(Help1, "HelpIndex1");
    About1 = item(Help1, "About1");
    CreateMomentCommands();
    CreateMeetingCommands();
    CreateViewMenu();
}

void TForm1::ConnectHandlers()
{
    const auto on = [this](auto handler) { return handled(handler); };

    connect(Timer1, &QTimer::timeout, this, on(&TForm1::Timer1Timer));
    connect(Panel1, &TPanel::clicked, this, on(&TForm1::Panel1Click));
    connect(Panel2, &TPanel::clicked, this, on(&TForm1::Panel2Click));
    connect(panel3, &TPanel::clicked, this, on(&TForm1::panel3Click));
    connect(panel4, &TPanel::clicked, this, on(&TForm1::panel4Click));
    connect(ListBox1, &TListBox::dblClick, this, on(&TForm1::ListBox1DblClick));
    connect(ListBox1, &TListBox::dismissed, this, on(&TForm1::ListBox1Dismiss));
    for (TLabel *label : timeLabels())
        connect(label, &TLabel::clicked, this, on(&TForm1::Label7Click));

    connect(Panelcolor1, &QAction::triggered, this, on(&TForm1::Panelcolor1Click));
    connect(Backgroundcolor1, &QAction::triggered, this, on(&TForm1::Backgroundcolor1Click));
    connect(LabelColor1, &QAction::triggered, this, on(&TForm1::LabelColor1Click));
    connect(DefaultColors1, &QAction::triggered, this, on(&TForm1::DefaultColors1Click));
    connect(Exit1, &QAction::triggered, this, on(&TForm1::Exit1Click));
    connect(HelpIndex1, &QAction::triggered, this, on(&TForm1::HelpIndex1Click));
    connect(About1, &QAction::triggered, this, on(&TForm1::About1Click));

    // The clocks run from the window's creation on.
    Timer1->start();
}

void TForm1::SetColor(TColor color)
{
    m_color = color;
    setWidgetColor(ClientArea, color);
}

void TForm1::FormCreate()
{
    if (m_programDirGiven) {
        ProgramDir = *m_programDirGiven;
        if (!ProgramDir.empty() && ProgramDir.back() != '/')
            ProgramDir += '/';
        m_helpFolder = ProgramDir;
    } else {
        const std::string programFolder = files::programDir();
        ProgramDir = userdirs::userFilesFolder(programFolder);
        m_helpFolder = userdirs::helpFolder(programFolder);
        TakeOverUsersFiles(programFolder);
    }

    m_zoneNames.read();
    ReadSlotLines();
    Places.read(placesPath(), ListBox2);
    ShowSlotNames();
    RestoreLabelFont();
    RestoreColors();
    RestoreDayMarks();

    // Each zone with the tz zone its clock follows, so that places can be offered
    // under the zones that keep their time.
    ListBox1->setEntries(m_zoneNames.entries());
    // The clocks are filled before the window is first drawn, so that no stand-in
    // caption is ever seen; the timer keeps them from here.
    Timer1Timer();
}

Instant TForm1::shownInstant() const
{
    return m_moment.instant() ? *m_moment.instant() : NowInstant();
}

QString TForm1::slotPlaceName(int slot) const
{
    const auto &place = Places.at(slot);
    if (!place || !slotHasZone(slot))
        return {};
    return qs(PanelPlaces::nameFor(*place, QLocale().name().toStdString()));
}

void TForm1::StartPlaceFinder()
{
    FinderOptions options{};
    options.language = QLocale().name().toStdString();
    // The clocks' own instant: a place is offered under a zone only if the two keep
    // the same time from now to a year on.
    options.now = NowInstant();
    options.withPlaces = true;
    options.localeDir = userdirs::placeNamesFolder(files::programDir());
    ListBox1->buildFinderInBackground(options);
}

// A folder of the program's own that the user may no longer write still holds the
// user's choices: they are copied to the folder the changes now go to, and the
// user is told so, once, at the start that copies them.
void TForm1::TakeOverUsersFiles(const std::string &programFolder)
{
    static const std::vector<std::string> kUsersFiles{"settings.hzl", "color1.#", "color2.#", "color3.#", "font.#"};
    if (userdirs::takeOverUsersFiles(programFolder, ProgramDir, kUsersFiles).empty())
        return;
    //: Said once, when the program's folder holding the user's files has become read-only: %1 that folder, %2 the folder the files are kept in from now on
    MessageDlg(tr("Your settings in %1 cannot be changed there, so Horizel copied them to %2 and keeps your changes "
                  "there from now on.")
                   .arg(qs(programFolder), qs(ProgramDir))
                   .toStdString(),
               mtInformation, btn(mbOK), 0);
}

// Loads (or creates) the settings file and binds the four slots. An unusable file
// does not stop the program: its first fault is reported once, with the panels it
// cost, each slot whose own line is a valid index takes its zone, and a missing or
// unreadable line becomes "-1" in the list, so that the slot has no zone. The file
// itself is left as it is until the user next binds a panel; one that could not be
// read at all is not written over even then.
void TForm1::ReadSlotLines()
{
    const std::string path = settingsPath();
    std::optional<std::string> fault; // the first, as the error box says it
    QStringList reset;
    auto report = [&fault](const Exception &e) {
        if (!fault)
            fault = e.what();
    };

    m_settingsUnread = false;
    if (files::fileExists(path)) {
        if (std::optional<std::vector<std::string>> lines = readSettingsFile(path)) {
            ListBox2 = *std::move(lines);
        } else {
            ListBox2.clear();
            m_settingsUnread = true;
            //: Said after "Cannot open file <path>." when the settings file cannot be read at start
            report(EFOpenError(cannotOpenSettings(tr("The panels start without their zones, and the file is not "
                                                     "written over while it cannot be read"))));
        }
    } else {
        try {
            files::replaceFile(path, textlines::joinLines(ListBox2));
        } catch (const EStreamError &e) {
            report(e);
        }
    }

    for (int n = 0; n < 4; ++n) {
        try {
            const int index = textlines::StrToInt(textlines::lineAt(ListBox2, n));
            GetSlotZone(n, index);
        } catch (const EListError &e) {
            report(e);
            ListBox2.resize(4);
            ListBox2[n] = "-1";
            reset << QString::number(n + 1);
        } catch (const EConvertError &e) {
            report(e);
            ListBox2[n] = "-1";
            reset << QString::number(n + 1);
        }
    }
    if (!fault)
        return;
    if (!reset.isEmpty() && !m_settingsUnread) {
        const QString file = qs(path.substr(files::folderOf(path).size()));
        const QString panels = QLocale().createSeparatedList(reset);
        const QString cost = reset.size() == 1
                                 //: After a fault of the settings file: %1 its name (settings.hzl), %2 the panel's number
                                 ? tr("%1: panel %2 was reset; choose its zone again").arg(file, panels)
                                 //: After a fault of the settings file: %1 its name (settings.hzl), %2 the panels' numbers ("2 and 4")
                                 : tr("%1: panels %2 were reset; choose their zones again").arg(file, panels);
        *fault += ". " + cost.toStdString();
    }
    showException(Exception(*fault));
}

std::optional<std::vector<std::string>> TForm1::readSettingsFile(const std::string &path)
{
    // One byte more than is ever used tells a larger file, whose first lines are read.
    const std::optional<std::string> bytes = files::readPrefix(path, textlines::kMaxSettingsBytes + 1);
    if (!bytes)
        return std::nullopt;
    return textlines::readSettingsLines(*bytes, textlines::kMaxSettingsBytes);
}

std::string TForm1::cannotOpenSettings(const QString &meaning) const
{
    return i18n::arg(i18n::translate("Files", "Cannot open file %1"), settingsPath()) + ". " + meaning.toStdString();
}

bool TForm1::slotHasZone(int slot) const
{
    return !Slots[slot].KeyName.empty() || !Slots[slot].DisplayName.empty();
}

QString TForm1::zoneDataNotice(int slot) const
{
    const TZoneSlot &s = Slots[slot];
    if (s.KeyName.empty())
        return {};
    SystemZoneRecords &records = systemZoneRecords();
    if (records.zoneFileState(s.KeyName) == SystemZoneRecords::FileState::Read)
        return unevenOffsetNotice(slot);
    const auto ianaId = records.ianaIdOf(s.KeyName);
    const int offset = records.statedOffsetMinutes(s.KeyName).value_or(0);
    const int magnitude = offset < 0 ? -offset : offset;
    //: Why a panel's clock is a guess: %1 the zone's tz id (Europe/Paris), %2 + or -, %3 and %4 the hours and minutes of the offset from UTC it shows
    return tr("No zone data for %1: showing UTC%2%3:%4 all year")
        .arg(qs(ianaId.value_or(s.KeyName)))
        .arg(QChar(offset < 0 ? u'-' : u'+'))
        .arg(magnitude / 60, 2, 10, QLatin1Char('0'))
        .arg(magnitude % 60, 2, 10, QLatin1Char('0'));
}

QString TForm1::unevenOffsetNotice(int slot) const
{
    const TZoneSlot &s = Slots[slot];
    if (!s.Followed.built || !s.Followed.span.unevenOffsetSeconds)
        return {};
    const std::int32_t offset = *s.Followed.span.unevenOffsetSeconds;
    const std::int32_t magnitude = offset < 0 ? -offset : offset;
    const auto ianaId = systemZoneRecords().ianaIdOf(s.KeyName);
    const auto twoDigits = [](int n) { return QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0')); };
    // One substitution of all five, so that nothing put in is substituted into again.
    //: Why a panel's clock is a minute's guess (local mean time, before about 1911): %1 the zone's tz id, %2 + or -, %3, %4 and %5 the hours, minutes and seconds of its offset from UTC
    return tr("The clock of %1 is rounded to the minute here: the zone ran on UTC%2%3:%4:%5")
        .arg(qs(ianaId.value_or(s.KeyName)), QString(QChar(offset < 0 ? u'-' : u'+')), twoDigits(magnitude / 3600),
             twoDigits(magnitude / 60 % 60), twoDigits(magnitude % 60));
}

QString TForm1::slotNameText(int slot) const
{
    if (!slotHasZone(slot))
        //: A panel's zone name when no zone is bound to it
        return tr("No zone chosen");
    const QString name = qs(Slots[slot].DisplayName);
    return zoneDataNotice(slot).isEmpty() ? name : QString::fromUtf16(kZoneDataMark) + name;
}

void TForm1::ShowSlotNames()
{
    m_namesGeneration = systemZoneRecords().generation();
    m_unevenShown = unevenSlots();
    const auto labels = nameLabels();
    for (int n = 0; n < 4; ++n)
        labels[n]->setCaption(slotNameText(n));
    for (TPanel *panel : slotPanels())
        panel->announceNameChange();
}

std::array<bool, 4> TForm1::unevenSlots() const
{
    std::array<bool, 4> uneven{};
    for (int n = 0; n < 4; ++n)
        uneven[n] = !unevenOffsetNotice(n).isEmpty();
    return uneven;
}

void TForm1::refreshZoneDataMarks()
{
    // A moment of local mean time brings its mark, and a moment after it takes it away.
    if (systemZoneRecords().generation() != m_namesGeneration || unevenSlots() != m_unevenShown)
        ShowSlotNames();
}

void TForm1::Exit1Click()
{
    // A request the event loop takes when it gets to it, as a close would be.
    QMetaObject::invokeMethod(QCoreApplication::instance(), &QCoreApplication::quit,
                              Qt::QueuedConnection);
}

// One reading of the clock serves the whole tick, so that a weekday, a date and a
// time on screen never come from two different seconds or days.
void TForm1::Timer1Timer()
{
    const TDateTime utc = m_moment.instant() ? DateTimeOf(*m_moment.instant()) : NowUtc();
    Label20->setCaption(qs(dateTimeText(utc, Formats)));
    Label17->setCaption(qs(WeekdayName(utc)));

    std::array<TDateTime, 4> local{};
    for (int n = 0; n < 4; ++n)
        local[n] = ZoneLocalTime(Slots[n], utc);

    // A slot without a zone shows no time at all rather than UTC passing for a zone's.
    const auto dates = dateLabels();
    const auto times = timeLabels();
    const auto weekdays = weekdayLabels();
    for (int n = 0; n < 4; ++n) {
        const CalendarFields fields = calendarFields(local[n]);
        dates[n]->setCaption(slotHasZone(n) ? qs(dateText(fields, Formats)) : QString());
        times[n]->setCaption(slotHasZone(n) ? qs(timeText(fields, Formats)) : QString());
    }
    for (int n = 0; n < 4; ++n)
        weekdays[n]->setCaption(slotHasZone(n) ? qs(WeekdayName(local[n])) : QString());
    refreshZoneDataMarks();
    showDayMarks(local);
    if (m_moment.instant())
        showMomentState();
}

// Stopping and starting again begins a fresh interval from this moment.
void TForm1::restartTimer()
{
    Timer1->start();
    if (!Timer1->isActive())
        //: The clocks' timer could not be started again
        throw EOutOfResources(tr("Not enough timers available").toStdString());
}

int TForm1::slotCatalogIndex(int slot) const
{
    const std::string &line = ListBox2.at(static_cast<std::size_t>(slot));
    try {
        const int index = textlines::StrToInt(line);
        return index >= 0 && index < GetZoneCount() ? index : -1;
    } catch (const EConvertError &) {
        return -1;
    }
}

// The list comes up on the panel's own zone, ready for the keyboard: typing finds,
// arrows move, Return binds and Esc goes back. A panel clicked while the list is up
// only changes the panel it binds; what was typed stays.
void TForm1::showZoneList()
{
    const int slot = EditSlot;
    const int index = static_cast<std::size_t>(slot) < ListBox2.size() ? slotCatalogIndex(slot) : -1;
    if (ListBox1->isHidden()) {
        // The places are read afresh each time the list comes up, and checked against
        // the day's zone data; the clock at rest keeps no index.
        if (!ListBox1->knowsPlaces() && !ListBox1->building())
            StartPlaceFinder();
        ListBox1->prepareFor(index, slot + 1);
    }
    ListBox1->show();
    ListBox1->findField()->setFocus(Qt::OtherFocusReason);
}

void TForm1::Panel1Click()
{
    EditSlot = 0;
    showZoneList();
}

// Panels 2 to 4 stop the clocks while the list opens; the restart begins a fresh interval.
void TForm1::editSlotPausingTimer(int slot)
{
    Timer1->stop();
    EditSlot = slot;
    showZoneList();
    restartTimer();
}

void TForm1::Panel2Click() { editSlotPausingTimer(1); }
void TForm1::panel3Click() { editSlotPausingTimer(2); }
void TForm1::panel4Click() { editSlotPausingTimer(3); }

void TForm1::ListBox1DblClick()
{
    // Only a list on the screen binds: a key or an event that reaches it once it
    // has gone binds nothing and writes nothing.
    if (ListBox1->isHidden())
        return;
    const int s = EditSlot;
    const int i = ListBox1->ItemIndex();
    // With no zone selected nothing changes: the slot, its line and the file stay
    // as they were, rather than writing a line that would empty the slot next start.
    if (!GetSlotZone(s, i)) {
        ListBox1->hide();
        return;
    }
    // A file that could not be read at start is read now, so that a save keeps the
    // other panels' lines; one still unreadable is left as it is.
    if (m_settingsUnread) {
        std::optional<std::vector<std::string>> lines = readSettingsFile(settingsPath());
        if (!lines) {
            ShowSlotNames();
            ListBox1->hide();
            //: Said after "Cannot open file <path>." when a zone was chosen while the settings file cannot be read
            throw EFOpenError(cannotOpenSettings(tr("The panel shows this zone until Horizel ends, and the file is "
                                                    "not written over while it cannot be read")));
        }
        ListBox2 = *std::move(lines);
        if (ListBox2.size() < 4)
            ListBox2.resize(4, "-1");
        m_settingsUnread = false;
    }
    textlines::setLineAt(ListBox2, s, textlines::IntToStr(i));
    ShowSlotNames();
    files::replaceFile(settingsPath(), textlines::joinLines(ListBox2));
    // The place the row stood for goes with the panel; a row of the entry alone
    // leaves it none. A file is made only once there is a place to keep.
    std::optional<PanelPlace> place;
    if (const auto picked = ListBox1->selectedPlace())
        place = PanelPlace{i, picked->zoneId, icu_zones::region(picked->zoneId), QLocale().name().toStdString(),
                           picked->name, picked->englishName};
    if (Places.bind(s, i, std::move(place)) && (!Places.empty() || files::fileExists(placesPath())))
        files::replaceFile(placesPath(), Places.text());
    ListBox1->hide();
}

void TForm1::ListBox1Dismiss()
{
    ListBox1->hide();
}

// The locale the program runs in: the system's, unless a default was set in its
// place. The weekday names are read with the formats, so that a change of locale
// reaches the weekdays, the dates and the times at the same tick.
void TForm1::ReadLocale()
{
    const QLocale locale;
    Formats = formatSettingsFromLocale(locale);
    setWeekdayNames(weekdayNamesFromLocale(locale));
}

void TForm1::changeEvent(QEvent *event)
{
    // Read right to left, the controls are placed again, mirrored.
    if (event->type() == QEvent::LayoutDirectionChange)
        scaleControls();
    if (event->type() == QEvent::LanguageChange) {
        RetranslateTexts();
        // The names, tooltips and clocks at once, not at the next tick.
        if (!ProgramDir.empty()) {
            ShowSlotNames();
            runHandler([this] { Timer1Timer(); });
        }
    }
    if (event->type() == QEvent::LocaleChange) {
        // New languages bring their translations, and with them a LanguageChange.
        translations::systemLocaleChanged();
        ReadLocale();
        if (m_zoneNames.read())
            ShowZoneNames();
        // Place names in the new language too, where the finder knows places now.
        if (ListBox1->knowsPlaces() || ListBox1->building())
            StartPlaceFinder();
    }
    QMainWindow::changeEvent(event);
}
