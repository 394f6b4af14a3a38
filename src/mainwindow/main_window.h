#pragma once
// TForm1, the main window: four clock slots, the GMT bar, the zone list that binds a
// slot to a zone, and the settings file that keeps the four choices.

#include "meeting/meeting_times.h"
#include "mainwindow/day_marks.h"
#include "mainwindow/moment_bar.h"
#include "mainwindow/moment_shown.h"
#include "mainwindow/panel_places.h"
#include "mainwindow/zone_list.h"
#include "mainwindow/zone_names.h"
#include "zoneclock/date_format.h"
#include "base/wintypes.h"
#include "toolkit/application.h"
#include "toolkit/graphics.h"
#include "zoneclock/datetime.h"
#include "zoneclock/zone_slot.h"

#include <QMainWindow>

#include <array>
#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

class QAction;
class QKeyEvent;
class QMenu;
class QWheelEvent;
class QMenuBar;
class QTimer;
class TLabel;
class TPanel;

class TForm1 : public QMainWindow {
    Q_OBJECT
public:
    // programDir: the folder all the program's files live in, help texts included
    // (tests give each window its own folder); unless given, FormCreate finds the
    // folders from the executable's. FormCreate runs here.
    explicit TForm1(std::optional<std::string> programDir = std::nullopt,
                    QWidget *parent = nullptr);
    ~TForm1() override;

    // Client area below the menu at the first size; the window may grow from it.
    static constexpr int kClientWidth = 258;
    static constexpr int kClientHeight = 368;
    static constexpr int kTimerIntervalMs = 450;
    // The least room between two labels of one line (pixels at the first size).
    static constexpr int kLabelGap = 6;

    // Controls, by the names the window's layout gives them.
    QMenuBar *MainMenu1 = nullptr;
    QMenu *File1 = nullptr, *Zone1 = nullptr, *Help1 = nullptr;
    QAction *Panelcolor1 = nullptr, *Backgroundcolor1 = nullptr, *LabelColor1 = nullptr,
            *DefaultColors1 = nullptr, *Exit1 = nullptr, *HelpIndex1 = nullptr,
            *About1 = nullptr;
    // The Zone menu: what a click on panel 1..4 does, and on a time label.
    QAction *ZonePanel1 = nullptr, *ZonePanel2 = nullptr, *ZonePanel3 = nullptr,
            *ZonePanel4 = nullptr, *TimeFont1 = nullptr;
    // A moment other than now (moment_commands.cpp): the Zone menu's command that
    // asks for one, the way back, and the bar that shows while one is shown.
    QAction *Moment1 = nullptr, *Now1 = nullptr, *CopyTimes1 = nullptr;
    // When it suits every bound panel's place (meeting_commands.cpp): the next and
    // the previous stretch of working hours everywhere.
    QAction *GoodTime1 = nullptr, *PreviousGoodTime1 = nullptr;
    // Each place's hours around the moment, in the bar (day_strips.cpp).
    class DayStrips *MomentStrips = nullptr;
    // The View menu, and each place's part of the day on its panel (day_marks.cpp).
    QMenu *View1 = nullptr;
    QAction *DayMarks1 = nullptr;
    // The marks on the panels, and what they show.
    const PanelDayMarks &dayMarks() const { return m_dayMarks; }
    MomentStatusBar *MomentBar = nullptr;
    QWidget *ClientArea = nullptr;
    TPanel *Panel1 = nullptr, *Panel2 = nullptr, *panel3 = nullptr, *panel4 = nullptr,
           *Panel5 = nullptr;
    // Zone names, weekdays, dates and times of slots 0..3.
    TLabel *Label12 = nullptr, *Label13 = nullptr, *Label18 = nullptr, *Label10 = nullptr;
    TLabel *Label23 = nullptr, *Label24 = nullptr, *Label25 = nullptr, *Label26 = nullptr;
    TLabel *Label6 = nullptr, *Label14 = nullptr, *Label19 = nullptr, *Label11 = nullptr;
    TLabel *Label7 = nullptr, *Label8 = nullptr, *Label16 = nullptr, *Label9 = nullptr;
    // The GMT bar.
    TLabel *Label15 = nullptr, *Label17 = nullptr, *Label20 = nullptr;
    TListBox *ListBox1 = nullptr;
    // The settings lines: line n is slot n's catalogue index.
    std::vector<std::string> ListBox2{"0", "1", "2", "3"};
    QTimer *Timer1 = nullptr;
    class TscolorDialog *scolorDialog1 = nullptr;
    class TsfontDialog *sfontDialog1 = nullptr;

    // The folder of the user's files: the program's own, or the user's config folder
    // when the program is installed or its folder is not the user's to write.
    std::string ProgramDir;
    std::array<TZoneSlot, 4> Slots{};
    int EditSlot = 0;
    // The instant the clocks show instead of now, while the user looks at another
    // moment (moment_shown.h).
    MomentShown &moment() { return m_moment; }
    // The locale's formats; re-read, with the weekday names, when the system's
    // settings change.
    FormatSettings Formats;

    // The window's background colour (clBtnFace at start).
    TColor Color() const { return m_color; }
    void SetColor(TColor color);
    // The labels of each slot, indexed by slot number.
    std::array<TLabel *, 4> nameLabels() const { return {Label12, Label13, Label18, Label10}; }
    std::array<TLabel *, 4> weekdayLabels() const { return {Label23, Label24, Label25, Label26}; }
    std::array<TLabel *, 4> dateLabels() const { return {Label6, Label14, Label19, Label11}; }
    std::array<TLabel *, 4> timeLabels() const { return {Label7, Label8, Label16, Label9}; }
    std::array<TPanel *, 4> slotPanels() const { return {Panel1, Panel2, panel3, panel4}; }
    std::string settingsPath() const { return ProgramDir + "settings.hzl"; }
    // The place each panel was bound to, where the user picked more than an entry.
    PanelPlaces Places;
    std::string placesPath() const { return ProgramDir + PanelPlaces::kFileName; }
    // Whether the day marks are shown, kept across starts.
    std::string dayMarksPath() const { return ProgramDir + "daymarks.hzl"; }
    // The instant the clocks show: the moment shown, else now.
    Instant shownInstant() const;
    // The place slot n was bound to, named in the user's language; empty without one.
    QString slotPlaceName(int slot) const;
    // The folder of the help texts, ending in "/".
    const std::string &helpFolder() const { return m_helpFolder; }
    // How many times the first size the controls are drawn at.
    double Scale() const { return m_scale; }

    void FormCreate();
    void ShowSlotNames();
    // Drawn before the name of a zone that runs on a fixed offset for want of its
    // zone data.
    static constexpr const char16_t *kZoneDataMark = u"\u26A0 ";
    // Why the slot's clock is a guess: "No zone data for <tz id>: showing UTC±hh:mm
    // all year" when its zone runs on a fixed offset because its tz file is missing
    // or damaged; that its clock is rounded to the minute while the moment shown has
    // an offset with seconds (local mean time); empty otherwise, and for a slot
    // without a zone.
    QString zoneDataNotice(int slot) const;
    // False for a slot whose settings line named no catalogue zone: it shows
    // "No zone chosen" and no time.
    bool slotHasZone(int slot) const;
    void Exit1Click();
    void Timer1Timer();
    void Panel1Click();
    void Panel2Click();
    void panel3Click();
    void panel4Click();
    void ListBox1DblClick();
    // Esc or a press elsewhere: the list goes away and nothing is bound.
    void ListBox1Dismiss();
    // Starts building the finder that knows cities and countries, in the user's
    // language, on a thread of its own (once the window is up).
    void StartPlaceFinder();

    // The File menu's colour commands and the time labels' font (appearance_commands.cpp).
    void Panelcolor1Click();
    void Backgroundcolor1Click();
    void LabelColor1Click();
    void DefaultColors1Click();
    void Label7Click();
    void RestoreLabelFont();
    void RestoreColors();
    // The View menu's Day Marks as the user last left it (day_marks.cpp).
    void RestoreDayMarks();
    void DayMarks1Click();
    // Creates scolorDialog1 and sfontDialog1 (at construction, before FormCreate).
    void CreateAppearanceComponents();
    // A moment other than now (moment_commands.cpp). Moment1Click asks for a time in
    // the focused panel's zone (else the first panel with one); ShowMomentIn reads
    // `typed` in slot's zone and shows it, or gives why it cannot.
    void Moment1Click();
    std::string ShowMomentIn(int slot, const std::string &typed);
    void BackToNow();
    // Moves the moment by elapsed time (15 minutes, an hour).
    void ScrubMoment(std::chrono::milliseconds by);
    // Moves the moment to the same clock time `days` days on (back when negative)
    // in the zone of the panel it was typed in, read as a typed time would be.
    void StepMomentByDays(int days);
    // A local time that occurs twice: the other of the two.
    void ShowOtherFold();
    // The bound panels and the GMT bar as plain text at the instant shown, a line
    // each ("New York, United States: Thursday, July 1, 2027, 9:00 am EDT
    // (UTC−04:00)"), and the command that puts it on the clipboard.
    std::string TimesText();
    // Moves the moment to the start of the next stretch (back: the previous one) in
    // which every bound panel's place is in working hours on a working day of its
    // own, or, when none is within 14 days, to the best there is, and says which.
    void FindGoodTime(bool forward);
    // The stretch found, while the moment shown is its start and the panels are
    // bound as they were when it was found.
    std::optional<Stretch> shownMeeting() const;
    // What the bar says of it.
    QString meetingText() const;
    QString meetingWords() const;
    // "Tuesday 15:00–17:00": a stretch in the user's time.
    QString stretchWhen(const Stretch &stretch) const;
    // The strips' hours around the moment shown, and what a screen reader hears of them.
    void showDayStrips();
    QString dayStripsWords();
    void CopyTimes1Click();
    // The Help menu (help_commands.cpp).
    void HelpIndex1Click();
    void About1Click();

protected:
    void changeEvent(QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void CreateComponents();
    // Reads the locale's formats into Formats and its weekday names into the clocks'.
    void ReadLocale();
    void CreateMenu();
    // Every text of the window in the user's language: at creation, and again when
    // the language changes.
    void RetranslateTexts();
    void RetranslateMomentTexts();
    void RetranslateDayMarks();
    void ConnectHandlers();
    void TakeOverUsersFiles(const std::string &programFolder);
    void ReadSlotLines();
    // The settings file's lines, its first ones when it is larger than a settings
    // file can be; nullopt when it cannot be read.
    static std::optional<std::vector<std::string>> readSettingsFile(const std::string &path);
    // "Cannot open file <settings path>. <meaning>".
    std::string cannotOpenSettings(const QString &meaning) const;
    // Binds slot `slot` to catalogue zone `index`, named in the user's language;
    // false, and the slot untouched, when there is no such zone.
    bool GetSlotZone(int slot, int index);
    // The panels and the list in the names of the language just read.
    void ShowZoneNames();
    QString slotNameText(int slot) const;
    // "The clock of <tz id> is rounded to the minute here: ..." while the slot's
    // record holds an offset with seconds cut to the minute; empty otherwise.
    QString unevenOffsetNotice(int slot) const;
    std::array<bool, 4> unevenSlots() const;
    // Redraws the names when the zone database on disk has changed, so that a mark
    // comes and goes with the zone data it stands for.
    void refreshZoneDataMarks();
    void restartTimer();
    void editSlotPausingTimer(int slot);
    void showZoneList();
    // The catalogue index slot `slot`'s settings line names, or -1.
    int slotCatalogIndex(int slot) const;
    // Lays the controls out for the client area's size, in proportion to the first.
    void scaleControls();
    // Gives each panel its name for screen readers, read from its labels when asked:
    // zone, weekday, date and time in one; and its description and tooltip, where
    // its zone stands against the user's own (panel_access.cpp).
    void nameGroupsForScreenReaders();
    // The panels in the keyboard's reach: focus, their action, the Zone menu's
    // commands (panel_access.cpp).
    void ConnectKeyboard();
    // "9 hours ahead of you, tomorrow, no summer time" for slot n, at this moment.
    QString slotRelation(int slot);

    // A slot that runs `handler` inside runHandler: its failure ends it and goes to
    // the error box.
    template <class Handler>
    auto handled(Handler handler)
    {
        return [this, handler] { runHandler([this, handler] { (this->*handler)(); }); };
    }
    void CreateMomentCommands();
    void CreateViewMenu();
    void showDayMarks(const std::array<TDateTime, 4> &local);
    PanelDayMarks m_dayMarks;
    int momentSlot() const;
    void showMomentState();
    bool momentKey(QKeyEvent *event);
    // Shows the moment that is `local` on slot's clock, saying what became of a
    // time that clock skips or shows twice.
    void showLocalIn(int slot, TDateTime local);
    // The bar below the clocks comes and goes without the clocks' area changing
    // size: the window grows and shrinks by the bar's height.
    void fitMomentBar(bool shown);
    bool momentWheel(QWheelEvent *event);
    MomentShown m_moment;
    std::string momentNoteText() const;

    struct FoundMeeting {
        MeetingSearch search;
        std::string whose; // the panels' zones and places it was found for
        std::vector<int> bound; // the bound slots, in the order of the search's places
    };
    std::optional<FoundMeeting> m_meeting;
    std::string m_stripsKey; // the first instant and the panels the strips were drawn for
    std::string meetingWhose() const;
    void CreateMeetingCommands();
    void RetranslateMeetingTexts();
    std::string MeetingTimesText(const Stretch &stretch);
    // The place's or entry's name as a copied line or the bar names it, and the tz
    // zone it lies in (empty where none is known).
    QString slotSpokenName(int slot, std::string &zoneId) const;
    // Slot n's weekend: its place's country's, else its entry's zone's region's.
    RestDays slotRestDays(int slot);
    bool meetingKey(QKeyEvent *event);

    std::optional<std::string> m_programDirGiven;
    // The settings file was there at start but could not be read: it is not written
    // over until it can be.
    bool m_settingsUnread = false;
    // Which panels' names carry the mark of a clock rounded to the minute.
    std::array<bool, 4> m_unevenShown{};
    std::string m_helpFolder;
    TColor m_color = clBtnFace;
    double m_scale = 1.0;
    std::uint64_t m_namesGeneration = 0; // of the zone database the names were drawn from
    class ZoneRowDelegate *m_rowDelegate = nullptr;
    // The zones' names in the user's language (zone_names.cpp).
    ZoneNames m_zoneNames;
};

// "in 2 days 3 hours", "45 minutes ago": how far a moment is from now.
std::string momentDistanceText(std::chrono::milliseconds fromNow);

// Creates the help window, hidden, for the main window's Help menu.
void CreateHelpWindow(TForm1 *mainWindow);

// A zone name as a text read from the right draws it: opened by a right-to-left
// mark, so that a Latin name ("(UTC-10:00) Aleutian Islands") does not turn the
// line left to right and carry the head to the far side; its "(UTC+09:00)" head kept
// left to right and first, the name after it in its own script's direction, each in
// a Unicode isolate. Any other text is isolated whole.
QString zoneNameInReadingOrder(const QString &name);
