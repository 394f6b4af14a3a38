// TLabel and TPanel, the controls the windows are made of.
#include "toolkit/widgets.h"

#include <QApplication>
#include <QEvent>
#include <QMouseEvent>
#include <QPalette>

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

} // namespace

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
    : QLabel(text, parent)
{
    setObjectName(name);
    setTextFormat(Qt::PlainText);
    move(left, top);
    setAutoFillBackground(false);
    adjustSize();
}

void TLabel::setCaption(const QString &text)
{
    if (text == this->text())
        return;
    ++m_captionChanges;
    setText(text);
    adjustSize();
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
    setFont(toQFont(font));
    applyColor();
    adjustSize();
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
    if (event->button() == Qt::LeftButton)
        emit clicked();
}

void TLabel::changeEvent(QEvent *event)
{
    QLabel::changeEvent(event);
    if (event->type() == QEvent::PaletteChange && !m_applying &&
        (isSystemColor(m_color) || (m_ownFont && isSystemColor(m_font.Color()))))
        applyColor();
}

TPanel::TPanel(QWidget *parent, const QString &name, int left, int top, int width,
               int height, TColor color)
    : QFrame(parent), m_color(color)
{
    setObjectName(name);
    setFrameShape(QFrame::NoFrame);
    setGeometry(left, top, width, height);
    applyColor();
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
    if (event->button() == Qt::LeftButton)
        emit clicked();
}

void TPanel::changeEvent(QEvent *event)
{
    QFrame::changeEvent(event);
    if (event->type() == QEvent::PaletteChange && !m_applying && isSystemColor(m_color))
        applyColor();
}
