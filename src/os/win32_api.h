#pragma once
// <windows.h> for the _win32 files, with what they share: UTF-8 texts to and from
// the wide strings of the system's calls, and the system's zone records copied to
// and from ours. Included by no other unit.

#ifndef NOMINMAX
#define NOMINMAX
#endif
#ifndef WIN32_LEAN_AND_MEAN
#define WIN32_LEAN_AND_MEAN
#endif
#include <windows.h>

#include "os/registry.h"
#include "base/wintypes.h"

#include <cstddef>
#include <string>
#include <string_view>

namespace win32 {

// Through the program's text decoder: a malformed byte becomes U+FFFD.
std::wstring wide(std::string_view utf8);
// A surrogate without its partner becomes U+FFFD.
std::string utf8(std::wstring_view wide);

// Our record and the system's have one layout; both copies are field by field all
// the same, so that nothing depends on it.
win::TIME_ZONE_INFORMATION fromSystem(const ::TIME_ZONE_INFORMATION &info);
::TIME_ZONE_INFORMATION toSystem(const win::TIME_ZONE_INFORMATION &info);
win::SYSTEMTIME fromSystem(const ::SYSTEMTIME &st);

// The system's handle behind a key opened through reg::, for the few calls the
// registry layer has no use for of its own (a change notification).
::HKEY systemKey(reg::HKEY key);

static_assert(sizeof(::SYSTEMTIME) == sizeof(win::SYSTEMTIME));
static_assert(sizeof(::TIME_ZONE_INFORMATION) == sizeof(win::TIME_ZONE_INFORMATION));
static_assert(offsetof(::TIME_ZONE_INFORMATION, DaylightBias) ==
              offsetof(win::TIME_ZONE_INFORMATION, DaylightBias));
static_assert(sizeof(wchar_t) == sizeof(win::WCHAR), "zone names are UTF-16 on both sides");

} // namespace win32
