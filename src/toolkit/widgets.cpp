// TLabel and TPanel, the controls the windows are made of.
#include "toolkit/widgets.h"

#include <QAccessibleWidget>
#include <QApplication>
#include <QEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPalette>
#include <QStyle>

#include <algorithm>
#include <cmath>
#include <utility>

namespace {

void setRole(QPalette &p, QPalette::ColorRole role, const QColor &c)
{
    for (auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
        p.setColor(group, role, c);
}

// A system colour follows the application's palette, not the widget's own
// (which holds the colour resolved last time).
QColor resolved(TColor c) { return toQColor(c, QApplication::palette()); }

// Keeps a widget's TColor background in step with the system's colours.
class ColorKeeper : public QObject {
public:
    ColorKeeper(QWidget *widget) : QObject(widget)
    {
        setObjectName(QStringLiteral("hzColorKeeper"));
        widget->installEventFilter(this);
    }
    TColor color = clNone;
    void apply()
    {
        auto *w = static_cast<QWidget *>(parent());
        m_applying = true;
        if (color == clNone) {
            w->setAutoFillBackground(false);
        } else {
            QPalette p = w->palette();
            setRole(p, QPalette::Window, resolved(color));
            w->setPalette(p);
            w->setAutoFillBackground(true);
        }
        m_applying = false;
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched == parent() && event->type() == QEvent::PaletteChange && !m_applying &&
            isSystemColor(color))
            apply();
        return false;
    }

private:
    bool m_applying = false;
};

int scaled(int pixels, double scale) { return static_cast<int>(std::lround(pixels * scale)); }

// A panel is one group to a screen reader, so that it reads one clock at a time
// under the panel's own name. The labels inside it come in reading order, top to
// bottom and left to right, whatever order they are stacked in for drawing.
class PanelAccessible : public QAccessibleWidget {
public:
    explicit PanelAccessible(QWidget *panel) : QAccessibleWidget(panel, QAccessible::Grouping) {}

    QString text(QAccessible::Text t) const override
    {
        const auto &source = static_cast<TPanel *>(widget())->accessibleNameSource();
        if (t == QAccessible::Name && source && widget()->accessibleName().isEmpty())
            return source();
        return QAccessibleWidget::text(t);
    }

    int childCount() const override { return int(readingOrder().size()); }

    QAccessibleInterface *child(int index) const override
    {
        const QList<QWidget *> children = readingOrder();
        if (index < 0 || index >= children.size())
            return nullptr;
        return QAccessible::queryAccessibleInterface(children.at(index));
    }

    int indexOfChild(const QAccessibleInterface *child) const override
    {
        if (!child || !child->object() || !child->object()->isWidgetType())
            return -1;
        return int(readingOrder().indexOf(static_cast<QWidget *>(child->object())));
    }

private:
    QList<QWidget *> readingOrder() const
    {
        QList<QWidget *> children;
        for (QObject *o : widget()->children())
            if (o->isWidgetType() && !static_cast<QWidget *>(o)->isWindow())
                children.append(static_cast<QWidget *>(o));
        std::stable_sort(children.begin(), children.end(), [](QWidget *a, QWidget *b) {
            return std::pair(a->y(), a->x()) < std::pair(b->y(), b->x());
        });
        return children;
    }
};

QAccessibleInterface *panelAccessible(const QString &className, QObject *object)
{
    if (className == QLatin1String("TPanel") && object && object->isWidgetType())
        return new PanelAccessible(static_cast<QWidget *>(object));
    return nullptr;
}

// A click is a press and a release of the left button over the same control.
bool pressStarts(QMouseEvent *event) { return event->button() == Qt::LeftButton; }
bool releaseEnds(bool pressed, QMouseEvent *event, const QWidget *control)
{
    return pressed && event->button() == Qt::LeftButton &&
           control->rect().contains(event->position().toPoint());
}

} // namespace

double fitScale(QSize area, QSize design)
{
    const double across = double(area.width()) / design.width();
    const double down = double(area.height()) / design.height();
    return std::max(1.0, std::min(across, down));
}

QRect scaledRect(const QRect &design, double scale)
{
    const int left = scaled(design.left(), scale);
    const int top = scaled(design.top(), scale);
    return QRect(left, top, scaled(design.left() + design.width(), scale) - left,
                 scaled(design.top() + design.height(), scale) - top);
}

void setWidgetColor(QWidget *widget, TColor color)
{
    auto *keeper = widget->findChild<ColorKeeper *>(QStringLiteral("hzColorKeeper"),
                                                    Qt::FindDirectChildrenOnly);
    if (!keeper)
        keeper = new ColorKeeper(widget);
    keeper->color = color;
    keeper->apply();
}

TLabel::TLabel(QWidget *parent, const QString &name, int left, int top, const QString &text)
    : QLabel(text, parent), m_designPos(left, top)
{
    setObjectName(name);
    setTextFormat(Qt::PlainText);
    setAutoFillBackground(false);
    relayout();
}

void TLabel::setCaption(const QString &text)
{
    if (text == this->text())
        return;
    ++m_captionChanges;
    setText(text);
    relayout();
}

void TLabel::setScale(double scale)
{
    m_scale = scale;
    if (m_ownFont)
        setFont(toQFont(m_font, m_scale));
    relayout();
}

void TLabel::setMaxWidth(int pixels)
{
    m_maxWidth = pixels;
    relayout();
}

void TLabel::setKeepInsideParent(bool on)
{
    m_keepInside = on;
    relayout();
}

void TLabel::relayout()
{
    const QSize hint = sizeHint();
    int width = hint.width();
    if (m_maxWidth > 0)
        width = std::min(width, scaled(m_maxWidth, m_scale));
    int top = scaled(m_designPos.y(), m_scale);
    if (m_keepInside && parentWidget())
        top = std::max(0, std::min(top, parentWidget()->height() - hint.height()));
    setGeometry(scaled(m_designPos.x(), m_scale), top, width, hint.height());
    // Only a shortened text needs the tip that shows it whole.
    const QString tip = width < hint.width() ? text() : QString();
    if (tip != toolTip())
        setToolTip(tip);
}

bool TLabel::isElided() const { return width() < sizeHint().width(); }

QString TLabel::shownText() const
{
    if (!isElided())
        return text();
    return fontMetrics().elidedText(text(), Qt::ElideRight, contentsRect().width());
}

void TLabel::paintEvent(QPaintEvent *event)
{
    if (!isElided()) {
        QLabel::paintEvent(event);
        return;
    }
    QPainter painter(this);
    style()->drawItemText(&painter, contentsRect(), int(alignment()), palette(), isEnabled(),
                          shownText(), foregroundRole());
}

void TLabel::SetColor(TColor color)
{
    m_color = color;
    applyColor();
}

void TLabel::SetFont(const TFont &font)
{
    m_font = font;
    m_ownFont = true;
    setFont(toQFont(font, m_scale));
    applyColor();
    relayout();
}

void TLabel::applyColor()
{
    m_applying = true;
    QPalette p = palette();
    if (m_ownFont)
        setRole(p, QPalette::WindowText, resolved(m_font.Color()));
    if (m_color != clNone)
        setRole(p, QPalette::Window, resolved(m_color));
    setPalette(p);
    setAutoFillBackground(m_color != clNone);
    m_applying = false;
}

void TLabel::mousePressEvent(QMouseEvent *event)
{
    // Taken here so that the panel beneath never sees the click.
    event->accept();
    m_pressed = pressStarts(event);
}

void TLabel::mouseReleaseEvent(QMouseEvent *event)
{
    event->accept();
    const bool click = releaseEnds(m_pressed, event, this);
    m_pressed = false;
    if (click)
        emit clicked();
}

void TLabel::changeEvent(QEvent *event)
{
    QLabel::changeEvent(event);
    if (event->type() == QEvent::PaletteChange && !m_applying &&
        (isSystemColor(m_color) || (m_ownFont && isSystemColor(m_font.Color()))))
        applyColor();
    // A label on its parent's font is resized when that font grows.
    if (event->type() == QEvent::FontChange)
        relayout();
}

TPanel::TPanel(QWidget *parent, const QString &name, int left, int top, int width,
               int height, TColor color)
    : QFrame(parent), m_color(color), m_designRect(left, top, width, height)
{
    static const bool factoryInstalled = [] {
        QAccessible::installFactory(panelAccessible);
        return true;
    }();
    (void)factoryInstalled;
    setObjectName(name);
    setFrameShape(QFrame::NoFrame);
    setGeometry(m_designRect);
    applyColor();
}

void TPanel::announceNameChange()
{
    if (!QAccessible::isActive())
        return;
    QAccessibleEvent event(this, QAccessible::NameChanged);
    QAccessible::updateAccessibility(&event);
}

void TPanel::setScale(double scale, QPoint offset)
{
    setGeometry(scaledRect(m_designRect, scale).translated(offset));
    // After the panel, so that a label kept inside it sees its new height.
    for (TLabel *label : findChildren<TLabel *>(Qt::FindDirectChildrenOnly))
        label->setScale(scale);
}

void TPanel::SetColor(TColor color)
{
    m_color = color;
    applyColor();
}

void TPanel::applyColor()
{
    m_applying = true;
    if (m_color == clNone) {
        setAutoFillBackground(false);
    } else {
        QPalette p = palette();
        setRole(p, QPalette::Window, resolved(m_color));
        setPalette(p);
        setAutoFillBackground(true);
    }
    m_applying = false;
}

void TPanel::mousePressEvent(QMouseEvent *event)
{
    event->accept();
    m_pressed = pressStarts(event);
}

void TPanel::mouseReleaseEvent(QMouseEvent *event)
{
    event->accept();
    const bool click = releaseEnds(m_pressed, event, this);
    m_pressed = false;
    if (click)
        emit clicked();
}

void TPanel::changeEvent(QEvent *event)
{
    QFrame::changeEvent(event);
    if (event->type() == QEvent::PaletteChange && !m_applying && isSystemColor(m_color))
        applyColor();
}
