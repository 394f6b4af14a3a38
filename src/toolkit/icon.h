#pragma once
// The program's icon: a clock face at 10:09 in the 16 classic colours, one drawing
// for the windows, the installed pictures at each size and the scalable picture.

#include <QByteArray>
#include <QIcon>
#include <QImage>

// The windows' icon, drawn at the sizes a desktop asks for.
QIcon programIcon();
// The clock face on a transparent square of size x size pixels. Needs no
// application object, so that a build step can draw it.
QImage programIconImage(int size);
// The same drawing as an SVG document.
QByteArray programIconSvg();
