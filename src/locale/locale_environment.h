#pragma once
// Where the user's languages and formats come from. On Windows they are Windows' own
// settings (GetUserPreferredUILanguages, the regional formats), but Qt for Windows
// reads the locale's name from LANG when it is set, as a Unix shell or Wine leaves
// it, so that the menus could follow LANG while the dates followed Windows. There
// LANG is taken out of the program's environment before Qt first looks. Elsewhere
// LANG and its kin are the desktop's own setting, and stay.

namespace localeenv {

// Called before the application object is made.
void useOnlyTheSystemsLanguages();

} // namespace localeenv
