// The program's icon: the clock face as a list of shapes, painted or written as SVG.
#include "toolkit/icon.h"

#include <QPainter>
#include <QPen>
#include <QPixmap>
#include <QString>

#include <cmath>
#include <numbers>
#include <vector>

namespace {

// The drawing lies on a square of kUnits; every shape is given in those units.
constexpr double kUnits = 256;
constexpr double kCentre = kUnits / 2;

// Colours of the 16-colour palette.
constexpr QRgb kBlack = 0xFF000000, kMaroon = 0xFF800000, kNavy = 0xFF000080,
               kGray = 0xFF808080, kSilver = 0xFFC0C0C0, kRed = 0xFFFF0000,
               kBlue = 0xFF0000FF, kWhite = 0xFFFFFFFF;

// A disc, an arc of a ring about the centre, or a spoke: a stroke along a clock
// angle, as a hand or a mark. Angles are a clock's: degrees clockwise from twelve.
struct Shape {
    enum class Kind { Disc, Arc, Spoke } kind;
    QRgb color;
    double degrees;       // disc: direction of its centre; arc: its start; spoke: its direction
    double inner;         // disc: distance of its centre; spoke: where it starts
    double outer;         // disc and arc: radius; spoke: where it ends
    double width = 0;     // arc and spoke: stroke width
    double toDegrees = 0; // arc: its end, past `degrees`
    bool roundCap = false;
};

Shape disc(double radius, QRgb color, double distance = 0, double degrees = 0)
{
    return {Shape::Kind::Disc, color, degrees, distance, radius};
}
Shape arc(double radius, double fromDegrees, double toDegrees, double width, QRgb color)
{
    return {Shape::Kind::Arc, color, fromDegrees, 0, radius, width, toDegrees};
}
Shape mark(double degrees, double from, double to, double width, QRgb color)
{
    return {Shape::Kind::Spoke, color, degrees, from, to, width};
}
Shape hand(double degrees, double length, double width, QRgb color)
{
    return {Shape::Kind::Spoke, color, degrees, 0, length, width, 0, true};
}

// Back to front: a blue ring lit from the upper left with its shadow at the lower
// right, the white face with its silver rim, marks at the quarters and grey dots at
// the other hours, then the hands at 10:09 and 36 seconds, and the hub.
std::vector<Shape> clockFace()
{
    std::vector<Shape> shapes = {
        arc(108, 225, 405, 28, kBlue),
        arc(108, 45, 225, 28, kNavy),
        arc(120, 45, 225, 6, kBlack),
        disc(95, kWhite),
        arc(92, 0, 360, 6, kSilver),
    };
    for (int hour = 0; hour < 12; ++hour) {
        if (hour % 3 == 0)
            shapes.push_back(mark(hour * 30.0, 66, 102, 16, kNavy));
        else
            shapes.push_back(disc(7, kGray, 80, hour * 30.0));
    }
    shapes.push_back(hand(10 * 30 + 9 * 0.5, 54, 18, kBlack));
    shapes.push_back(hand(9 * 6, 86, 12, kBlack));
    shapes.push_back(hand(36 * 6, 90, 7, kRed));
    shapes.push_back(disc(13, kMaroon));
    return shapes;
}

// A point `distance` units from the centre in the direction of a clock angle.
QPointF towards(double degrees, double distance)
{
    const double radians = degrees * std::numbers::pi / 180;
    return {kCentre + distance * std::sin(radians), kCentre - distance * std::cos(radians)};
}

QString number(double value) { return QString::number(value, 'f', 2); }
QString svgColor(QRgb color) { return QColor(color).name(); }

} // namespace

QImage programIconImage(int size)
{
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.scale(size / kUnits, size / kUnits);
    for (const Shape &s : clockFace()) {
        switch (s.kind) {
        case Shape::Kind::Disc:
            painter.setPen(Qt::NoPen);
            painter.setBrush(QColor(s.color));
            painter.drawEllipse(towards(s.degrees, s.inner), s.outer, s.outer);
            break;
        case Shape::Kind::Arc: {
            painter.setPen(QPen(QColor(s.color), s.width, Qt::SolidLine, Qt::FlatCap));
            painter.setBrush(Qt::NoBrush);
            const QRectF box(kCentre - s.outer, kCentre - s.outer, 2 * s.outer, 2 * s.outer);
            // Qt counts sixteenths of a degree, anticlockwise from three o'clock.
            painter.drawArc(box, int(std::lround((90 - s.degrees) * 16)),
                            int(std::lround(-(s.toDegrees - s.degrees) * 16)));
            break;
        }
        case Shape::Kind::Spoke:
            painter.setPen(QPen(QColor(s.color), s.width, Qt::SolidLine,
                                s.roundCap ? Qt::RoundCap : Qt::FlatCap));
            painter.drawLine(towards(s.degrees, s.inner), towards(s.degrees, s.outer));
            break;
        }
    }
    return image;
}

QByteArray programIconSvg()
{
    QString svg = QStringLiteral(
                      "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                      "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"%1\" height=\"%1\" "
                      "viewBox=\"0 0 %1 %1\">\n")
                      .arg(kUnits);
    for (const Shape &s : clockFace()) {
        switch (s.kind) {
        case Shape::Kind::Disc: {
            const QPointF c = towards(s.degrees, s.inner);
            svg += QStringLiteral("  <circle cx=\"%1\" cy=\"%2\" r=\"%3\" fill=\"%4\"/>\n")
                       .arg(number(c.x()), number(c.y()), number(s.outer), svgColor(s.color));
            break;
        }
        case Shape::Kind::Arc: {
            // A whole circle cannot be one arc command; draw it as a circle.
            if (s.toDegrees - s.degrees >= 360) {
                svg += QStringLiteral("  <circle cx=\"%1\" cy=\"%1\" r=\"%2\" fill=\"none\" "
                                      "stroke=\"%3\" stroke-width=\"%4\"/>\n")
                           .arg(number(kCentre), number(s.outer), svgColor(s.color),
                                number(s.width));
                break;
            }
            const QPointF from = towards(s.degrees, s.outer);
            const QPointF to = towards(s.toDegrees, s.outer);
            const int large = s.toDegrees - s.degrees > 180 ? 1 : 0;
            svg += QStringLiteral("  <path d=\"M %1 %2 A %3 %3 0 %4 1 %5 %6\" fill=\"none\" "
                                  "stroke=\"%7\" stroke-width=\"%8\"/>\n")
                       .arg(number(from.x()), number(from.y()), number(s.outer))
                       .arg(large)
                       .arg(number(to.x()), number(to.y()), svgColor(s.color), number(s.width));
            break;
        }
        case Shape::Kind::Spoke: {
            const QPointF from = towards(s.degrees, s.inner);
            const QPointF to = towards(s.degrees, s.outer);
            svg += QStringLiteral("  <line x1=\"%1\" y1=\"%2\" x2=\"%3\" y2=\"%4\" stroke=\"%5\" "
                                  "stroke-width=\"%6\" stroke-linecap=\"%7\"/>\n")
                       .arg(number(from.x()), number(from.y()), number(to.x()), number(to.y()),
                            svgColor(s.color), number(s.width),
                            s.roundCap ? QStringLiteral("round") : QStringLiteral("butt"));
            break;
        }
        }
    }
    svg += QStringLiteral("</svg>\n");
    return svg.toUtf8();
}

QIcon programIcon()
{
    QIcon icon;
    for (int size : {16, 22, 24, 32, 48, 64, 128, 256})
        icon.addPixmap(QPixmap::fromImage(programIconImage(size)));
    return icon;
}
