#include "Resources.h"

#include <QHash>
#include <QPixmapCache>

using namespace Qt::StringLiterals;

namespace fingrel {

QPixmap picture(const QString& name) {
    static QHash<QString, QPixmap> loaded;
    if (auto it = loaded.constFind(name); it != loaded.cend())
        return it.value();
    QPixmap pixmap(u":/images/"_s + name + u".png"_s);
    loaded.insert(name, pixmap);
    return pixmap;
}

} // namespace fingrel
