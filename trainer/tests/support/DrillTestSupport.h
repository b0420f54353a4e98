#pragma once

// Key events as the keyboard adapter sees them offscreen, for the drill and
// results tests (which also share the recording navigator of FakeNavigator.h).

#include "platform/fakes/FakeNavigator.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QString>
#include <QStringList>
#include <QWidget>

#include <array>
#include <functional>
#include <vector>

namespace fingrel::testing {

// A key press and release as Qt delivers them offscreen: key() carries the key
// (a Cyrillic letter's upper-case code point), text() the typed character.
inline void pressKey(QWidget* target, int qtKey, const QString& text = QString(),
                     Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    QKeyEvent press(QEvent::KeyPress, qtKey, modifiers, text);
    QCoreApplication::sendEvent(target, &press);
    QKeyEvent release(QEvent::KeyRelease, qtKey, modifiers, text);
    QCoreApplication::sendEvent(target, &release);
}

inline void typeChar(QWidget* target, QChar c) {
    const int key = c.isLetter() ? c.toUpper().unicode() : c.unicode();
    pressKey(target, key, QString(c));
}

// A key of the main block with the X11 key code of the physical key, as the
// Russian layout types its punctuation: " on Shift+2, ; on Shift+4, : on
// Shift+6, . and , on the /? key.
inline void typeRussianLayout(QWidget* target, QChar c) {
    struct Punctuation {
        char16_t c;
        int key;
        quint32 x11Code;
        bool shift;
    };
    static constexpr Punctuation keys[] = {{u'"', Qt::Key_QuoteDbl, 11, true},
                                           {u';', Qt::Key_Semicolon, 13, true},
                                           {u':', Qt::Key_Colon, 15, true},
                                           {u'.', Qt::Key_Period, 61, false},
                                           {u',', Qt::Key_Comma, 61, true}};
    for (const Punctuation& p : keys) {
        if (c == QChar(p.c)) {
            const Qt::KeyboardModifiers mods = p.shift ? Qt::ShiftModifier : Qt::NoModifier;
            QKeyEvent press(QEvent::KeyPress, p.key, mods, p.x11Code, 0, 0, QString(c));
            QCoreApplication::sendEvent(target, &press);
            QKeyEvent release(QEvent::KeyRelease, p.key, mods, p.x11Code, 0, 0, QString(c));
            QCoreApplication::sendEvent(target, &release);
            return;
        }
    }
    typeChar(target, c);
}

} // namespace fingrel::testing
