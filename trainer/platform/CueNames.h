#pragma once

#include <QString>

#include <optional>

namespace fingrel {

// Where the sound of a cue name comes from.
struct CueSource {
    enum class Kind { Bundled, File, None };
    Kind kind = Kind::None;
    QString path; // resource path or file path
};

// The resource that carries the program's own sound for a cue name, if any.
std::optional<QString> bundledCuePath(const QString& name);

// A bundled sound first; otherwise a file of that name if it exists; otherwise
// nothing plays.
CueSource resolveCue(const QString& name);

} // namespace fingrel
