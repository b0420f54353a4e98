#pragma once

// Tells a screen reader a short text at once ("Цель: ы"), without moving the
// keyboard focus and without anything a sighted student would see.
//
// Qt 6.8 has an announcement event for exactly this; it is sent from the
// control that has the focus (a screen reader may drop quick ones from
// elsewhere). The Qt of Debian 12 (6.4) has none, and the changed name or
// description of a control reaches the reader as the object instead of its
// text, so the reader drops it; what the reader does say is a focus change.
// There the announcer keeps two invisible voices off the screen, gives the
// next one the text and reports the focus on it to the reader only: the
// widget that really has the focus keeps it, so every key goes where it went
// before. The voices take turns, because the reader says nothing for a focus
// that is where it already was.

#include <QObject>
#include <QString>
#include <QtGlobal>

#include <array>

// Whether this Qt has the announcement event (6.8 and later).
#define FINGREL_ANNOUNCEMENT_EVENT (QT_VERSION >= QT_VERSION_CHECK(6, 8, 0))

class QWidget;

namespace fingrel {

class Announcer : public QObject {
    Q_OBJECT
public:
    // The voices are children of window.
    explicit Announcer(QWidget* window);

    void say(const QString& text);

    // The text said last (empty before the first).
    QString lastSaid() const { return lastSaid_; }

private:
    QWidget* window_;
#if !FINGREL_ANNOUNCEMENT_EVENT
    std::array<QWidget*, 2> voices_{};
    int next_ = 0;
#endif
    QString lastSaid_;
};

} // namespace fingrel
