#pragma once

#include <QObject>

#include <cstdint>
#include <optional>

namespace fingrel {

// Keeps the time of the latest key or mouse button event the program had, in
// the window system's milliseconds (QInputEvent::timestamp()), so that a
// screen can tell the keys pressed before it appeared from those pressed
// after (core/FreshKeys.h). Watches the whole application from construction
// on; one per program.
class InputMoments final : public QObject {
    Q_OBJECT
public:
    explicit InputMoments(QObject* parent = nullptr);
    ~InputMoments() override;
    InputMoments(const InputMoments&) = delete;
    InputMoments& operator=(const InputMoments&) = delete;

    // Empty before the first input event.
    std::optional<std::uint32_t> last() const { return last_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    std::optional<std::uint32_t> last_;
};

} // namespace fingrel
