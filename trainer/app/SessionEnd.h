#pragma once

#include <QObject>

#include <functional>

class QSocketNotifier;

namespace fingrel {

// Notices that the desktop session ends under the program (logout, shutdown):
// a termination or hang-up signal, the session manager's request to save or to
// quit, the application leaving its event loop. Each time, the given step runs
// on the interface thread (a signal handler only writes a byte into a pipe the
// event loop watches); after a signal or a quit request the program ends, and
// what still happens before it has ended (keys already queued) writes nothing
// more. One watcher per process.
class SessionEndWatcher final : public QObject {
    Q_OBJECT
public:
    explicit SessionEndWatcher(std::function<void()> recordWork, QObject* parent = nullptr);
    ~SessionEndWatcher() override;
    SessionEndWatcher(const SessionEndWatcher&) = delete;
    SessionEndWatcher& operator=(const SessionEndWatcher&) = delete;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void signalArrived();
    void record();
    void endProgram();

    std::function<void()> recordWork_;
    bool ending_ = false;
    QSocketNotifier* notifier_ = nullptr;
};

} // namespace fingrel
