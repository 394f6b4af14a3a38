// horizel-icons: writes the program's icon into a hicolor icon theme folder, as PNG
// pictures of the given sizes and one SVG, all from the drawing the windows use.
// Usage: horizel-icons <theme folder> <icon name> <size>...

#include "toolkit/icon.h"

#include <QDir>
#include <QSaveFile>
#include <QString>

#include <cstdio>

int main(int argc, char **argv)
{
    if (argc < 4) {
        std::fprintf(stderr, "usage: horizel-icons <theme folder> <icon name> <size>...\n");
        return 2;
    }
    const QString theme = QString::fromLocal8Bit(argv[1]);
    const QString name = QString::fromLocal8Bit(argv[2]);
    auto fail = [](const QString &path) {
        std::fprintf(stderr, "horizel-icons: cannot write %s\n", qPrintable(path));
        return 1;
    };

    for (int i = 3; i < argc; ++i) {
        bool ok = false;
        const int size = QString::fromLocal8Bit(argv[i]).toInt(&ok);
        if (!ok || size < 1 || size > 1024) {
            std::fprintf(stderr, "horizel-icons: not a size: %s\n", argv[i]);
            return 2;
        }
        const QString folder = QStringLiteral("%1/%2x%2/apps").arg(theme).arg(size);
        const QString path = folder + QLatin1Char('/') + name + QStringLiteral(".png");
        if (!QDir().mkpath(folder) || !programIconImage(size).save(path, "PNG"))
            return fail(path);
    }

    const QString folder = theme + QStringLiteral("/scalable/apps");
    const QString path = folder + QLatin1Char('/') + name + QStringLiteral(".svg");
    QSaveFile svg(path);
    const QByteArray bytes = programIconSvg();
    if (!QDir().mkpath(folder) || !svg.open(QIODevice::WriteOnly | QIODevice::Truncate)
        || svg.write(bytes) != bytes.size() || !svg.commit())
        return fail(path);
    return 0;
}
