#pragma once
// The application's error box at the event-handler boundary, and the report of a
// failure that escapes start-up before the event loop.

#include <exception>
#include <functional>
#include <string>

// Caption of the error box: the executable's file name without its folder, cut
// before its first full stop, every letter after the first in lower case.
std::string applicationTitle();

// Runs one event handler; a failure ends it and is shown in the error box
// (the message plus a full stop). The program then carries on.
void runHandler(const std::function<void()> &handler);

// Shows the error box for a failure caught elsewhere (message plus full stop).
void showException(const std::exception &e);

// The "Application Error" report of a failure that escaped start-up, shown through
// the dialog service's error box; returns the exit code (1).
int reportStartupFailure(const std::exception &e);

// The title for an executable at `path` (what applicationTitle gives for the
// running one).
std::string applicationTitleFrom(const std::string &path);

// The text of the "Application Error" report for a failure in the module at
// `modulePath`.
std::string startupFailureText(const std::exception &e, const std::string &modulePath);
