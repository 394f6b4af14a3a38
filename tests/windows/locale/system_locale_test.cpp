// The program's languages and formats on Windows are Windows' own: a LANG that the
// run inherits (from Wine, or a Unix shell) names neither. Run with LANG set to a
// language Windows is not set to (tests/windows.cmake sets fr_FR), it checks what Qt
// makes of the system's locale once the program has done what main() does first.
#include "locale/locale_environment.h"

#include <windows.h>

#include <QCoreApplication>
#include <QLocale>
#include <gtest/gtest.h>

namespace {

QString windowsFormatsLocale()
{
    wchar_t name[LOCALE_NAME_MAX_LENGTH] = {};
    return ::GetUserDefaultLocaleName(name, LOCALE_NAME_MAX_LENGTH) > 0 ? QString::fromWCharArray(name) : QString();
}

QString windowsFirstDisplayLanguage()
{
    ULONG count = 0, size = 0;
    if (!::GetUserPreferredUILanguages(MUI_LANGUAGE_NAME, &count, nullptr, &size) || size == 0)
        return {};
    std::wstring buffer(size, L'\0');
    if (!::GetUserPreferredUILanguages(MUI_LANGUAGE_NAME, &count, buffer.data(), &size))
        return {};
    return QString::fromWCharArray(buffer.c_str());
}

} // namespace

TEST(SystemLocale, FollowsWindowsAndNotTheInheritedLang)
{
    ASSERT_EQ(qgetenv("HORIZEL_INHERITED_LANG"), QByteArray("fr_FR.UTF-8")) << "run it as tests/windows.cmake does";
    EXPECT_TRUE(qgetenv("LANG").isEmpty());
    const QLocale system = QLocale::system();
    EXPECT_NE(system.name(), QStringLiteral("fr_FR"));
    EXPECT_EQ(system.name(), QLocale(windowsFormatsLocale()).name());
    ASSERT_FALSE(system.uiLanguages().isEmpty());
    EXPECT_EQ(QLocale(system.uiLanguages().first()).name(), QLocale(windowsFirstDisplayLanguage()).name());
}

int main(int argc, char **argv)
{
    // What LANG said, for the check above, before it is taken away.
    if (!qgetenv("LANG").isEmpty())
        qputenv("HORIZEL_INHERITED_LANG", qgetenv("LANG"));
    localeenv::useOnlyTheSystemsLanguages();
    QCoreApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
