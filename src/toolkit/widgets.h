#pragma once
// The few controls the windows are made of, with the colour and font model of
// graphics.h. Positions and sizes are pixels in the parent's client area.

#include "toolkit/graphics.h"

#include <QFrame>
#include <QLabel>
#include <QString>

// A label that sizes itself to its text. Without a colour of its own (clNone) it
// draws no background, so its parent's colour shows through. A click reaches the
// label only, never the panel beneath it.
class TLabel : public QLabel {
    Q_OBJECT
public:
    TLabel(QWidget *parent, const QString &name, int left, int top, const QString &text);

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
    void SetFont(const TFont &font);

signals:
    void clicked();

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    void applyColor();
    TColor m_color = clNone;
    TFont m_font;
    bool m_ownFont = false;
    bool m_applying = false;
    int m_captionChanges = 0;
};

// A flat panel without bevel or caption, drawn in its colour.
class TPanel : public QFrame {
    Q_OBJECT
public:
    TPanel(QWidget *parent, const QString &name, int left, int top, int width, int height,
           TColor color);

    TColor Color() const { return m_color; }
    void SetColor(TColor color);

signals:
    void clicked();

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    void applyColor();
    TColor m_color;
    bool m_applying = false;
};

// Gives a widget's background a TColor (the window's Color property).
void setWidgetColor(QWidget *widget, TColor color);
