// vornell-colour-vision PICTURE.png: writes PICTURE-protanopia.png, PICTURE-deuteranopia.png
// and PICTURE-tritanopia.png beside it, the picture as a reader without red, green or blue
// cones sees it.
#include <QCoreApplication>
#include <QHash>
#include <QImage>
#include <QString>
#include <cstdio>

#include "core/base/colour_vision.h"

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    const QStringList args = QCoreApplication::arguments();
    if (args.size() != 2 || !args[1].endsWith(QLatin1String(".png"))) {
        std::fprintf(stderr, "usage: vornell-colour-vision PICTURE.png\n");
        return 1;
    }
    const QString& path = args[1];
    QImage picture(path);
    if (picture.isNull()) {
        std::fprintf(stderr, "vornell-colour-vision: cannot read %s\n", qPrintable(path));
        return 1;
    }
    // In this format each pixel is one QRgb, which the cast of scanLine() below relies on.
    picture = picture.convertToFormat(QImage::Format_ARGB32);
    // The check above ensures the path ends in ".png", so four characters come off: "maps/a.png"
    // gives "maps/a" and then "maps/a-protanopia.png".
    const QString stem = path.chopped(4);
    for (const vornell::Deficiency d : vornell::kDeficiencies) {
        // scanLine() detaches this copy before it is written to, so picture keeps the original
        // colours for the next deficiency.
        QImage seen = picture;
        // Made anew for each deficiency, because the same colour turns into a different one under
        // each.
        QHash<QRgb, QRgb> done;  // a picture holds few colours: each is worked out once
        for (int y = 0; y < seen.height(); ++y) {
            auto* line = reinterpret_cast<QRgb*>(seen.scanLine(y));
            for (int x = 0; x < seen.width(); ++x) {
                auto it = done.constFind(line[x]);
                if (it == done.constEnd()) {
                    it = done.insert(line[x], vornell::simulated(line[x], d));
                }
                line[x] = *it;
            }
        }
        const QString out = stem + '-' + QLatin1String(vornell::deficiencyName(d)) + ".png";
        // A failure stops here; pictures already written for earlier deficiencies stay.
        if (!seen.save(out)) {
            std::fprintf(stderr, "vornell-colour-vision: cannot write %s\n", qPrintable(out));
            return 1;
        }
    }
    return 0;
}
