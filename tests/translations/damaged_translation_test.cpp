// A damaged translation never reaches Qt: each .qm the build makes, and Qt's own,
// passes the check; a length or an offset that leads past the file, a cut file and
// one that names other files to load do not, and the window then speaks English,
// saying so once on stderr.
#include "base/translation.h"
#include "toolkit/qm_check.h"
#include "toolkit/translations.h"

#include <QDir>
#include <QFile>
#include <QLibraryInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace {

const QString kQmFolder = QStringLiteral(HORIZEL_TRANSLATIONS_DIR "/");

std::string readAll(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return file.readAll().toStdString();
}

std::uint32_t read32(const std::string &s, std::size_t at)
{
    return std::uint32_t(static_cast<unsigned char>(s[at])) << 24 | std::uint32_t(static_cast<unsigned char>(s[at + 1])) << 16
           | std::uint32_t(static_cast<unsigned char>(s[at + 2])) << 8 | std::uint32_t(static_cast<unsigned char>(s[at + 3]));
}

// Where the block of a tag starts (after its tag and length), or 0.
std::size_t blockOf(const std::string &qm, unsigned char tag)
{
    for (std::size_t at = 16; at + 5 < qm.size(); at += 5 + read32(qm, at + 1))
        if (static_cast<unsigned char>(qm[at]) == tag)
            return at + 5;
    return 0;
}

// The 4 length bytes of the first message's first translation (tag 3).
std::size_t firstTranslationLength(const std::string &qm)
{
    const std::size_t messages = blockOf(qm, 0x69);
    return messages != 0 && qm[messages] == '\x03' ? messages + 1 : 0;
}

} // namespace

TEST(DamagedTranslations, TheShippedOnesAndQtsOwnPass)
{
    const QStringList ours = QDir(kQmFolder).entryList({QStringLiteral("*.qm")});
    ASSERT_GE(ours.size(), 10);
    for (const QString &name : ours)
        EXPECT_TRUE(qmcheck::isSound(readAll(kQmFolder + name))) << name.toStdString();
    const QString qtFolder = QLibraryInfo::path(QLibraryInfo::TranslationsPath) + u'/';
    for (const QString &name : QDir(qtFolder).entryList({QStringLiteral("qtbase_*.qm")}))
        EXPECT_TRUE(qmcheck::isSound(readAll(qtFolder + name))) << name.toStdString();
}

TEST(DamagedTranslations, ALengthOrOffsetPastTheFileIsRefused)
{
    const std::string good = readAll(kQmFolder + QStringLiteral("horizel_de.qm"));
    ASSERT_TRUE(qmcheck::isSound(good));
    const std::size_t length = firstTranslationLength(good);
    const std::size_t hashes = blockOf(good, 0x42);
    ASSERT_NE(length, 0u);
    ASSERT_NE(hashes, 0u);
    const struct {
        const char *what;
        std::function<std::string(std::string)> damage;
    } cases[] = {
        {"a translation's length, one byte flipped", [&](std::string q) { q[length] ^= 0x40; return q; }},
        {"a translation's length, even and past the end", [&](std::string q) { q[length] = '\x7f'; return q; }},
        {"a message offset past the messages", [&](std::string q) { q[hashes + 4] = '\x7f'; return q; }},
        {"a block longer than the file", [&](std::string q) { q[hashes - 4] = '\x7f'; return q; }},
        {"cut in the middle", [&](std::string q) { return q.substr(0, q.size() / 2); }},
        {"a hash table and no messages",
         [&](std::string q) { return q.substr(0, 16) + std::string("\x42\0\0\0\x08\0\0\0\x01\0\0\0\0", 13); }},
        {"empty", [&](std::string) { return std::string(); }},
        {"another file to load with it", [&](std::string q) { return q + std::string("\x96\0\0\0\x04\0\0\0\0", 9); }},
        {"a context table of no size", [&](std::string q) { return q + std::string("\x2f\0\0\0\x02\0\0", 7); }},
    };
    for (const auto &c : cases)
        EXPECT_FALSE(qmcheck::isSound(c.damage(good))) << c.what;
}

// The program's own file damaged: English, said once, and said again only for
// another damaged file.
TEST(DamagedTranslations, TheWindowGoesOnInEnglishAndSaysSoOnce)
{
    QTemporaryDir folder;
    const QString path = folder.path() + QStringLiteral("/horizel_de.qm");
    std::string damaged = readAll(kQmFolder + QStringLiteral("horizel_de.qm"));
    damaged[firstTranslationLength(damaged)] ^= 0x40;
    {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(damaged.data(), qint64(damaged.size()));
    }
    const QLocale german(QLocale::German, QLocale::Germany);
    testing::internal::CaptureStderr();
    translations::install(german, folder.path() + u'/');
    translations::install(german, folder.path() + u'/');
    const std::string said = testing::internal::GetCapturedStderr();
    EXPECT_EQ(i18n::translate("Files", "File access denied"), "File access denied");
    EXPECT_EQ(said, "horizel: the translation " + path.toStdString()
                        + " is damaged or unreadable; going on in English\n");

    // The same language from a good file speaks German.
    translations::install(german, kQmFolder);
    EXPECT_EQ(i18n::translate("Files", "File access denied"), "Dateizugriff verweigert");
    translations::install(QLocale::c(), QString());
}
