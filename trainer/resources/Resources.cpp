#include "resources/Resources.h"

#include <QHash>
#include <QImageReader>

using namespace Qt::StringLiterals;

namespace fingrel {

QPixmap picture(const QString& name) {
    static QHash<QString, QPixmap> loaded;
    if (auto it = loaded.constFind(name); it != loaded.cend())
        return it.value();
    // Every picture of ours is a PNG: naming the format keeps Qt from loading
    // each image-format plugin to ask whether it knows the file.
    QImageReader reader(u":/images/"_s + name + u".png"_s, "png");
    reader.setAutoDetectImageFormat(false);
    const QPixmap pixmap = QPixmap::fromImage(reader.read());
    loaded.insert(name, pixmap);
    return pixmap;
}

} // namespace fingrel
