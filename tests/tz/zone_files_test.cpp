#include "tz/zone_files.h"

#include "support/temp_folder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <thread>
#include <vector>

namespace {

namespace fs = std::filesystem;

void copyFixture(const char *name, const fs::path &to)
{
    const fs::path tmp = to.string() + ".new";
    fs::copy_file(fs::path(HORIZEL_FIXTURES) / name, tmp, fs::copy_options::overwrite_existing);
    // Replaced by a rename, as a package manager does.
    fs::rename(tmp, to);
}

TEST(ZoneFileCache, ParsesAFileOnceAndSharesItAcrossThreads)
{
    const test_support::TempFolder dir;
    ASSERT_TRUE(dir.isValid());
    const std::string path = dir.path() + "Zone";
    copyFixture("valid_v2.tzif", path);

    ZoneFileCache cache;
    const ZoneFile first = cache.read(path);
    ASSERT_TRUE(first.zone);
    std::vector<std::thread> readers;
    std::vector<const TzifZone *> seen(8);
    for (std::size_t i = 0; i < seen.size(); ++i)
        readers.emplace_back([&, i] { seen[i] = cache.read(path).zone.get(); });
    for (auto &reader : readers)
        reader.join();
    for (const TzifZone *zone : seen)
        EXPECT_EQ(zone, first.zone.get());
    EXPECT_EQ(cache.parses(path), 1);
}

TEST(ZoneFileCache, AFileThatAppearsOrIsReplacedIsReadAgain)
{
    const test_support::TempFolder dir;
    ASSERT_TRUE(dir.isValid());
    const std::string path = dir.path() + "Zone";
    ZoneFileCache cache;

    const ZoneFile missing = cache.read(path);
    EXPECT_FALSE(missing.zone);
    EXPECT_FALSE(missing.identity.present);
    EXPECT_FALSE(missing.readable);

    copyFixture("valid_v1.tzif", path);
    const ZoneFile v1 = cache.read(path);
    ASSERT_TRUE(v1.zone);
    EXPECT_EQ(v1.zone->version, 1);

    copyFixture("valid_v2.tzif", path);
    const ZoneFile v2 = cache.read(path);
    ASSERT_TRUE(v2.zone);
    EXPECT_EQ(v2.zone->version, 2);
    EXPECT_EQ(v1.zone->version, 1) << "a copy handed out stays as it was read";

    // There, but no zone: the holders tell it from a missing file.
    copyFixture("bad_magic.tzif", path);
    const ZoneFile damaged = cache.read(path);
    EXPECT_FALSE(damaged.zone);
    EXPECT_TRUE(damaged.identity.present);
    EXPECT_TRUE(damaged.readable);
    EXPECT_EQ(cache.parses(path), 4);
}

// /etc/localtime and the zone it names, or an old name linked beside a zone: one
// parse for the file, whatever name reads it first; a copy is a file of its own.
TEST(ZoneFileCache, TheNamesOfOneFileShareItsParse)
{
    const test_support::TempFolder dir;
    ASSERT_TRUE(dir.isValid());
    const std::string zone = dir.path() + "Zone", link = dir.path() + "localtime",
                      hard = dir.path() + "OldName", copy = dir.path() + "Copy";
    copyFixture("valid_v2.tzif", zone);
    fs::create_symlink(zone, link);
    fs::create_hard_link(zone, hard);
    fs::copy_file(zone, copy);

    ZoneFileCache cache;
    const ZoneFile viaLink = cache.read(link);
    ASSERT_TRUE(viaLink.zone);
    EXPECT_EQ(cache.read(zone).zone, viaLink.zone);
    EXPECT_EQ(cache.read(hard).zone, viaLink.zone);
    EXPECT_NE(cache.read(copy).zone, viaLink.zone);
    EXPECT_EQ(cache.parses(link) + cache.parses(zone) + cache.parses(hard), 1);
    EXPECT_EQ(cache.parses(copy), 1);

    // An update replaces the file: each name reads the new one, still once.
    copyFixture("valid_v1.tzif", zone);
    const ZoneFile updated = cache.read(zone);
    ASSERT_TRUE(updated.zone);
    EXPECT_EQ(updated.zone->version, 1);
    EXPECT_EQ(cache.read(link).zone, updated.zone);
    EXPECT_EQ(cache.read(hard).zone->version, 2) << "the old name still holds the old file";
}

} // namespace
