/*
 * Checks the program's icon in its three forms: the picture drawn at a given pixel size, the
 * window icon that bundles several sizes, and the scalable SVG text. The drawn picture is the
 * reference, probed at landmarks and then compared with what the window icon hands out. The SVG is
 * parsed for its structure and colours and is not rendered.
 */
#include "toolkit/icon.h"

#include <QColor>
#include <QXmlStreamReader>
#include <gtest/gtest.h>

#include <set>

namespace {

// The colour at a point given in 256ths of the picture's side.
QColor at(const QImage &image, int x, int y)
{
    // Integer division picks the pixel that holds the point: 52 in a picture 32 pixels wide is 52
    // * 32 / 256 = 6. Points must stay below 256 to fall inside the picture.
    const int side = image.width();
    return image.pixelColor(x * side / 256, y * side / 256);
}

} // namespace

TEST(ProgramIcon, EverySizeIsTheSameClockFace)
{
    for (int size : {16, 32, 48, 64, 128, 256}) {
        const QImage image = programIconImage(size);
        ASSERT_EQ(image.size(), QSize(size, size)) << size;
        EXPECT_EQ(image.pixelColor(0, 0).alpha(), 0) << size << ": corners are transparent";
        EXPECT_EQ(image.pixelColor(size - 1, size - 1).alpha(), 0) << size;
        if (size < 32)
            continue; // too small for landmarks that antialiasing leaves whole
        EXPECT_EQ(at(image, 128, 128), QColor(0x80, 0, 0)) << size << ": the hub";
        EXPECT_EQ(at(image, 150, 180), QColor(Qt::white)) << size << ": the face";
        EXPECT_EQ(at(image, 52, 52), QColor(0, 0, 0xFF)) << size << ": the lit ring";
        EXPECT_EQ(at(image, 204, 204), QColor(0, 0, 0x80)) << size << ": the shaded ring";
    }
}

TEST(ProgramIcon, WindowIconHoldsTheDrawingAtDesktopSizes)
{
    const QIcon icon = programIcon();
    for (int size : {16, 32, 48, 256})
        EXPECT_TRUE(icon.availableSizes().contains(QSize(size, size))) << size;
    // QImage finds pictures of different formats unequal, so the pixmap is brought to the
    // premultiplied format before the comparison.
    EXPECT_EQ(icon.pixmap(48, 48).toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied),
              programIconImage(48));
}

TEST(ProgramIcon, ScalablePictureIsWellFormedSvgInThePalette)
{
    QXmlStreamReader svg(programIconSvg());
    ASSERT_TRUE(svg.readNextStartElement());
    EXPECT_EQ(svg.name(), QStringLiteral("svg"));
    EXPECT_EQ(svg.attributes().value(QStringLiteral("viewBox")), QStringLiteral("0 0 256 256"));
    std::set<QString> colors;
    int shapes = 0;
    while (svg.readNextStartElement()) {
        ++shapes;
        for (const char *attribute : {"fill", "stroke"}) {
            const QString value = svg.attributes().value(QLatin1String(attribute)).toString();
            if (!value.isEmpty() && value != QStringLiteral("none"))
                colors.insert(value);
        }
        // Without this the next readNextStartElement would meet the end tag of the current shape,
        // return false and end the loop after one shape.
        svg.skipCurrentElement();
    }
    // A parse error also makes readNextStartElement return false, so a broken document would
    // otherwise look like one that simply ended.
    EXPECT_FALSE(svg.hasError()) << svg.errorString().toStdString();
    EXPECT_GT(shapes, 10);
    const std::set<QString> palette = {"#000000", "#800000", "#000080", "#808080",
                                       "#c0c0c0", "#ff0000", "#0000ff", "#ffffff"};
    // Equal sets check both directions: no colour outside the palette appears, and each palette
    // colour is used at least once.
    EXPECT_EQ(colors, palette);
}
