#pragma once
// Each place's hours around the moment shown, a strip a place, all aligned on the
// same instants: working hours solid, the early morning and the evening hatched,
// the weekend dotted and the night left empty, in the bar's own text colour on its
// background, so that a strip reads in any theme and never by colour alone; the
// moment shown marked below, and the stretches that suit all marked above and
// across. A click moves the moment to the hour under the mouse; with the keyboard,
// Left and Right move it by an hour.

#include "meeting/meeting_times.h"

#include <QString>
#include <QWidget>

#include <vector>

class DayStrips : public QWidget {
    Q_OBJECT
public:
    explicit DayStrips(QWidget *parent);

    struct Row {
        QString mark;        // drawn before the strip: the panel's number
        MeetingPlace place;  // its offsets over the strips' instants and its weekend
    };
    // The strips show [from, from + kSpan), the moment `at` inside.
    static constexpr std::chrono::hours kSpan{24};
    static Instant firstInstant(Instant at);
    void showStrips(Instant at, std::vector<Row> rows, std::vector<Stretch> suitAll);
    // The same strips, the moment elsewhere within them.
    void moveTo(Instant at);
    const std::vector<Row> &rows() const { return m_rows; }
    const std::vector<Stretch> &suitAll() const { return m_suitAll; }
    Instant from() const { return m_from; }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;
    // The instant a point of the strips stands for, to the hour it lies in.
    Instant hourAt(int x) const;

signals:
    void hourChosen(Instant at);
    void hoursStepped(int hours);

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    QRect stripArea() const;
    int xOf(Instant t) const;

    Instant m_at{};
    Instant m_from{};
    std::vector<Row> m_rows;
    std::vector<Stretch> m_suitAll;
};
