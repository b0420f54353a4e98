/*
 * Turns a cue name into the place its sound is read from, trying the built-in resources before the
 * file system.
 */
#include "platform/CueNames.h"
#include "ports/CueName.h"

#include <QFileInfo>

#include <array>
#include <utility>

using namespace Qt::StringLiterals;

namespace fingrel {

std::optional<QString> bundledCuePath(const QString& name) {
    static const std::array<std::pair<Cue, QString>, 8> cues = {{
        {Cue::Welcome, u":/sounds/welcome.wav"_s},
        {Cue::Accepted, u":/sounds/accepted.wav"_s},
        {Cue::Refused, u":/sounds/refused.wav"_s},
        {Cue::Click, u":/sounds/click.wav"_s},
        {Cue::Error, u":/sounds/error.wav"_s},
        {Cue::Success, u":/sounds/success.wav"_s},
        {Cue::Poor, u":/sounds/poor.wav"_s},
        {Cue::Thanks, u":/sounds/thanks.wav"_s},
    }};
    // The whole name must match, case included; a near miss is treated by resolveCue() as a file
    // name.
    for (const auto& [cue, path] : cues)
        if (cueName(cue) == name)
            return path;
    return std::nullopt;
}

CueSource resolveCue(const QString& name) {
    if (auto path = bundledCuePath(name))
        return {CueSource::Kind::Bundled, *path};
    if (!name.isEmpty()) {
        // A relative name is looked up from the current folder; the absolute path returned stays
        // valid if that folder changes later.
        QFileInfo file(name);
        if (file.isFile() && file.isReadable())
            return {CueSource::Kind::File, file.absoluteFilePath()};
    }
    return {};
}

} // namespace fingrel
