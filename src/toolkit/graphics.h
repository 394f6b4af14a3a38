#pragma once
// Colours and fonts as the program stores them, and how they reach Qt.

#include <cstdint>
#include <string>

class QColor;
class QFont;
class QPalette;

// 0x00BBGGRR is an explicit colour (red in the low byte); 0x80000000 + n is the
// system's display colour n, resolved through the palette when drawn.
using TColor = std::uint32_t;

constexpr TColor clBlack = 0x00000000;
constexpr TColor clWhite = 0x00FFFFFF;
constexpr TColor clRed = 0x000000FF;
constexpr TColor clWindowText = 0x80000008;
constexpr TColor clInactiveBorder = 0x8000000B;
constexpr TColor clBtnFace = 0x8000000F;
constexpr TColor cl3DLight = 0x80000016;
constexpr TColor clNone = 0x1FFFFFFF; // draws no background

bool isSystemColor(TColor c);
// The colour as drawn now; clNone gives an invalid QColor (no background).
QColor toQColor(TColor c, const QPalette &palette);
QColor toQColor(TColor c); // against the application's palette
TColor fromQColor(const QColor &c); // explicit RGB, top byte 0

// Contrast as the accessibility guidelines (WCAG 2) measure it: 1 (none) to 21
// (black on white), from the colours' relative luminance.
double contrastRatio(const QColor &a, const QColor &b);
// The least contrast at which ordinary text reads.
constexpr double kReadableContrast = 4.5;
// A text colour readable on `background`: `preferred` where it reads there, else
// black or white, whichever stands out more (one of them always reaches 4.5:1).
QColor readableTextColor(const QColor &background, const QColor &preferred);
// `top` as drawn over the opaque `background`, its transparency blended in.
QColor blendedOver(const QColor &top, const QColor &background);
// From now on, every tooltip's words readable on what the style draws under them:
// the colour the theme and style give them where it reads there, else black or white.
void keepToolTipsReadable();
// A hint's colour readable on `background`: `preferred` (as drawn there) moved toward
// the ordinary text colour `text` only as far as it must, so that it still reads as a
// hint; `text` itself, or black or white, where even that falls short.
QColor readableHintColor(const QColor &background, const QColor &preferred, const QColor &text);

using TFontStyles = std::uint8_t;
constexpr TFontStyles fsBold = 1, fsItalic = 2, fsUnderline = 4, fsStrikeOut = 8;

// A font as the program keeps it. The pixel height is what is stored (negative:
// character height without internal leading, as at 96 pixels per inch); the size in
// points is derived from it, so that an 11-pixel font reads as 8 points.
class TFont {
public:
    static constexpr int kPixelsPerInch = 96;
    static constexpr std::size_t kMaxNameBytes = 31;

    const std::string &Name() const { return m_name; }
    // An empty name leaves the face unchanged; a longer one is cut to 31 bytes on a
    // character boundary (names are UTF-8 here).
    void SetName(const std::string &name);
    int Height() const { return m_height; }
    void SetHeight(int pixels) { m_height = pixels; }
    int Size() const;           // points
    void SetSize(int points);   // sets the height from the size
    TFontStyles Style() const { return m_style; }
    void SetStyle(TFontStyles s) { m_style = s; }
    TColor Color() const { return m_color; }
    void SetColor(TColor c) { m_color = c; }

    bool operator==(const TFont &) const = default;

private:
    std::string m_name = "MS Sans Serif";
    int m_height = -11; // 8 points
    TFontStyles m_style = 0;
    TColor m_color = clWindowText;
};

// "MS Sans Serif" and other faces the machine lacks fall back to the nearest sans-serif.
// `scale` enlarges the pixel height, for a window drawn larger than its first size.
QFont toQFont(const TFont &font, double scale = 1.0);
// Back from a picker's choice; colour is not part of a QFont and is passed apart.
TFont fromQFont(const QFont &font, TColor color);

// Dialogs, menus and tooltips in the face the system draws its own in, where the
// system names one (Windows: Segoe UI, Tahoma under Wine); elsewhere Qt's default,
// the desktop's, stays.
void useSystemUiFont();
