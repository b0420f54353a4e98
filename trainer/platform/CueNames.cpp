#include "platform/CueNames.h"

#include <QFileInfo>

#include <array>
#include <utility>

using namespace Qt::StringLiterals;

namespace fingrel {

std::optional<QString> bundledCuePath(const QString& name) {
    static const std::array<std::pair<QString, QString>, 8> cues = {{
        {u"J0074827"_s, u":/sounds/welcome.wav"_s},
        {u"это подойдёт"_s, u":/sounds/accepted.wav"_s},
        {u"Windows XP - стандартный звук"_s, u":/sounds/refused.wav"_s},
        {u"click2"_s, u":/sounds/click.wav"_s},
        {u"error"_s, u":/sounds/error.wav"_s},
        {u"SUCCESS"_s, u":/sounds/success.wav"_s},
        {u"FANFAR08"_s, u":/sounds/poor.wav"_s},
        {u"спасибо"_s, u":/sounds/thanks.wav"_s},
    }};
    for (const auto& [cue, path] : cues)
        if (cue == name)
            return path;
    return std::nullopt;
}

CueSource resolveCue(const QString& name) {
    if (auto path = bundledCuePath(name))
        return {CueSource::Kind::Bundled, *path};
    if (!name.isEmpty()) {
        QFileInfo file(name);
        if (file.isFile() && file.isReadable())
            return {CueSource::Kind::File, file.absoluteFilePath()};
    }
    return {};
}

} // namespace fingrel
