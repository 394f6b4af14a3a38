#pragma once
// The bar below the clocks, shown only while they show a moment other than now:
// what it is, how far from now, and the way back.

#include <QStatusBar>

class QLabel;
class QPushButton;

class MomentStatusBar : public QStatusBar {
public:
    explicit MomentStatusBar(QWidget *parent);

    // The bar's sentence; the strips go below it, in its column.
    QLabel *text() const { return m_text; }
    QPushButton *nowButton() const { return m_nowButton; }
    // Shown while a time that occurs twice is: to its other instant.
    QPushButton *otherFoldButton() const { return m_otherFoldButton; }

    // The bar's own texts in the user's language.
    void retranslate();
    // `sentence`, wrapped to `windowWidth`.
    void setSentence(const QString &sentence, int windowWidth);
    // The other-instant button, for a repeated time shown as its first or second.
    void showFold(bool inFold, bool showingFirst);

private:
    QLabel *m_text = nullptr;
    QPushButton *m_nowButton = nullptr, *m_otherFoldButton = nullptr;
};
