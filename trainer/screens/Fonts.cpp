#include "screens/Fonts.h"

#include <QFont>
#include <QStringList>

using namespace Qt::StringLiterals;

namespace fingrel {

const std::array<FontTwin, 5>& fontTwins() {
    // Built on the first call and kept until exit, so the returned reference stays valid.
    static const std::array<FontTwin, 5> twins = {{
        {u"MS Sans Serif"_s, u"Liberation Sans"_s},
        {u"Arial"_s, u"Liberation Sans"_s},
        {u"Times New Roman"_s, u"Liberation Serif"_s},
        {u"Courier New"_s, u"Liberation Mono"_s},
        {u"Monotype Corsiva"_s, u"Z003"_s},
    }};
    return twins;
}

void installFontSubstitutions() {
    for (const FontTwin& twin : fontTwins()) {
        if (!QFont::substitutes(twin.requested).contains(twin.installed))
            QFont::insertSubstitution(twin.requested, twin.installed);
    }
}

} // namespace fingrel
