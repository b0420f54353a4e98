#include "ui/Announcer.h"

#include <QAccessible>
#include <QWidget>
#include <QtGlobal>

using namespace Qt::StringLiterals;

namespace fingrel {

Announcer::Announcer(QWidget* window) : QObject(window), window_(window) {
#if !FINGREL_ANNOUNCEMENT_EVENT
    for (int i = 0; i < int(voices_.size()); ++i) {
        auto* voice = new QWidget(window);
        voice->setObjectName(u"voice%1"_s.arg(i + 1));
        // Of no size and off the screen: nothing to see, never in the Tab
        // chain and never under the mouse.
        voice->setGeometry(-2000, 0, 0, 0);
        voice->setFocusPolicy(Qt::NoFocus);
        voice->setAttribute(Qt::WA_TransparentForMouseEvents);
        voices_[i] = voice;
    }
#endif
}

void Announcer::say(const QString& text) {
    lastSaid_ = text;
    if (!QAccessible::isActive())
        return;
#if FINGREL_ANNOUNCEMENT_EVENT
    // The announcement comes from the control that has the focus, where the
    // student types. Orca (48) drops an event that follows another of its
    // kind from the same program within a tenth of a second, unless it comes
    // from the focused object (or from a few roles the drill window is not
    // one of); a new target follows the right key at once, so a student who
    // types quickly heard two targets and then none.
    QWidget* focused = window_->focusWidget();
    QAccessibleAnnouncementEvent event(focused ? focused : window_, text);
    // Said at once, as a focus change would be: the student has just typed,
    // and the next target is what they wait for.
    event.setPoliteness(QAccessible::AnnouncementPoliteness::Assertive);
    QAccessible::updateAccessibility(&event);
#else
    QWidget* voice = voices_[next_];
    next_ = (next_ + 1) % int(voices_.size());
    voice->setAccessibleName(text);
    QAccessibleEvent event(voice, QAccessible::Focus);
    QAccessible::updateAccessibility(&event);
#endif
}

} // namespace fingrel
