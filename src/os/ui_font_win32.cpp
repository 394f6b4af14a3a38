// The system's message font, as Windows' settings name it.
#include "os/ui_font.h"

#include "os/win32_api.h"

#include <cmath>
#include <cstdlib>

namespace uifont {

namespace {

bool messageFont(::LOGFONTW &font)
{
    ::NONCLIENTMETRICSW metrics{};
    metrics.cbSize = sizeof metrics;
    if (!::SystemParametersInfoW(SPI_GETNONCLIENTMETRICS, sizeof metrics, &metrics, 0))
        return false;
    font = metrics.lfMessageFont;
    return true;
}

} // namespace

std::vector<std::string> systemFaces()
{
    std::vector<std::string> faces;
    ::LOGFONTW font{};
    if (messageFont(font) && font.lfFaceName[0] != L'\0')
        faces.push_back(win32::utf8(font.lfFaceName));
    // What Windows and Wine ship, should the setting name a face that is not there.
    for (const char *face : {"Segoe UI", "Tahoma"})
        if (faces.empty() || faces.front() != face)
            faces.emplace_back(face);
    return faces;
}

int systemPointSize()
{
    ::LOGFONTW font{};
    if (!messageFont(font) || font.lfHeight == 0)
        return 0;
    // The height is in pixels of the screen's resolution, which the process reads
    // as 96 dots an inch until it is made aware of another.
    const HDC screen = ::GetDC(nullptr);
    const int dpi = screen ? ::GetDeviceCaps(screen, LOGPIXELSY) : 96;
    if (screen)
        ::ReleaseDC(nullptr, screen);
    return static_cast<int>(std::lround(std::abs(font.lfHeight) * 72.0 / (dpi > 0 ? dpi : 96)));
}

} // namespace uifont
