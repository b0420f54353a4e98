/*
 * Builds the greeting, choosing its ending by the surname's last letter; an empty surname gets the
 * "ый" form.
 */
#include "core/Greeting.h"

using namespace Qt::StringLiterals;

namespace fingrel {

QString greetingEnding(const QString& surname) {
    if (surname.endsWith(u'а') || surname.endsWith(u'я'))
        return u"ая"_s;
    return u"ый"_s;
}

QString greeting(const QString& surname) {
    return u"Уважаем"_s + greetingEnding(surname) + u"  "_s + surname + u'!';
}

} // namespace fingrel
