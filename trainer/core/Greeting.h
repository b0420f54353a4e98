#pragma once

// The results screen's header: how the student is greeted.

#include <QString>

namespace fingrel {

// The ending of the header's greeting: "ая" after a surname ending in a
// lower-case а or я, "ый" otherwise.
QString greetingEnding(const QString& surname);
// "Уважаем" + ending + two spaces + surname + "!".
QString greeting(const QString& surname);

} // namespace fingrel
