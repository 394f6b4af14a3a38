// What horizel.exe tells Windows before it runs, in its manifest: the program's name
// and version, and that it draws itself at each monitor's own scale.
#include <windows.h>

#include <gtest/gtest.h>

#include <string>

namespace {

std::string manifestOf(const char *program)
{
    HMODULE module = ::LoadLibraryExA(program, nullptr, LOAD_LIBRARY_AS_DATAFILE | LOAD_LIBRARY_AS_IMAGE_RESOURCE);
    if (module == nullptr)
        return {};
    std::string text;
    if (HRSRC found = ::FindResourceW(module, MAKEINTRESOURCEW(1), MAKEINTRESOURCEW(24))) {
        if (HGLOBAL loaded = ::LoadResource(module, found))
            text.assign(static_cast<const char *>(::LockResource(loaded)), ::SizeofResource(module, found));
    }
    ::FreeLibrary(module);
    return text;
}

} // namespace

TEST(ProgramResources, TheManifestNamesTheProgramItsVersionAndPerMonitorScaling)
{
    const std::string manifest = manifestOf(HORIZEL_PROGRAM_FROM_TESTS);
    ASSERT_FALSE(manifest.empty()) << "no manifest in " << HORIZEL_PROGRAM_FROM_TESTS;
    for (const char *part : {"name=\"Horizel.Horizel\"", "version=\"" HORIZEL_VERSION ".0.0\"",
                             "<description>Horizel, a world clock</description>", "PerMonitorV2",
                             ">true/pm</dpiAware>"}) {
        EXPECT_NE(manifest.find(part), std::string::npos) << part;
    }
}
