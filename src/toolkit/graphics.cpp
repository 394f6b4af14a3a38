// TColor and TFont, and how they reach Qt.
#include "toolkit/graphics.h"

#include "base/text_codec.h"
#include "os/ui_font.h"

#include <QApplication>
#include <QColor>
#include <QFont>
#include <QFontDatabase>
#include <QImage>
#include <QPainter>
#include <QPalette>
#include <QStyle>
#include <QStyleOption>

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace {

// The display colours are numbered as the original system numbers them; each
// maps to the palette role that plays the same part in a Qt style.
QColor systemColor(unsigned index, const QPalette &p)
{
    using R = QPalette;
    switch (index) {
    case 0x00: return p.color(R::Button);                        // scroll bar
    case 0x01: return p.color(R::Dark);                          // desktop
    case 0x02: return p.color(R::Highlight);                     // active caption
    case 0x03: return p.color(R::Mid);                           // inactive caption
    case 0x04: return p.color(R::Window);                        // menu
    case 0x05: return p.color(R::Base);                          // window
    case 0x06: return p.color(R::Shadow);                        // window frame
    case 0x07: return p.color(R::WindowText);                    // menu text
    case 0x08: return p.color(R::WindowText);                    // window text
    case 0x09: return p.color(R::HighlightedText);               // caption text
    case 0x0A: return p.color(R::Window);                        // active border
    case 0x0B: return p.color(R::Mid);                           // inactive border
    case 0x0C: return p.color(R::Dark);                          // application workspace
    case 0x0D: return p.color(R::Highlight);                     // highlight
    case 0x0E: return p.color(R::HighlightedText);               // highlighted text
    case 0x0F: return p.color(R::Button);                        // button face
    case 0x10: return p.color(R::Dark);                          // button shadow
    case 0x11: return p.color(R::Disabled, R::WindowText);       // grey text
    case 0x12: return p.color(R::ButtonText);                    // button text
    case 0x13: return p.color(R::Disabled, R::WindowText);       // inactive caption text
    case 0x14: return p.color(R::Light);                         // button highlight
    case 0x15: return p.color(R::Shadow);                        // 3-D dark shadow
    case 0x16: return p.color(R::Midlight);                      // 3-D light
    case 0x17: return p.color(R::ToolTipText);                   // info text
    case 0x18: return p.color(R::ToolTipBase);                   // info background
    case 0x1A: return p.color(R::Link);                          // hot-tracked item
    case 0x1B: case 0x1C: case 0x1D: return p.color(R::Highlight); // gradients, menu highlight
    case 0x1E: return p.color(R::Window);                        // menu bar
    default: return QColor(0, 0, 0);                             // unknown numbers draw black
    }
}

// Rounds a*b/c half away from zero, the way the pixel height and the point size
// are converted into each other.
int mulDiv(int a, int b, int c)
{
    return static_cast<int>(std::lround(static_cast<double>(a) * b / c));
}

constexpr int kFallbackStretch = 85; // percent of the face's normal width

// The stand-in for a face the machine lacks ("MS Sans Serif", the window's own):
// the system's UI face where it names one that is there (Windows), else DejaVu Sans.
QString systemUiFace()
{
    for (const std::string &face : uifont::systemFaces()) {
        const QString name = QString::fromStdString(face);
        if (QFontDatabase::hasFamily(name))
            return name;
    }
    return {};
}

QString fallbackFace()
{
    static const QString face = [] {
        const QString system = systemUiFace();
        return system.isEmpty() ? QStringLiteral("DejaVu Sans") : system;
    }();
    return face;
}

} // namespace

bool isSystemColor(TColor c) { return (c & 0xFF000000u) == 0x80000000u; }

QColor toQColor(TColor c, const QPalette &palette)
{
    if (c == clNone)
        return QColor();
    if (isSystemColor(c))
        return systemColor(c & 0x00FFFFFFu, palette);
    return QColor(int(c & 0xFF), int((c >> 8) & 0xFF), int((c >> 16) & 0xFF));
}

QColor toQColor(TColor c) { return toQColor(c, QApplication::palette()); }

TColor fromQColor(const QColor &c)
{
    QColor rgb = c.toRgb();
    return TColor(rgb.red()) | TColor(rgb.green()) << 8 | TColor(rgb.blue()) << 16;
}

namespace {

double relativeLuminance(const QColor &c)
{
    // Each sRGB channel is taken back to linear light before weighing.
    auto linear = [](double channel) {
        return channel <= 0.04045 ? channel / 12.92 : std::pow((channel + 0.055) / 1.055, 2.4);
    };
    const QColor rgb = c.toRgb();
    return 0.2126 * linear(rgb.redF()) + 0.7152 * linear(rgb.greenF()) + 0.0722 * linear(rgb.blueF());
}

} // namespace

double contrastRatio(const QColor &a, const QColor &b)
{
    const double la = relativeLuminance(a), lb = relativeLuminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

QColor readableTextColor(const QColor &background, const QColor &preferred)
{
    if (!background.isValid() || (preferred.isValid() && contrastRatio(preferred, background) >= kReadableContrast))
        return preferred;
    const QColor black(Qt::black), white(Qt::white);
    return contrastRatio(black, background) >= contrastRatio(white, background) ? black : white;
}

namespace {

// What a tip's words lie on: the style may paint a panel of its own rather than the
// palette's colour (Windows' draws its theme's tooltip, white under Wine).
QColor tipGround(const QWidget *tip, QPalette::ColorGroup group)
{
    QImage image(32, 16, QImage::Format_RGB32);
    image.fill(tip->palette().color(group, tip->backgroundRole()));
    QPainter painter(&image);
    QStyleOptionFrame option;
    option.initFrom(tip);
    option.rect = image.rect();
    option.palette.setCurrentColorGroup(group);
    tip->style()->drawPrimitive(QStyle::PE_PanelTipLabel, &option, &painter, tip);
    painter.end();
    return image.pixelColor(image.rect().center());
}

// A tip's colours are settled only as it is shown: Qt gives it the theme's, and
// Windows' style then its own text colour (light grey under Wine), which is kept
// where it reads.
class ToolTipColours : public QObject {
public:
    using QObject::QObject;
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        // Again when the theme changes under a tip on the screen.
        const bool settled = event->type() == QEvent::Show || event->type() == QEvent::PaletteChange;
        if (settled && watched->inherits("QTipLabel"))
            makeReadable(static_cast<QWidget *>(watched));
        return false;
    }

private:
    static void makeReadable(QWidget *tip)
    {
        QPalette colours = tip->palette();
        for (const auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
            colours.setColor(group, tip->foregroundRole(),
                             readableTextColor(tipGround(tip, group), colours.color(group, tip->foregroundRole())));
        if (colours != tip->palette())
            tip->setPalette(colours);
    }
};

} // namespace

void keepToolTipsReadable()
{
    static bool listening = false;
    if (!listening)
        qApp->installEventFilter(new ToolTipColours(qApp));
    listening = true;
}

QColor blendedOver(const QColor &top, const QColor &background)
{
    const QColor a = top.toRgb(), b = background.toRgb();
    const double alpha = a.alphaF();
    const auto mix = [alpha](double x, double y) { return alpha * x + (1 - alpha) * y; };
    return QColor::fromRgbF(float(mix(a.redF(), b.redF())), float(mix(a.greenF(), b.greenF())),
                            float(mix(a.blueF(), b.blueF())));
}

QColor readableHintColor(const QColor &background, const QColor &preferred, const QColor &text)
{
    if (!background.isValid() || !preferred.isValid())
        return preferred;
    const QColor from = blendedOver(preferred, background);
    const QColor to = blendedOver(text, background);
    // Twenty steps from the hint to the text: fine enough that the hint changes no
    // more than it must.
    for (int step = 0; step <= 20; ++step) {
        const double t = step / 20.0;
        const QColor candidate = QColor::fromRgbF(float(from.redF() + t * (to.redF() - from.redF())),
                                                  float(from.greenF() + t * (to.greenF() - from.greenF())),
                                                  float(from.blueF() + t * (to.blueF() - from.blueF())));
        if (contrastRatio(candidate, background) >= kReadableContrast)
            return candidate;
    }
    return readableTextColor(background, to);
}

void TFont::SetName(const std::string &name)
{
    if (!name.empty())
        m_name = textcodec::cutUtf8(name, kMaxNameBytes);
}

// A positive height counts the internal leading too; it reads as a negative size,
// so that the pair converts back to the same height.
int TFont::Size() const { return -mulDiv(m_height, 72, kPixelsPerInch); }

void TFont::SetSize(int points) { m_height = -mulDiv(points, kPixelsPerInch, 72); }

QFont toQFont(const TFont &font, double scale)
{
    QFont f;
    const QString face = QString::fromStdString(font.Name());
    if (QFontDatabase::hasFamily(face)) {
        f.setFamily(face);
    } else {
        f.setFamily(fallbackFace());
        f.setStyleHint(QFont::SansSerif);
        // The window was laid out for a narrow bitmap face; the fallback runs about
        // a sixth wider, which made neighbouring labels overlap ("Wednesday" on the
        // GMT bar ran into the date), so it is drawn condensed.
        f.setStretch(kFallbackStretch);
    }
    if (font.Height() != 0)
        f.setPixelSize(std::max(1, static_cast<int>(std::lround(std::abs(font.Height()) * scale))));
    const TFontStyles s = font.Style();
    f.setBold(s & fsBold);
    f.setItalic(s & fsItalic);
    f.setUnderline(s & fsUnderline);
    f.setStrikeOut(s & fsStrikeOut);
    return f;
}

TFont fromQFont(const QFont &font, TColor color)
{
    TFont t;
    t.SetName(font.family().toStdString());
    if (font.pixelSize() > 0)
        t.SetHeight(-font.pixelSize());
    else if (font.pointSizeF() > 0)
        t.SetHeight(-static_cast<int>(std::lround(font.pointSizeF() * TFont::kPixelsPerInch / 72)));
    TFontStyles s = 0;
    if (font.weight() > QFont::Normal)
        s |= fsBold;
    if (font.italic())
        s |= fsItalic;
    if (font.underline())
        s |= fsUnderline;
    if (font.strikeOut())
        s |= fsStrikeOut;
    t.SetStyle(s);
    t.SetColor(color);
    return t;
}

void useSystemUiFont()
{
    const QString face = systemUiFace();
    if (face.isEmpty())
        return;
    QFont font = QApplication::font();
    font.setFamily(face);
    if (const int points = uifont::systemPointSize(); points > 0)
        font.setPointSize(points);
    QApplication::setFont(font);
}
