#pragma once
// The locale the environment names (LC_ALL, LC_MESSAGES, LANG), checked before any
// library reads it: ICU copies a long name into a buffer of its own and aborts.

#include <string_view>

namespace localenames {

// Names longer than this are no locale's: the longest real ones
// ("ca_ES.UTF-8@valencia") are a third of it.
constexpr std::size_t kMaxLocaleNameBytes = 64;

// name = language [ "_" part [ "_" part [ "_" part ] ] ] [ "." codeset ] [ "@" modifier ]
// language = 1 to 8 letters ("C" and "POSIX" included), part = 1 to 8 letters or
// digits, codeset and modifier = 1 to 32 of letters, digits, "-" and "_" (and "="
// in a modifier); at most kMaxLocaleNameBytes in all.
bool usableLocaleName(std::string_view name);

// Unsets each of the variables whose name is not usable, so that it counts as
// naming no locale, for the program and every library in it. To be called first
// in main, before any thread or library reads the environment.
void dropUnusableLocaleNames();

} // namespace localenames
