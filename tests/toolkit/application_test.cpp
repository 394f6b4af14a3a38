/*
 * Checks the title made from the program's path and the wording of the error boxes for exceptions
 * thrown in a handler or at startup. The failure tests install a ScriptedDialogs, which records
 * each box as a call, and then compare the recorded captions and texts in order.
 */
#include "toolkit/application.h"

#include "base/errors.h"
#include "support/scripted_dialogs.h"

#include <gtest/gtest.h>

TEST(ApplicationTitle, FileNameCutAtFirstFullStopAndCapitalised)
{
    // The folder goes, the first full stop ends the name, and capitals after the first letter are
    // lowered: HORIZEL.EXE gives Horizel. A name that starts with the stop leaves nothing.
    const std::pair<const char *, const char *> cases[] = {
        {"/opt/clock/horizel", "Horizel"},
        {"/opt/clock/HORIZEL.EXE", "Horizel"},
        {"/x/world.clock.bin", "World"},
        {"horizel", "Horizel"},
        {"/x/.hidden", ""},
    };
    for (const auto &[path, title] : cases)
        EXPECT_EQ(applicationTitleFrom(path), title) << path;
    // Holds only while the test executable is named test_toolkit, as do the module names expected
    // below.
    EXPECT_EQ(applicationTitle(), "Test_toolkit");
}

TEST(RunHandler, AFailureBecomesOneErrorBoxAndTheProgramCarriesOn)
{
    ScriptedDialogs dialogs;
    // Declared after dialogs, so it is destroyed first and the previous service is back before
    // dialogs goes.
    ScriptedDialogs::Scope scope(dialogs);
    bool after = false;
    runHandler([] { throw EListError("List index out of bounds"); });
    runHandler([] { throw std::runtime_error("Cannot open file /tmp/x"); });
    runHandler([] { throw EWriteError("Stream write error."); });
    runHandler([&] { after = true; });
    EXPECT_TRUE(after);

    const auto errors = dialogs.callsOf(ScriptedDialogs::Call::Error);
    ASSERT_EQ(errors.size(), 3u);
    EXPECT_EQ(errors[0].caption, applicationTitle());
    EXPECT_EQ(errors[0].text, "List index out of bounds.");
    EXPECT_EQ(errors[1].text, "Cannot open file /tmp/x.");
    EXPECT_EQ(errors[2].text, "Stream write error.") << "no second full stop";
    // Counts calls of every kind, so the handler that succeeded added no box.
    EXPECT_EQ(dialogs.calls().size(), 3u);
}

TEST(StartupFailure, ReportNamesClassModuleAndMessage)
{
    // The module is the program's file name as the system has it.
#ifdef _WIN32
    const std::string module = "test_toolkit.exe";
#else
    const std::string module = "test_toolkit";
#endif
    ScriptedDialogs dialogs;
    ScriptedDialogs::Scope scope(dialogs);
    EXPECT_EQ(reportStartupFailure(EListError("List index out of bounds")), 1);
    EXPECT_EQ(reportStartupFailure(std::runtime_error("Already stated.")), 1);
    const auto errors = dialogs.callsOf(ScriptedDialogs::Call::Error);
    ASSERT_EQ(errors.size(), 2u);
    EXPECT_EQ(errors[0].caption, "Application Error");
    EXPECT_EQ(errors[0].text, "Exception EListError in module " + module + " at 00000000.\n"
                              "List index out of bounds.");
    // A standard exception is reported under the class name Exception, hence the doubled word.
    EXPECT_EQ(errors[1].text, "Exception Exception in module " + module + " at 00000000.\n"
                              "Already stated.");
    EXPECT_EQ(startupFailureText(EFOpenError("Cannot open file a"), "/p/horizel"),
              "Exception EFOpenError in module horizel at 00000000.\nCannot open file a.");
#ifdef _WIN32
    EXPECT_EQ(startupFailureText(EFOpenError("Cannot open file a"), "C:\\p\\horizel.exe"),
              "Exception EFOpenError in module horizel.exe at 00000000.\nCannot open file a.");
#endif
}
