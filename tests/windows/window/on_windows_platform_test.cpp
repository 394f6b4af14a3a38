// The window on Windows' own platform, drawn in the faces Windows gives it: every
// label, day mark and button whole in every language at the first size; tooltips
// that read; and what Windows itself says of the window: the keyboard and the front
// after a second start's raise, and the least size a drag may give it.
#include "window_on_windows.h"

#include "help/help_window.h"
#include "mainwindow/locale_formats.h"
#include "os/foreground.h"
#include "support/fitting_texts.h"
#include "support/shown_tip.h"
#include "toolkit/graphics.h"
#include "toolkit/translations.h"
#include "translations/ts_support.h"

#include <QApplication>
#include <QFileInfo>
#include <QTest>
#include <QToolTip>

#include <atomic>
#include <thread>

namespace {

using namespace windows_window;
using test_support::writeFile;

class OnWindowsPlatform : public WindowOnWindows {
protected:
    void SetUp() override
    {
        WindowOnWindows::SetUp();
        m_font = QApplication::font();
        m_locale = QLocale();
        // As the program starts: Windows' own face for what Qt draws of its own.
        useSystemUiFont();
    }
    void TearDown() override
    {
        translations::install(QLocale::c(), QString());
        QLocale::setDefault(m_locale);
        QApplication::setFont(m_font);
        QCoreApplication::processEvents();
        WindowOnWindows::TearDown();
    }
    void useLanguage(const QLocale &locale)
    {
        QLocale::setDefault(locale);
        const QString beside = QFileInfo(QStringLiteral(HORIZEL_PROGRAM_FROM_TESTS)).absolutePath();
        translations::install(locale, beside + QStringLiteral("/translations/"));
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents();
    }

private:
    QFont m_font;
    QLocale m_locale;
};

// In English and the ten languages, at the window's first size, in Windows' faces:
// the GMT bar and each panel's weekday, date and day mark through a week of every
// weekday's name and every part of the day, the moment bar's sentence and buttons for
// a moment typed, for both of a time that occurs twice and for a good time found,
// and the help window's buttons.
TEST_F(OnWindowsPlatform, EveryLabelAndButtonIsWholeInEveryLanguage)
{
    std::vector<std::pair<const char *, QLocale>> cases = {{"en", QLocale(QLocale::English, QLocale::UnitedStates)}};
    for (const ts_test::Language &language : ts_test::translatedLanguages())
        cases.emplace_back(language.file, language.locale);
    // Three, six and nine hours east, so that one instant gives different parts of
    // the day, and a zone that turns its clocks back in November.
    std::string settings;
    for (const char *key : {"Arabic Standard Time", "Central Asia Standard Time", "Tokyo Standard Time",
                            "Pacific Standard Time"})
        settings += std::to_string(indexOf(key)) + "\r\n";
    writeFile(file("settings.hzl"), settings);
    for (const auto &[name, locale] : cases) {
        SCOPED_TRACE(name);
        useLanguage(locale);
        clock.weekdayNames = weekdayNamesFromLocale(locale);
        TForm1 f(dir);
        f.Formats = formatSettingsFromLocale(locale);
        f.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&f));
        const std::string language(name);
        for (int day = 19; day <= 25; ++day)
            for (const int hour : {0, 5, 10, 15, 20}) {
                clock.now = EncodeDateTime(2027, 9, day, hour, 47, 58);
                f.Timer1Timer();
                const std::string where = language + " 2027-09-" + std::to_string(day) + ' ' + std::to_string(hour) + "h";
                fitting_texts::expectLineFits(f.Panel5, {f.Label15, f.Label17, f.Label20}, where + " GMT bar");
                const auto panels = f.slotPanels();
                for (int n = 0; n < 4; ++n)
                    fitting_texts::expectLineFits(panels[n], {f.weekdayLabels()[n], f.dateLabels()[n], f.dayMarks().labels()[n]},
                                                  where + " panel " + std::to_string(n + 1));
            }
        ASSERT_EQ(f.ShowMomentIn(0, "9:00 tomorrow"), "");
        fitting_texts::expectMomentBarFits(f, language + " moment");
        ASSERT_EQ(f.ShowMomentIn(3, "2027-11-07 01:30"), "");
        ASSERT_TRUE(f.MomentBar->otherFoldButton()->isVisible()) << "01:30 occurs twice in Pacific time that night";
        fitting_texts::expectMomentBarFits(f, language + " the first of two");
        QTest::mouseClick(f.MomentBar->otherFoldButton(), Qt::LeftButton);
        fitting_texts::expectMomentBarFits(f, language + " the second of two");
        f.GoodTime1->trigger();
        fitting_texts::expectMomentBarFits(f, language + " good time");

        CreateHelpWindow(&f);
        for (QPushButton *button : {Form2->Button1, Form2->Button2})
            fitting_texts::expectButtonFits(button, language + " help window");
    }
}

// A tooltip's words read on what the style draws under them: in Windows' own
// colours, and after a switch to a high-contrast scheme, whether its tips' text
// reads there or not.
TEST_F(OnWindowsPlatform, TooltipsRead)
{
    const QPalette ownTips = QApplication::palette("QTipLabel"), ownColours = QApplication::palette();
    TForm1 f(dir);
    f.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&f));
    const struct {
        const char *scheme;
        QColor tipBase, tipText; // invalid: Windows' own
    } schemes[] = {
        {"Windows' own", {}, {}},
        {"high contrast", Qt::black, Qt::white},
        {"high contrast with grey tips", Qt::black, QColor(0x40, 0x40, 0x40)},
    };
    for (const auto &s : schemes) {
        SCOPED_TRACE(s.scheme);
        if (s.tipBase.isValid()) {
            // As Qt takes in a switch of scheme: the tips' colours, then the palette's.
            QPalette colours(Qt::black);
            colours.setColor(QPalette::ToolTipBase, s.tipBase);
            colours.setColor(QPalette::ToolTipText, s.tipText);
            QApplication::setPalette(colours, "QTipLabel");
            QApplication::setPalette(colours);
            QCoreApplication::processEvents();
        }
        shown_tip::expectTipReads(f.Panel1, kReadableContrast);
    }
    QApplication::setPalette(ownTips, "QTipLabel");
    QApplication::setPalette(ownColours);
}

// Another program's window in front with the keyboard: a window of another thread,
// whose input Windows keeps apart from the test's as it does another process's.
class OtherProgramsWindow {
public:
    OtherProgramsWindow()
        : m_thread([this] {
              m_threadId = ::GetCurrentThreadId();
              WNDCLASSW windowClass{};
              windowClass.lpfnWndProc = ::DefWindowProcW;
              windowClass.hInstance = ::GetModuleHandleW(nullptr);
              windowClass.lpszClassName = L"HorizelTestOtherProgram";
              ::RegisterClassW(&windowClass);
              const HWND window = ::CreateWindowExW(0, windowClass.lpszClassName, L"Another program",
                                                    WS_OVERLAPPEDWINDOW | WS_VISIBLE, 500, 300, 300, 200, nullptr,
                                                    nullptr, windowClass.hInstance, nullptr);
              ::SetForegroundWindow(window);
              ::SetFocus(window);
              m_window = window;
              MSG message;
              while (::GetMessageW(&message, nullptr, 0, 0) > 0)
                  ::DispatchMessageW(&message);
              ::DestroyWindow(window);
          })
    {
        while (m_window == nullptr)
            std::this_thread::yield();
    }
    ~OtherProgramsWindow()
    {
        ::PostThreadMessageW(m_threadId, WM_QUIT, 0, 0);
        m_thread.join();
    }
    HWND window() const { return m_window; }

private:
    std::atomic<HWND> m_window{nullptr};
    std::atomic<DWORD> m_threadId{0};
    std::thread m_thread;
};

// A second start asks the first window to come forward: as its raise does, the
// window is shown, raised and activated, and takes the keyboard through Windows.
// Windows itself then says it is in front, with the keyboard in it.
TEST_F(OnWindowsPlatform, TheRaiseOfASecondStartGivesTheWindowTheFrontAndTheKeyboard)
{
    TForm1 f(dir);
    f.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&f));
    const HWND window = reinterpret_cast<HWND>(f.winId());
    OtherProgramsWindow other;
    ASSERT_TRUE(QTest::qWaitFor([&] { return ::GetForegroundWindow() == other.window(); }));

    f.show();
    f.raise();
    f.activateWindow();
    foreground::takeKeyboard(static_cast<std::uintptr_t>(f.winId()));
    EXPECT_TRUE(QTest::qWaitFor([&] { return ::GetForegroundWindow() == window; }))
        << "in front: " << ::GetForegroundWindow() << ", the window: " << window;
    const HWND focus = ::GetFocus();
    EXPECT_TRUE(focus == window || ::IsChild(window, focus)) << "the keyboard is in " << focus;
    EXPECT_TRUE(QTest::qWaitFor([&] { return f.isActiveWindow(); }));
}

// What Windows asks of a window as the user drags its edge: the least size it may
// take is the first size, also after the window was made larger.
TEST_F(OnWindowsPlatform, ADragCannotMakeTheWindowSmallerThanItsFirstSize)
{
    TForm1 f(dir);
    f.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&f));
    const HWND window = reinterpret_cast<HWND>(f.winId());
    RECT first{};
    ASSERT_TRUE(::GetWindowRect(window, &first));
    const auto leastSize = [window] {
        MINMAXINFO limits{};
        ::SendMessageW(window, WM_GETMINMAXINFO, 0, reinterpret_cast<LPARAM>(&limits));
        return limits.ptMinTrackSize;
    };
    for (const int grown : {0, 200}) {
        SCOPED_TRACE(grown);
        f.resize(f.width() + grown, f.height() + grown);
        QCoreApplication::processEvents();
        const POINT least = leastSize();
        EXPECT_GE(least.x, first.right - first.left);
        EXPECT_GE(least.y, first.bottom - first.top);
        // Nor more: the window goes back to its first size.
        EXPECT_LE(least.x, first.right - first.left);
        EXPECT_LE(least.y, first.bottom - first.top);
    }
}

} // namespace
