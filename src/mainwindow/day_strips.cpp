// Each place's hours around the moment shown, at a glance.

#include "mainwindow/day_strips.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

#include <algorithm>

namespace {

constexpr int kRowHeight = 8;
constexpr int kRowGap = 3;
constexpr int kBand = 5;   // the mark of the stretches that suit all, above the strips
constexpr int kMarker = 5; // the mark of the moment shown, below them
constexpr int kMarkWidth = 12;

std::int64_t ms(Instant t) { return t.time_since_epoch().count(); }

} // namespace

DayStrips::DayStrips(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("DayStrips"));
    setFocusPolicy(Qt::StrongFocus);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
}

Instant DayStrips::firstInstant(Instant at)
{
    // Whole hours of UTC either side, the moment about the middle.
    return std::chrono::floor<std::chrono::hours>(at) - kSpan / 2;
}

void DayStrips::showStrips(Instant at, std::vector<Row> rows, std::vector<Stretch> suitAll)
{
    const bool resized = rows.size() != m_rows.size();
    m_at = at;
    m_from = firstInstant(at);
    m_rows = std::move(rows);
    m_suitAll = std::move(suitAll);
    if (resized)
        updateGeometry();
    update();
}

void DayStrips::moveTo(Instant at)
{
    if (at != m_at) {
        m_at = at;
        update();
    }
}

QSize DayStrips::sizeHint() const
{
    const int rows = std::max<int>(1, static_cast<int>(m_rows.size()));
    return {200, kBand + 2 + rows * (kRowHeight + kRowGap) + kMarker + 2};
}

QSize DayStrips::minimumSizeHint() const { return {120, sizeHint().height()}; }

QRect DayStrips::stripArea() const
{
    return QRect(kMarkWidth, kBand + 2, std::max(width() - kMarkWidth - 2, 1),
                 static_cast<int>(m_rows.size()) * (kRowHeight + kRowGap) - kRowGap);
}

int DayStrips::xOf(Instant t) const
{
    const QRect area = stripArea();
    const double share = static_cast<double>(ms(t) - ms(m_from)) /
                         static_cast<double>(std::chrono::duration_cast<std::chrono::milliseconds>(kSpan).count());
    return area.left() + static_cast<int>(std::lround(std::clamp(share, 0.0, 1.0) * area.width()));
}

Instant DayStrips::hourAt(int x) const
{
    const QRect area = stripArea();
    const double share = std::clamp(static_cast<double>(x - area.left()) / area.width(), 0.0, 0.9999);
    const auto offset = std::chrono::milliseconds{static_cast<std::int64_t>(
        share * static_cast<double>(std::chrono::duration_cast<std::chrono::milliseconds>(kSpan).count()))};
    return std::chrono::floor<std::chrono::hours>(m_from + offset);
}

void DayStrips::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    // The bar's own text on its own background: whatever the theme, the pair it
    // chose to be read.
    const QColor ink = palette().color(QPalette::WindowText);
    const QRect area = stripArea();
    const auto spanMs = std::chrono::duration_cast<std::chrono::milliseconds>(kSpan).count();
    p.setFont(font());
    for (std::size_t r = 0; r < m_rows.size(); ++r) {
        const int y = area.top() + static_cast<int>(r) * (kRowHeight + kRowGap);
        QFont small = font();
        small.setPixelSize(kRowHeight + 2);
        p.setFont(small);
        p.setPen(ink);
        p.drawText(QRect(0, y - 2, kMarkWidth - 2, kRowHeight + 4), Qt::AlignCenter, m_rows[r].mark);
        // Column by column: a place's hours change at its own clock's hours, which
        // may fall at a quarter past UTC's, or move at a change of its offset.
        int x0 = area.left();
        DayPart run = PlaceMomentAt(m_rows[r].place, m_from).part;
        const auto fill = [&](int from, int to, DayPart part) {
            const QRect cell(from, y, to - from, kRowHeight);
            switch (part) {
            case DayPart::Working:
                p.fillRect(cell, ink);
                break;
            case DayPart::EarlyMorning:
            case DayPart::Evening:
                p.fillRect(cell, QBrush(ink, Qt::BDiagPattern));
                break;
            case DayPart::Weekend:
                p.fillRect(cell, QBrush(ink, Qt::Dense6Pattern));
                break;
            case DayPart::Night:
                break;
            }
        };
        for (int x = area.left(); x <= area.right() + 1; ++x) {
            const Instant t = m_from + std::chrono::milliseconds{
                (static_cast<std::int64_t>(x - area.left()) * spanMs) / std::max(area.width(), 1)};
            const DayPart part = x > area.right() ? run : PlaceMomentAt(m_rows[r].place, t).part;
            if (part != run || x > area.right()) {
                fill(x0, x, run);
                x0 = x;
                run = part;
            }
        }
        p.setPen(QPen(ink, 1));
        p.setBrush(Qt::NoBrush);
        p.drawRect(QRect(area.left(), y, area.width() - 1, kRowHeight - 1));
    }
    // The stretches that suit all: a band above, and their ends across every strip.
    for (const Stretch &s : m_suitAll) {
        const int a = xOf(s.from), b = xOf(s.to);
        if (b <= area.left() || a >= area.right())
            continue;
        p.fillRect(QRect(a, 1, std::max(b - a, 1), kBand - 1), ink);
        p.setPen(QPen(ink, 1, Qt::DashLine));
        p.drawLine(a, kBand, a, area.bottom() + 1);
        p.drawLine(b, kBand, b, area.bottom() + 1);
    }
    // The moment shown: a line through the strips and a mark below them.
    const int x = xOf(m_at);
    // Edged in the background's colour, so that it shows across working hours too.
    p.setPen(QPen(palette().color(QPalette::Window), 4));
    p.drawLine(x, area.top() - 1, x, area.bottom() + 1);
    p.setPen(QPen(ink, 2));
    p.drawLine(x, area.top() - 1, x, area.bottom() + 2);
    const QPoint tip(x, area.bottom() + 2);
    const QPoint marker[] = {tip, tip + QPoint(-kMarker, kMarker), tip + QPoint(kMarker, kMarker)};
    p.setBrush(ink);
    p.setPen(Qt::NoPen);
    p.drawPolygon(marker, 3);
    if (hasFocus()) {
        p.setPen(QPen(ink, 1, Qt::DotLine));
        p.setBrush(Qt::NoBrush);
        p.drawRect(rect().adjusted(0, 0, -1, -1));
    }
}

void DayStrips::mousePressEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton || m_rows.empty())
        return QWidget::mousePressEvent(event);
    emit hourChosen(hourAt(static_cast<int>(event->position().x())));
}

void DayStrips::keyPressEvent(QKeyEvent *event)
{
    const int sign = event->key() == Qt::Key_Right ? 1 : event->key() == Qt::Key_Left ? -1 : 0;
    if (sign == 0 || event->modifiers() != Qt::NoModifier)
        return QWidget::keyPressEvent(event);
    // Later hours lie to the right in every language, as on a timeline.
    emit hoursStepped(sign);
}
