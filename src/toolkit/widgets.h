#pragma once
// The few controls the windows are made of, with the colour and font model of
// graphics.h. Positions and sizes are pixels in the parent's client area.

#include "toolkit/graphics.h"

#include <QFrame>
#include <QLabel>
#include <QString>

#include <functional>
#include <utility>

// Whether a text colour was the user's choice, kept as it is, or the program's own,
// a preference that gives way to a readable colour where it would not read.
enum class TextColor { AsChosen, Readable };

// A label that sizes itself to its text. Without a colour of its own (clNone) it
// draws no background, so its parent's colour shows through. A click reaches the
// label only, never the panel beneath it, and counts when the button is released
// over the label, as a button's does.
class TLabel : public QLabel {
    Q_OBJECT
public:
    TLabel(QWidget *parent, const QString &name, int left, int top, const QString &text);
    ~TLabel() override;

    // Replaces the text only when it differs, so that a tick that changes nothing
    // repaints nothing.
    void setCaption(const QString &text);
    // How many times setCaption actually replaced the text.
    int captionChanges() const { return m_captionChanges; }
    TColor Color() const { return m_color; }
    void SetColor(TColor color);
    // Without a font of its own the label uses its parent's.
    bool hasOwnFont() const { return m_ownFont; }
    const TFont &Font() const { return m_font; }
    void SetFont(const TFont &font, TextColor textColor = TextColor::AsChosen);
    // The colour the text is drawn in now. Without a font of its own, or with a
    // font colour not chosen by the user, it is one that reads on the label's
    // background, or on its parent's where it has none (at least 4.5:1).
    QColor textColor() const;

    // Drawn `scale` times its first size: its place and its own font. A label on its
    // parent's font grows with the parent's.
    void setScale(double scale);
    double scale() const { return m_scale; }
    // A text wider than this (pixels at the first size) is cut short with "…" and
    // the whole text becomes the label's tooltip; 0 never cuts.
    void setMaxWidth(int pixels);
    // The label's bottom stays inside its parent: a font too tall for its place
    // moves it up rather than losing the descenders.
    void setKeepInsideParent(bool on);
    // The label starts no nearer than `gap` pixels (at the first size) after the end
    // of `leader`, a label beside it on the same parent, however long the leader's
    // text is in the user's language; and moves with it. nullptr: at its own place.
    void setFollows(TLabel *leader, int gap);
    // The label ends `margin` pixels (at the first size) before its parent's far edge,
    // as far towards its start as its leader lets it, and is cut short only where
    // even then its text would not fit. -1: placed at its own place.
    void setEndMargin(int margin);
    // Sizes and places the label again, as its text, font, scale and parent say.
    void relayout();
    // Where the label ends, counted from its parent's start (its left edge, or its
    // right edge where text is read from the right).
    int logicalRight() const { return m_logicalLeft + width(); }
    // Read from the right, the label draws form(text) in place of its text: the text
    // with the bidirectional isolates that keep its parts in their reading order
    // ("(UTC+09:00) Tokyo" with its head first). What it holds, is read to screen
    // readers and is copied stays the text itself.
    using BidiForm = QString (*)(const QString &);
    void setRightToLeftForm(BidiForm form);
    // True when the text is wider than the label may be.
    bool isElided() const;
    // What the label draws: the text, or its shortened form ending in "…".
    QString shownText() const;

signals:
    void clicked();

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void changeEvent(QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    void applyColor();
    TColor m_color = clNone;
    TFont m_font;
    bool m_ownFont = false;
    bool m_textChosen = false;
    bool m_pressed = false;
    bool m_keepInside = false;
    int m_captionChanges = 0;
    QPoint m_designPos;
    int m_maxWidth = 0;
    double m_scale = 1.0;
    TLabel *m_leader = nullptr, *m_follower = nullptr;
    int m_followGap = 0;
    BidiForm m_rightToLeftForm = nullptr;
    int m_endMargin = -1;
    int m_logicalLeft = 0;
};

// A flat panel without bevel or caption, drawn in its colour. A click counts when
// the button is released over the panel. Screen readers meet it as one group, named
// by setAccessibleName. One that offers an action (setAction) takes the keyboard's
// focus, shows it with a mark along its edges, and does its action, a click, on
// Return, Space or F2 and when a screen reader asks.
class TPanel : public QFrame {
    Q_OBJECT
public:
    TPanel(QWidget *parent, const QString &name, int left, int top, int width, int height,
           TColor color);

    TColor Color() const { return m_color; }
    void SetColor(TColor color);

    // Drawn `scale` times its first size, moved by `offset`, with the labels on it.
    void setScale(double scale, QPoint offset = {});

    // What a screen reader hears as the panel's name, asked for only when it reads the
    // panel, so that the panel's labels can change every tick at no cost.
    void setAccessibleNameSource(std::function<QString()> source) { m_nameSource = std::move(source); }
    const std::function<QString()> &accessibleNameSource() const { return m_nameSource; }
    // Tells a listening screen reader that the name now says something else (a new
    // zone); the ticking time is left for it to read when it comes to the panel.
    void announceNameChange();
    // The panel's tooltip and what a screen reader hears as its description, made
    // only when the tip is about to show or the reader asks.
    void setDescriptionSource(std::function<QString()> source) { m_descriptionSource = std::move(source); }
    const std::function<QString()> &descriptionSource() const { return m_descriptionSource; }

    // Makes the panel a control of the keyboard and of screen readers, whose one
    // action, named `name` for the user, is what a click does.
    void setAction(const QString &name);
    const QString &actionName() const { return m_actionName; }
    // Does the action: emits clicked(), as a click would. Nothing without an action.
    void activate();

signals:
    void clicked();

protected:
    bool event(QEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    TColor m_color;
    QRect m_designRect;
    double m_scale = 1.0;
    QPoint m_offset;
    bool m_pressed = false;
    QString m_actionName;
    std::function<QString()> m_nameSource;
    std::function<QString()> m_descriptionSource;
};

// The factor a layout made for `design` is drawn at in `area`: the largest that
// fits both ways, never below 1 (a window is not shrunk below its first size).
double fitScale(QSize area, QSize design);
// A first-size rectangle at `scale`, its edges rounded so that neighbours stay flush.
QRect scaledRect(const QRect &design, double scale);

// Where a control laid out at `rect` in a parent `parentWidth` pixels wide goes for
// `direction`: read right to left, the layout is mirrored, each control as far from
// the parent's right edge as it is from the left one in the design.
QRect placedFor(Qt::LayoutDirection direction, const QRect &rect, int parentWidth);

// Gives a widget's background a TColor (the window's Color property).
void setWidgetColor(QWidget *widget, TColor color);
