// The zones' names in the user's language on the panels, in the zone list, in the
// finder and in the copied times; the settings file keeps its indexes, and English
// keeps the catalogue's names. Over the whole catalogue and the machine's ICU.

#include "pinned_catalogue.h"

#include "toolkit/widgets.h"

#include <QLineEdit>
#include <QLocale>

using namespace mainwindow_test;

namespace {

using namespace test_support;

class ZoneNamesTest : public PinnedCatalogueTest {
protected:
    void SetUp() override
    {
        PinnedCatalogueTest::SetUp();
        settings = bindPanels({"W. Europe Standard Time", "GMT Standard Time", "Eastern Standard Time", "UTC"});
        clock.now = EncodeDateTime(2026, 12, 16, 12, 0, 0);
    }
    void TearDown() override
    {
        QLocale::setDefault(m_before);
        PinnedCatalogueTest::TearDown();
    }
    void switchTo(TForm1 &f, const QLocale &locale)
    {
        QLocale::setDefault(locale);
        QEvent change(QEvent::LocaleChange);
        QCoreApplication::sendEvent(&f, &change);
    }
    // The catalogue's own name (its head from the zone's clock), as English shows it.
    static std::string catalogueName(int index)
    {
        std::string keyName, displayName;
        win::TIME_ZONE_INFORMATION info{};
        GetZoneAt(index, keyName, displayName, info);
        return displayName;
    }
    static std::vector<std::string> panelNames(TForm1 &f)
    {
        std::vector<std::string> names;
        for (TLabel *label : f.nameLabels())
            names.push_back(label->text().toStdString());
        return names;
    }

    std::string settings;

private:
    const QLocale m_before;
};

const char *const kBerlinGerman = "(UTC+01:00) Amsterdam, Berlin, Bern, Rom, Stockholm, Wien";

TEST_F(ZoneNamesTest, GermanNamesThePanelsTheListTheFinderAndTheCopiedTimes)
{
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    TForm1 &f = startShown();
    f.Timer1Timer();
    const std::vector<std::string> names = panelNames(f);
    EXPECT_EQ(names[0], kBerlinGerman);
    EXPECT_NE(names[2].find("Nordamerikanische Ostküstenzeit"), std::string::npos) << names[2];
    EXPECT_EQ(names[3], "(UTC) Koordinierte Weltzeit");
    // Copied without the head: "(UTC+01:00)" would be false in summer.
    EXPECT_EQ(f.TimesText().rfind("Amsterdam, Berlin, Bern, Rom, Stockholm, Wien: Mittwoch, 16. Dezember 2026", 0), 0u)
        << f.TimesText();

    // The list, its field empty: row i is still catalogue zone i, by its German name.
    emit f.Panel1->clicked();
    const int berlin = tableIndex("W. Europe Standard Time");
    EXPECT_EQ(f.ListBox1->item(berlin)->text().toStdString(), kBerlinGerman);
    // Found by the German name and by the English one; Return binds the index.
    for (const char *typed : {"Wien", "Vienna"}) {
        f.ListBox1->setFindText(QString::fromUtf8(typed));
        ASSERT_GT(f.ListBox1->count(), 0) << typed;
        EXPECT_EQ(f.ListBox1->item(0)->text().toStdString(), kBerlinGerman) << typed;
        EXPECT_EQ(f.ListBox1->ItemIndex(), berlin) << typed;
    }
    emit f.Panel2->clicked();
    f.ListBox1->setFindText(QStringLiteral("Rom"));
    QTest::keyClick(f.ListBox1->findField(), Qt::Key_Return);
    EXPECT_EQ(f.Label13->text().toStdString(), kBerlinGerman);
    std::string bound;
    for (const char *key : {"W. Europe Standard Time", "W. Europe Standard Time", "Eastern Standard Time", "UTC"})
        bound += std::to_string(tableIndex(key)) + "\r\n";
    EXPECT_EQ(readFile(settingsPath()), bound);
}

TEST_F(ZoneNamesTest, ALocaleChangeRenamesThePanelsAndTheListAndEnglishBringsBackTheCatalogue)
{
    TForm1 &f = startShown();
    std::vector<std::string> catalogue;
    for (const char *key : {"W. Europe Standard Time", "GMT Standard Time", "Eastern Standard Time", "UTC"})
        catalogue.push_back(catalogueName(tableIndex(key)));
    EXPECT_EQ(panelNames(f), catalogue);

    switchTo(f, QLocale(QLocale::Japanese, QLocale::Japan));
    EXPECT_NE(panelNames(f)[1].find("ロンドン"), std::string::npos) << panelNames(f)[1];
    emit f.Panel1->clicked();
    EXPECT_NE(f.ListBox1->item(tableIndex("Tokyo Standard Time"))->text().toStdString().find("東京"),
              std::string::npos);
    f.ListBox1Dismiss();

    switchTo(f, QLocale(QLocale::French, QLocale::France));
    EXPECT_NE(panelNames(f)[1].find("Londres"), std::string::npos) << panelNames(f)[1];

    // English: every name the catalogue's, byte for byte, and the file untouched.
    switchTo(f, QLocale(QLocale::English, QLocale::UnitedStates));
    EXPECT_EQ(panelNames(f), catalogue);
    emit f.Panel1->clicked();
    ASSERT_EQ(f.ListBox1->count(), GetZoneCount());
    for (int i = 0; i < GetZoneCount(); ++i)
        EXPECT_EQ(f.ListBox1->item(i)->text().toStdString(), catalogueName(i));
    EXPECT_EQ(readFile(settingsPath()), settings);
}

} // namespace
