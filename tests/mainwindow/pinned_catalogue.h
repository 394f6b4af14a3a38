#pragma once
// The main window over the whole catalogue, its records for 2026 built from the
// pinned zone files, with the four panels on the zones a test names: what every
// window test has unless it asks for the stand-in.
#include "main_window_support.h"

namespace mainwindow_test {

using PinnedCatalogueTest = MainWindowTest;

} // namespace mainwindow_test
