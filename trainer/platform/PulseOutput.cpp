#include "platform/PulseOutput.h"

#include "platform/LateLibrary.h"

#include <pulse/error.h>
#include <pulse/simple.h>

namespace fingrel {

namespace {

// The functions taken from the library; the headers give only their types.
struct PulseApi {
    decltype(&pa_simple_new) simpleNew = nullptr;
    decltype(&pa_simple_free) simpleFree = nullptr;
    decltype(&pa_simple_write) simpleWrite = nullptr;
    decltype(&pa_simple_flush) simpleFlush = nullptr;
    decltype(&pa_strerror) strError = nullptr;
};

// Opened once and kept to the end: the library runs threads of its own.
const PulseApi* openApi(std::string& error) {
    static PulseApi api;
    static std::string failure;
    static const bool loaded = [] {
        LateLibrary library = LateLibrary::open(kPulseSimpleLibrary);
        // pa_strerror lives in libpulse, which the simple library brings in.
        const bool complete =
            library.take(api.simpleNew, "pa_simple_new") && library.take(api.simpleFree, "pa_simple_free") &&
            library.take(api.simpleWrite, "pa_simple_write") &&
            library.take(api.simpleFlush, "pa_simple_flush") && library.take(api.strError, "pa_strerror");
        failure = library.error;
        return complete;
    }();
    if (!loaded) {
        error = failure;
        return nullptr;
    }
    return &api;
}

class PulseOutput final : public AudioOutput {
public:
    PulseOutput(const PulseApi& api, std::string clientName)
        : api_(api), clientName_(std::move(clientName)) {}
    ~PulseOutput() override { close(); }
    PulseOutput(const PulseOutput&) = delete;
    PulseOutput& operator=(const PulseOutput&) = delete;

    bool open(const PcmFormat& format, std::string& error) override {
        close();
        const pa_sample_spec spec{PA_SAMPLE_S16NE, static_cast<std::uint32_t>(format.rate),
                                  static_cast<std::uint8_t>(format.channels)};
        const std::uint32_t bytesPerMs = static_cast<std::uint32_t>(format.rate * format.channels * 2 / 1000);
        // A small buffer: a write waits for playback, so a newer cue cuts in
        // soon and a flush has little to drop. Playback starts after 10 ms
        // arrive, so even the shortest click plays without a drain.
        pa_buffer_attr attr{};
        attr.maxlength = static_cast<std::uint32_t>(-1);
        attr.tlength = 60 * bytesPerMs;
        attr.prebuf = 10 * bytesPerMs;
        attr.minreq = static_cast<std::uint32_t>(-1);
        attr.fragsize = static_cast<std::uint32_t>(-1);
        int code = 0;
        stream_ = api_.simpleNew(nullptr, clientName_.c_str(), PA_STREAM_PLAYBACK, nullptr, "cues", &spec,
                                 nullptr, &attr, &code);
        if (!stream_) {
            error = api_.strError(code);
            return false;
        }
        return true;
    }

    bool write(std::span<const std::int16_t> samples, std::string& error) override {
        int code = 0;
        if (stream_ && api_.simpleWrite(stream_, samples.data(), samples.size_bytes(), &code) >= 0)
            return true;
        error = stream_ ? api_.strError(code) : "no stream";
        return false;
    }

    bool flush(std::string& error) override {
        int code = 0;
        if (stream_ && api_.simpleFlush(stream_, &code) >= 0)
            return true;
        error = stream_ ? api_.strError(code) : "no stream";
        return false;
    }

    void close() override {
        if (stream_)
            api_.simpleFree(stream_);
        stream_ = nullptr;
    }

private:
    const PulseApi& api_;
    std::string clientName_;
    pa_simple* stream_ = nullptr;
};

} // namespace

std::unique_ptr<AudioOutput> loadPulseOutput(const std::string& clientName, std::string& error) {
    const PulseApi* api = openApi(error);
    if (!api)
        return nullptr;
    return std::make_unique<PulseOutput>(*api, clientName);
}

} // namespace fingrel
