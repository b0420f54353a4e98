#pragma once

#include <QPixmap>
#include <QString>

namespace fingrel {

// A picture of ours embedded as ":/images/<name>.png"; a null pixmap when there
// is none of that name. Pictures are loaded on first use and kept.
QPixmap picture(const QString& name);

} // namespace fingrel
