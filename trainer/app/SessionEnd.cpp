/*
 * Turns the different signs of a session's end into one recording step on the interface thread.
 * Signals travel through a pipe to signalArrived(), quit requests come through the event filter,
 * and both record first and then end the program. A save request and the loop's own end only
 * record. The flag set by endProgram() makes later record() calls do nothing.
 */
#include "app/SessionEnd.h"

#include <QCoreApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QSocketNotifier>
#if QT_CONFIG(sessionmanager)
#include <QSessionManager>
#endif

#include <array>
#include <cerrno>
#include <csignal>

#include <fcntl.h>
#include <unistd.h>

namespace fingrel {

namespace {

constexpr std::array kSignals{SIGTERM, SIGHUP, SIGINT};

// The self-pipe: the handler writes, the interface thread reads.
int signalPipe[2] = {-1, -1};

extern "C" void onEndSignal(int) {
    // The handler may interrupt code between a failed call and its look at errno, so the value is
    // put back. write() is among the few calls allowed in a signal handler.
    const int saved = errno;
    const char byte = 1;
    [[maybe_unused]] const ssize_t written = ::write(signalPipe[1], &byte, 1);
    errno = saved;
}

} // namespace

SessionEndWatcher::SessionEndWatcher(std::function<void()> recordWork, QObject* parent)
    : QObject(parent), recordWork_(std::move(recordWork)) {
    // Non-blocking at both ends: a full pipe cannot stall the handler, and the reading loop ends
    // once the pipe is empty. The handlers are installed only after the pipe and its notifier
    // exist.
    if (::pipe2(signalPipe, O_CLOEXEC | O_NONBLOCK) == 0) {
        notifier_ = new QSocketNotifier(signalPipe[0], QSocketNotifier::Read, this);
        connect(notifier_, &QSocketNotifier::activated, this, &SessionEndWatcher::signalArrived);
        struct sigaction action {};
        action.sa_handler = onEndSignal;
        sigemptyset(&action.sa_mask);
        action.sa_flags = SA_RESTART;
        for (int s : kSignals)
            ::sigaction(s, &action, nullptr);
    }
    if (auto* app = qobject_cast<QGuiApplication*>(QCoreApplication::instance())) {
#if QT_CONFIG(sessionmanager)
        // Records without ending the program, so work done after this request can still be
        // recorded later.
        connect(app, &QGuiApplication::commitDataRequest, this, [this](QSessionManager&) { record(); });
#endif
        // The session manager's "die" arrives as a quit request, which the
        // screens' refusal to close would otherwise turn down.
        app->installEventFilter(this);
    }
    if (QCoreApplication* app = QCoreApplication::instance())
        connect(app, &QCoreApplication::aboutToQuit, this, &SessionEndWatcher::record);
}

SessionEndWatcher::~SessionEndWatcher() {
    if (notifier_) {
        // The handlers go before the pipe is closed, so that a late signal does not write to a
        // closed descriptor.
        for (int s : kSignals)
            ::signal(s, SIG_DFL);
        ::close(signalPipe[0]);
        ::close(signalPipe[1]);
        signalPipe[0] = signalPipe[1] = -1;
    }
}

void SessionEndWatcher::signalArrived() {
    char bytes[16];
    // Empties the pipe, so several signals that arrived together are handled once.
    while (::read(signalPipe[0], bytes, sizeof bytes) > 0) {
    }
    record();
    endProgram();
}

void SessionEndWatcher::record() {
    if (!ending_)
        recordWork_();
}

void SessionEndWatcher::endProgram() {
    ending_ = true;
    // exit(), not quit(): a quit request asks the windows to close, and the
    // trainer's screens refuse that.
    QCoreApplication::exit(0);
}

bool SessionEndWatcher::eventFilter(QObject* watched, QEvent* event) {
    if (watched == QCoreApplication::instance() && event->type() == QEvent::Quit) {
        // Has to precede endProgram(), whose flag would turn the recording off.
        record();
        endProgram();
        return true;
    }
    return QObject::eventFilter(watched, event);
}

} // namespace fingrel
