// Writes the program's icons for the desktop, in the layout of the hicolor
// icon theme under the folder given: its emblem drawn by the program's own
// picture code, as PNG at the usual sizes and as SVG.
#include "platform/widgets/qtplugins.h"
#include "toolkit/pictures.h"

#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QSaveFile>
#include <QSvgGenerator>

#include <cstdio>

namespace {

const char kName[] = "zelvano-pro";

// The turtle, seen from above, is wider than tall: its tail to its head
// (1.37 of its size, a little more ahead of its middle than behind) fill
// the square's width, a margin kept, and it stands in the square's middle.
QRectF emblemArea(double side)
{
    const double size = side * 0.92 / 1.37;
    const QPointF centre(side / 2 - 0.075 * size, side / 2);
    return QRectF(centre.x() - 0.8 * size, centre.y() - 0.5 * size, 1.6 * size, size);
}

QString iconPath(const QString &root, const QString &size, const char *suffix)
{
    return QStringLiteral("%1/hicolor/%2/apps/%3.%4").arg(root, size, QLatin1String(kName), QLatin1String(suffix));
}

bool writePng(const QString &root, int side)
{
    QImage image(side, side, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    {
        QPainter p(&image);
        zp::paintEmblem(p, emblemArea(side));
    }
    const QString path = iconPath(root, QStringLiteral("%1x%1").arg(side), "png");
    QDir().mkpath(QFileInfo(path).absolutePath());
    QSaveFile file(path);
    return file.open(QIODevice::WriteOnly) && image.save(&file, "PNG") && file.commit();
}

bool writeSvg(const QString &root)
{
    constexpr int side = 256;
    const QString path = iconPath(root, QStringLiteral("scalable"), "svg");
    QDir().mkpath(QFileInfo(path).absolutePath());
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    QSvgGenerator svg;
    svg.setOutputDevice(&file);
    svg.setSize(QSize(side, side));
    svg.setViewBox(QRect(0, 0, side, side));
    svg.setTitle(QStringLiteral("Zelvano Pro"));
    {
        QPainter p(&svg);
        zp::paintEmblem(p, emblemArea(side));
    }
    return file.commit();
}

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    zp::useQtsOwnPluginsOnly();
    QGuiApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: zp_makeicons <folder>\n");
        return 2;
    }
    const QString root = QString::fromLocal8Bit(argv[1]);
    for (int side : {16, 22, 24, 32, 48, 64, 128, 256})
        if (!writePng(root, side)) {
            std::fprintf(stderr, "zp_makeicons: cannot write the %dx%d icon in %s\n", side, side, argv[1]);
            return 1;
        }
    if (!writeSvg(root)) {
        std::fprintf(stderr, "zp_makeicons: cannot write the SVG icon in %s\n", argv[1]);
        return 1;
    }
    return 0;
}
