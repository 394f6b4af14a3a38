// TLabel and TPanel, the controls the windows are made of.
#include "toolkit/widgets.h"

#include <QAccessibleWidget>
#include <QApplication>
#include <QEvent>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPalette>
#include <QStyle>
#include <QToolTip>

#include <algorithm>
#include <cmath>
#include <optional>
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

// The colour a widget's own drawing lies on: its own background where it fills one,
// else the nearest ancestor's.
QColor backgroundBehind(const QWidget *w)
{
    for (; w; w = w->parentWidget())
        if (w->autoFillBackground() || w->isWindow())
            return w->palette().color(w->backgroundRole());
    return QApplication::palette().color(QPalette::Window);
}

// The one palette follower: keeps a widget's TColor background, and for a text its
// colour, in step with the system's colours and with what the text lies on. A
// text without a colour chosen by the user takes a readable one there, so that a
// dark theme or a light panel colour never leaves it unreadable; a chosen one is
// kept as chosen.
class ColorKeeper : public QObject {
public:
    explicit ColorKeeper(QWidget *widget) : QObject(widget)
    {
        setObjectName(QStringLiteral("hzColorKeeper"));
        widget->installEventFilter(this);
    }

    static ColorKeeper *of(QWidget *widget)
    {
        auto *keeper = widget->findChild<ColorKeeper *>(QStringLiteral("hzColorKeeper"),
                                                        Qt::FindDirectChildrenOnly);
        return keeper ? keeper : new ColorKeeper(widget);
    }

    TColor background = clNone;
    bool drawsText = false;
    // The text's own colour; none: the parent's text colour. Either is only a
    // preference unless the user chose it.
    std::optional<TColor> textColor;
    bool textChosen = false;

    void apply()
    {
        auto *w = static_cast<QWidget *>(parent());
        m_applying = true;
        QPalette p = w->palette();
        if (background != clNone)
            setRole(p, QPalette::Window, resolved(background));
        // Before the text colour: it decides what the text lies on.
        w->setAutoFillBackground(background != clNone);
        if (drawsText) {
            const QWidget *up = w->parentWidget();
            const QColor preferred = textColor ? resolved(*textColor)
                                     : up      ? up->palette().color(QPalette::WindowText)
                                               : QApplication::palette().color(QPalette::WindowText);
            const QColor behind = background != clNone ? resolved(background) : backgroundBehind(up);
            setRole(p, QPalette::WindowText, textChosen ? preferred : readableTextColor(behind, preferred));
        }
        w->setPalette(p);
        m_applying = false;
    }

protected:
    // A theme change, or a new colour of the parent, arrives as a palette change.
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched == parent() && event->type() == QEvent::PaletteChange && !m_applying)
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
        const auto &name = panel()->accessibleNameSource();
        if (t == QAccessible::Name && name && widget()->accessibleName().isEmpty())
            return name();
        const auto &description = panel()->descriptionSource();
        if (t == QAccessible::Description && description && widget()->accessibleDescription().isEmpty())
            return description();
        return QAccessibleWidget::text(t);
    }

    // A panel with an action offers that one alone, as the reader's default action.
    QStringList actionNames() const override
    {
        if (panel()->actionName().isEmpty())
            return QAccessibleWidget::actionNames();
        return {pressAction()};
    }

    QString localizedActionName(const QString &action) const override
    {
        if (action == pressAction() && !panel()->actionName().isEmpty())
            return panel()->actionName();
        return QAccessibleWidget::localizedActionName(action);
    }

    QString localizedActionDescription(const QString &action) const override
    {
        return localizedActionName(action);
    }

    void doAction(const QString &action) override
    {
        if (action == pressAction() && !panel()->actionName().isEmpty())
            panel()->activate();
        else
            QAccessibleWidget::doAction(action);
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
    TPanel *panel() const { return static_cast<TPanel *>(widget()); }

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

// A click is a press and a release of the left button over the same control. Both
// are taken by the control, so that the one beneath (a label's panel) never sees them.
void clickPress(bool &pressed, QMouseEvent *event)
{
    event->accept();
    pressed = event->button() == Qt::LeftButton;
}
bool clickRelease(bool &pressed, QMouseEvent *event, const QWidget *control)
{
    event->accept();
    const bool click = pressed && event->button() == Qt::LeftButton &&
                       control->rect().contains(event->position().toPoint());
    pressed = false;
    return click;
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

QRect placedFor(Qt::LayoutDirection direction, const QRect &rect, int parentWidth)
{
    if (direction != Qt::RightToLeft || parentWidth <= 0)
        return rect;
    return QRect(parentWidth - rect.x() - rect.width(), rect.y(), rect.width(), rect.height());
}

void setWidgetColor(QWidget *widget, TColor color)
{
    ColorKeeper *keeper = ColorKeeper::of(widget);
    keeper->background = color;
    keeper->apply();
}

TLabel::TLabel(QWidget *parent, const QString &name, int left, int top, const QString &text)
    : QLabel(text, parent), m_designPos(left, top)
{
    setObjectName(name);
    setTextFormat(Qt::PlainText);
    ColorKeeper::of(this)->drawsText = true;
    applyColor();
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
    int left = scaled(m_designPos.x(), m_scale);
    const int leaderEnd = m_leader ? m_leader->logicalRight() + scaled(m_followGap, m_scale) : 0;
    left = std::max(left, leaderEnd);
    if (m_endMargin >= 0 && parentWidget()) {
        const int end = parentWidget()->width() - scaled(m_endMargin, m_scale);
        left = std::max(leaderEnd, end - hint.width());
        width = std::max(0, std::min(width, end - left));
    }
    m_logicalLeft = left;
    int top = scaled(m_designPos.y(), m_scale);
    if (m_keepInside && parentWidget())
        top = std::max(0, std::min(top, parentWidget()->height() - hint.height()));
    // Qt mirrors what layouts place, not a child at a place of its own: a label is
    // placed from the right where the text is read from the right.
    setGeometry(placedFor(layoutDirection(), QRect(left, top, width, hint.height()),
                          parentWidget() ? parentWidget()->width() : 0));
    // Only a shortened text needs the tip that shows it whole.
    const QString tip = width < hint.width() ? text() : QString();
    if (tip != toolTip())
        setToolTip(tip);
    if (m_follower)
        m_follower->relayout();
}

TLabel::~TLabel()
{
    // Labels of one parent go in any order: neither is left pointing at the other.
    if (m_leader)
        m_leader->m_follower = nullptr;
    if (m_follower)
        m_follower->m_leader = nullptr;
}

void TLabel::setEndMargin(int margin)
{
    m_endMargin = margin;
    relayout();
}

void TLabel::setFollows(TLabel *leader, int gap)
{
    if (m_leader)
        m_leader->m_follower = nullptr;
    m_leader = leader;
    m_followGap = gap;
    if (leader)
        leader->m_follower = this;
    relayout();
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
    const bool reordered = m_rightToLeftForm && layoutDirection() == Qt::RightToLeft;
    if (!isElided() && !reordered) {
        QLabel::paintEvent(event);
        return;
    }
    QPainter painter(this);
    const QString shown = reordered ? m_rightToLeftForm(shownText()) : shownText();
    style()->drawItemText(&painter, contentsRect(), int(QStyle::visualAlignment(layoutDirection(), alignment())),
                          palette(), isEnabled(), shown, foregroundRole());
}

void TLabel::setRightToLeftForm(BidiForm form)
{
    m_rightToLeftForm = form;
    update();
}

void TLabel::SetColor(TColor color)
{
    m_color = color;
    applyColor();
}

void TLabel::SetFont(const TFont &font, TextColor textColor)
{
    m_font = font;
    m_ownFont = true;
    m_textChosen = textColor == TextColor::AsChosen;
    setFont(toQFont(font, m_scale));
    applyColor();
    relayout();
}

QColor TLabel::textColor() const { return palette().color(QPalette::WindowText); }

void TLabel::applyColor()
{
    ColorKeeper *keeper = ColorKeeper::of(this);
    keeper->background = m_color;
    keeper->textColor = m_ownFont ? std::optional<TColor>(m_font.Color()) : std::nullopt;
    keeper->textChosen = m_ownFont && m_textChosen;
    keeper->apply();
}

void TLabel::mousePressEvent(QMouseEvent *event) { clickPress(m_pressed, event); }

void TLabel::mouseReleaseEvent(QMouseEvent *event)
{
    if (clickRelease(m_pressed, event, this))
        emit clicked();
}

void TLabel::changeEvent(QEvent *event)
{
    QLabel::changeEvent(event);
    // A label on its parent's font is resized when that font grows, and placed again
    // when the reading direction turns.
    if (event->type() == QEvent::FontChange || event->type() == QEvent::LayoutDirectionChange)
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
    setWidgetColor(this, m_color);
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
    m_scale = scale;
    m_offset = offset;
    setGeometry(placedFor(layoutDirection(), scaledRect(m_designRect, scale).translated(offset),
                          parentWidget() ? parentWidget()->width() : 0));
    // After the panel, so that a label kept inside it sees its new height.
    for (TLabel *label : findChildren<TLabel *>(Qt::FindDirectChildrenOnly))
        label->setScale(scale);
}

void TPanel::SetColor(TColor color)
{
    m_color = color;
    setWidgetColor(this, color);
}

void TPanel::setAction(const QString &name)
{
    m_actionName = name;
    setFocusPolicy(name.isEmpty() ? Qt::NoFocus : Qt::StrongFocus);
}

void TPanel::activate()
{
    if (!m_actionName.isEmpty())
        emit clicked();
}

bool TPanel::event(QEvent *event)
{
    if (event->type() == QEvent::ToolTip && m_descriptionSource && toolTip().isEmpty()) {
        const auto *help = static_cast<QHelpEvent *>(event);
        QToolTip::showText(help->globalPos(), m_descriptionSource(), this, rect());
        return true;
    }
    if (event->type() == QEvent::LayoutDirectionChange)
        setScale(m_scale, m_offset);
    return QFrame::event(event);
}

void TPanel::keyPressEvent(QKeyEvent *event)
{
    const bool plain = (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Space:
    case Qt::Key_F2:
        // A held key opens the list once, not again behind it.
        if (!m_actionName.isEmpty() && plain) {
            event->accept();
            if (!event->isAutoRepeat())
                activate();
            return;
        }
        break;
    default:
        break;
    }
    QFrame::keyPressEvent(event);
}

void TPanel::focusInEvent(QFocusEvent *event)
{
    QFrame::focusInEvent(event);
    update();
}

void TPanel::focusOutEvent(QFocusEvent *event)
{
    QFrame::focusOutEvent(event);
    update();
}

// The focus mark: a line along the panel's edges, in a colour that stands out on the
// panel's, which the labels inside leave clear.
void TPanel::paintEvent(QPaintEvent *event)
{
    QFrame::paintEvent(event);
    if (!hasFocus())
        return;
    QPainter painter(this);
    const int width = std::max(2, scaled(2, m_scale));
    QPen pen(readableTextColor(backgroundBehind(this), palette().color(QPalette::Highlight)), width);
    pen.setJoinStyle(Qt::MiterJoin);
    painter.setPen(pen);
    painter.setBrush(Qt::NoBrush);
    const int in = width / 2;
    painter.drawRect(rect().adjusted(in, in, -(width - in), -(width - in)));
}

void TPanel::mousePressEvent(QMouseEvent *event) { clickPress(m_pressed, event); }

void TPanel::mouseReleaseEvent(QMouseEvent *event)
{
    if (clickRelease(m_pressed, event, this))
        emit clicked();
}
