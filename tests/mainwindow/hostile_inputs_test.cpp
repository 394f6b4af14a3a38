// What a hostile user or an unlucky machine hands the window at start: a settings
// file far larger than one, a line no number could be, a damaged translation. Each
// row says what the window then shows, what it says, and what every file of the
// program's folder holds after a panel is bound, byte for byte. (A long LANG, a
// pipe as TZ and a read-only program folder are met where they are handled:
// day_part_test, system_clock_test, user_dirs_test.)
#include "main_window_support.h"

#include "base/text_lines.h"
#include "toolkit/translations.h"
#include "toolkit/widgets.h"

#include <QMenu>

#include <filesystem>
#include <functional>
#include <map>

using namespace mainwindow_test;

namespace {

namespace fs = std::filesystem;
using Files = std::map<std::string, std::string>;

// Every file of the folder, by name, with its bytes; folders are left out.
Files filesIn(const std::string &folder)
{
    Files files;
    for (const auto &entry : fs::recursive_directory_iterator(folder))
        if (entry.is_regular_file())
            files[fs::relative(entry.path(), folder).string()] = readFile(entry.path().string()).value_or("?");
    return files;
}

std::string lines(int first, int count)
{
    std::string out;
    for (int n = 0; n < count; ++n)
        out += std::to_string((first + n) % 10) + "\r\n";
    return out;
}

// The first whole lines of a file's first 64 kB, as a save writes them back.
std::string firstWholeLines(const std::string &bytes)
{
    return textlines::joinLines(textlines::readSettingsLines(bytes, textlines::kMaxSettingsBytes));
}

class HostileInputs : public MainWindowTest {};

} // namespace

TEST_F(HostileInputs, WhatTheWindowShowsAndWhatEveryFileHoldsAfter)
{
    const std::string good = "4\r\n5\r\n6\r\n7\r\n";
    const std::string fifteenMegabytes = good + lines(8, 5'000'000);
    const std::string damagedQm = [] {
        std::string qm = readFile(HORIZEL_TRANSLATIONS_DIR "/horizel_de.qm").value();
        // Past the magic, blocks of a tag and a 4-byte length; in the messages (0x69),
        // the first field is the first translation (3), its length flipped.
        std::size_t at = 16;
        while (at + 5 < qm.size() && qm[at] != '\x69')
            at += 5 + (std::size_t(std::uint8_t(qm[at + 3])) << 8 | std::uint8_t(qm[at + 4]));
        EXPECT_EQ(qm.at(at + 5), '\x03');
        qm.at(at + 6) ^= 0x40;
        return qm;
    }();
    struct Row {
        const char *what;
        Files before;
        std::vector<std::string> names; // the four panels' names after start
        std::vector<std::string> said;  // at start
        Files after;                    // once panel 2 is bound to zone 9
        bool german = false;
    } rows[] = {
        {"settings.hzl of 15 MB, its first lines good",
         {{"settings.hzl", fifteenMegabytes}},
         {shownZoneName(4), shownZoneName(5), shownZoneName(6), shownZoneName(7)},
         {},
         {{"settings.hzl", firstWholeLines("4\r\n9" + fifteenMegabytes.substr(4))}}},
        {"settings.hzl of its four lines, then 100 kB of NUL bytes",
         {{"settings.hzl", good + std::string(100'000, '\0')}},
         {shownZoneName(4), shownZoneName(5), shownZoneName(6), shownZoneName(7)},
         {},
         {{"settings.hzl", "4\r\n9\r\n6\r\n7\r\n"}}},
        {"a first line of 10,000 digits",
         {{"settings.hzl", std::string(10'000, '1') + "\r\n5\r\n6\r\n7\r\n"}},
         {"No zone chosen", shownZoneName(5), shownZoneName(6), shownZoneName(7)},
         {"'" + std::string(40, '1') + "\u2026' is not a valid integer value. settings.hzl: panel 1 was reset; "
                                       "choose its zone again."},
         {{"settings.hzl", "-1\r\n9\r\n6\r\n7\r\n"}}},
        {"a line of raw bytes",
         {{"settings.hzl", "4\r\n\x01\xC3\r\n6\r\n7\r\n"}},
         {shownZoneName(4), "No zone chosen", shownZoneName(6), shownZoneName(7)},
         {"'\uFFFD\uFFFD' is not a valid integer value. settings.hzl: panel 2 was reset; choose its zone again."},
         {{"settings.hzl", "4\r\n9\r\n6\r\n7\r\n"}}},
        {"a flipped length byte in horizel_de.qm, German wanted",
         {{"translations/horizel_de.qm", damagedQm}},
         {shownZoneName(0), shownZoneName(1), shownZoneName(2), shownZoneName(3)},
         {},
         {{"translations/horizel_de.qm", damagedQm}, {"settings.hzl", "0\r\n9\r\n2\r\n3\r\n"}},
         true},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.what);
        form.reset();
        fs::remove_all(dir);
        fs::create_directories(dir + "translations");
        for (const auto &[name, bytes] : row.before)
            writeFile(dir + name, bytes);
        testing::internal::CaptureStderr();
        if (row.german)
            translations::install(QLocale(QLocale::German, QLocale::Germany), QString::fromStdString(dir + "translations/"));
        dialogs.clearCalls();
        TForm1 &f = start();
        const std::string stderrText = testing::internal::GetCapturedStderr();

        std::vector<std::string> names;
        for (TLabel *label : f.nameLabels())
            names.push_back(label->text().toStdString());
        EXPECT_EQ(names, row.names);
        EXPECT_EQ(errors(), row.said);
        // Damaged, the translation is never given to Qt: the window speaks English,
        // and says why once.
        EXPECT_EQ(f.File1->title().toStdString(), "&File");
        EXPECT_EQ(stderrText.find("is damaged or unreadable; going on in English") != std::string::npos, row.german);

        f.Panel2Click();
        f.ListBox1->setCurrentRow(9);
        f.ListBox1DblClick();
        EXPECT_EQ(f.Label13->text().toStdString(), shownZoneName(9));
        const Files after = filesIn(dir);
        EXPECT_EQ(after.size(), row.after.size());
        for (const auto &[name, bytes] : row.after) {
            ASSERT_TRUE(after.count(name)) << name;
            EXPECT_TRUE(after.at(name) == bytes) << name << ": " << after.at(name).size() << " bytes, not "
                                                 << bytes.size();
        }
        if (row.german)
            translations::install(QLocale::c(), QString());
    }
}
