#pragma once
// The tooltip on the screen, and the colours it is drawn in.

#include "toolkit/graphics.h"

#include <QApplication>
#include <QCoreApplication>
#include <QPoint>
#include <QTest>
#include <QToolTip>
#include <QColor>
#include <QImage>
#include <QWidget>

#include <gtest/gtest.h>

#include <map>
#include <utility>

namespace shown_tip {

// The tooltip Qt shows now, once it is up.
inline QWidget *shownTip()
{
    for (QWidget *w : QApplication::topLevelWidgets())
        if (w->isVisible() && w->inherits("QTipLabel"))
            return w;
    return nullptr;
}

// The colour most of the image is, and of the rest the one that stands out most from it.
inline std::pair<QColor, QColor> groundAndInk(const QImage &image)
{
    std::map<QRgb, int> counts;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            ++counts[image.pixel(x, y)];
    QRgb ground = 0;
    int most = 0;
    for (const auto &[rgb, n] : counts)
        if (n > most)
            ground = rgb, most = n;
    QColor ink = QColor(ground);
    for (const auto &[rgb, n] : counts)
        if (contrastRatio(QColor(rgb), QColor(ground)) > contrastRatio(ink, QColor(ground)))
            ink = QColor(rgb);
    return {QColor(ground), ink};
}

// Shows a tip over `widget` and checks that its drawn text stands out from its drawn
// ground by `contrast` at least; the tip is hidden again after.
inline void expectTipReads(QWidget *widget, double contrast)
{
    QToolTip::showText(widget->mapToGlobal(QPoint(10, 10)), QStringLiteral("Illuminated 0123"), widget);
    QWidget *tip = nullptr;
    ASSERT_TRUE(QTest::qWaitFor([&] { return (tip = shownTip()) != nullptr; }));
    const auto [ground, ink] = groundAndInk(tip->grab().toImage());
    EXPECT_GE(contrastRatio(ink, ground), contrast) << ink.name().toStdString() << " on " << ground.name().toStdString();
    QToolTip::hideText();
    QCoreApplication::processEvents();
}

} // namespace shown_tip
