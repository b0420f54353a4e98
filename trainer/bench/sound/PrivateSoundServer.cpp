/*
 * Runs a private pulseaudio and a parec recorder as child processes, each writing its files to a
 * temporary folder of its own. Both classes launch through spawn() and keep the child in pid_,
 * where a value above 0 means a child that has not been reaped yet. PrivateSoundServer::start()
 * returns true only once the socket takes a connection, so it has to come before a recorder or
 * client is started. The destructors end the child in their bodies, which run before the temporary
 * folder member is removed.
 */
#include "bench/sound/PrivateSoundServer.h"

#include <QDir>
#include <QFile>

#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <thread>
#include <vector>

#include <fcntl.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

namespace fingrel {

namespace {

// Starts a program with stdout and stderr into these files and the
// environment changed as given ("NAME=value", or "NAME" to remove it).
// Everything the child needs is made before the fork: the parent runs
// threads, so the child only redirects and execs.
pid_t spawn(const std::vector<std::string>& argv, const std::vector<std::string>& changes,
            const QString& outFile, const QString& errFile) {
    // A change names its variable by the part before "=", or by the whole string when there is
    // none. "HOME=/x" drops the inherited HOME here and is added by the second loop; a bare
    // "DISPLAY" is dropped here and skipped there, so it ends up removed.
    std::vector<std::string> environment;
    for (char** e = environ; *e; ++e) {
        const std::string entry(*e);
        const std::string name = entry.substr(0, entry.find('='));
        bool replaced = false;
        for (const std::string& change : changes)
            replaced |= change.substr(0, change.find('=')) == name;
        if (!replaced)
            environment.push_back(entry);
    }
    for (const std::string& change : changes)
        if (change.find('=') != std::string::npos)
            environment.push_back(change);
    // envp and args point into the strings of environment and copy, so neither vector may change
    // from here until the exec. Both arrays need the closing null pointer that execvpe stops at.
    std::vector<char*> envp;
    for (std::string& e : environment)
        envp.push_back(e.data());
    envp.push_back(nullptr);
    std::vector<std::string> copy = argv;
    std::vector<char*> args;
    for (std::string& a : copy)
        args.push_back(a.data());
    args.push_back(nullptr);

    // O_CLOEXEC closes these descriptors on exec, while the dup2 copies on 1 and 2 do not inherit
    // the flag and stay open. Standard output starts afresh on each launch; the error file is
    // appended to, so it keeps the text of earlier launches.
    const int out =
        ::open(QFile::encodeName(outFile).constData(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    const int err =
        ::open(QFile::encodeName(errFile).constData(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0600);
    const pid_t pid = fork();
    if (pid == 0) {
        if (out >= 0)
            dup2(out, 1);
        if (err >= 0)
            dup2(err, 2);
        // This returns only on failure. _exit then skips the exit handlers and stdio buffers
        // copied from the parent, and the parent learns of the failure only by waiting for the
        // child.
        execvpe(args[0], args.data(), envp.data());
        _exit(127);
    }
    if (out >= 0)
        ::close(out);
    if (err >= 0)
        ::close(err);
    return pid;
}

// The guard matters because kill() with 0 or -1 would signal a whole process group or every
// process it may reach. Waiting is 200 rounds of 10 ms, about 2 s, and pid becomes -1 once reaped,
// since the system may give the number to another process.
void endProcess(pid_t& pid, int signal) {
    if (pid <= 0)
        return;
    ::kill(pid, signal);
    // A well-behaved process ends on SIGTERM within moments; one that does not
    // is killed.
    for (int i = 0; i < 200; ++i) {
        if (waitpid(pid, nullptr, WNOHANG) == pid) {
            pid = -1;
            return;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    ::kill(pid, SIGKILL);
    waitpid(pid, nullptr, 0);
    pid = -1;
}

// Probes with a real connection and closes it at once; a socket file that nobody listens on yet
// gives false.
bool accepts(const QString& socketPath) {
    const QByteArray path = QFile::encodeName(socketPath);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    // The >= keeps one byte of the zeroed sun_path as terminator: with Linux's 108 bytes, the
    // longest path that passes is 107.
    if (static_cast<std::size_t>(path.size()) >= sizeof address.sun_path)
        return false;
    std::memcpy(address.sun_path, path.constData(), static_cast<std::size_t>(path.size()));
    const int fd = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0)
        return false;
    const bool ok = ::connect(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0;
    ::close(fd);
    return ok;
}

} // namespace

PrivateSoundServer::PrivateSoundServer() : dir_(QDir::tempPath() + QStringLiteral("/snd-XXXXXX")) {}

PrivateSoundServer::~PrivateSoundServer() {
    endProcess(pid_, SIGTERM);
}

QString PrivateSoundServer::address() const {
    // The name "native" has to match the socket path that start() passes to the server.
    return QStringLiteral("unix:") + dir_.filePath(QStringLiteral("native"));
}

void PrivateSoundServer::useForThisProcess() const {
    // Affects clients that read the variable afterwards. The server itself never sees it, because
    // start() removes PULSE_SERVER from the child's environment.
    qputenv("PULSE_SERVER", address().toLocal8Bit());
}

QString PrivateSoundServer::log() const {
    QFile file(dir_.filePath(QStringLiteral("server.log")));
    return file.open(QIODevice::ReadOnly) ? QString::fromLocal8Bit(file.readAll()) : QString();
}

bool PrivateSoundServer::start(std::string& error) {
    if (pid_ > 0)
        return true;
    if (!dir_.isValid()) {
        error = "no temporary folder";
        return false;
    }
    const QString root = dir_.path();
    for (const char* sub : {"home", "run", "state", "config"})
        QDir(root).mkpath(QString::fromLatin1(sub));
    // A runtime folder is expected to be open to its owner alone, mode 0700.
    QFile::setPermissions(root + QStringLiteral("/run"),
                          QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    const std::string r = root.toStdString();
    const std::string socketPath = r + "/native";
    // With -n no default script is loaded, so the modules listed here are the whole setup.
    // --daemonize=no keeps the server in the forked process, so pid_ is the one to signal and wait
    // for, and --exit-idle-time=-1 keeps it alive while no client is connected.
    const std::vector<std::string> argv = {
        "pulseaudio", "-n", "--daemonize=no", "--exit-idle-time=-1", "--use-pid-file=no", "--system=no",
        "--realtime=no", "--high-priority=no", "--log-target=stderr",
        // The sink first: once the socket answers, there is somewhere to play.
        "--load=module-null-sink sink_name=cues rate=44100",
        "--load=module-native-protocol-unix auth-anonymous=1 socket=" + socketPath};
    // Every folder the server might look in is moved under the temporary one, and the bus address
    // names a path that is not created here, keeping it off the desktop's session bus.
    const std::vector<std::string> environment = {"HOME=" + r + "/home",
                                                  "XDG_RUNTIME_DIR=" + r + "/run",
                                                  "PULSE_RUNTIME_PATH=" + r + "/run",
                                                  "PULSE_STATE_PATH=" + r + "/state",
                                                  "XDG_CONFIG_HOME=" + r + "/config",
                                                  "DBUS_SESSION_BUS_ADDRESS=unix:path=" + r + "/no-bus",
                                                  "PULSE_SERVER",
                                                  "DISPLAY"};
    pid_ = spawn(argv, environment, dir_.filePath(QStringLiteral("server.out")),
                 dir_.filePath(QStringLiteral("server.log")));
    if (pid_ < 0) {
        error = std::string("fork: ") + std::strerror(errno);
        return false;
    }
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(15);
    while (std::chrono::steady_clock::now() < deadline) {
        int status = 0;
        // Checked before the socket so that a child that has died, for instance with 127 after a
        // failed exec, is reported within moments instead of after 15 s.
        if (waitpid(pid_, &status, WNOHANG) == pid_) {
            pid_ = -1;
            error = "pulseaudio ended at once: " + log().trimmed().right(600).toStdString();
            return false;
        }
        if (accepts(QString::fromStdString(socketPath)))
            return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    // The child is ended before log() is read, so the message has the last of its output, and pid_
    // is -1 again for another start().
    endProcess(pid_, SIGKILL);
    error = "pulseaudio did not take connections within 15 s: " + log().trimmed().right(600).toStdString();
    return false;
}

void PrivateSoundServer::kill() {
    if (pid_ <= 0)
        return;
    ::kill(pid_, SIGKILL);
    // Waiting here means the process is gone when kill() returns. start() can then launch a new
    // server on the same address.
    waitpid(pid_, nullptr, 0);
    pid_ = -1;
}

MonitorRecording::MonitorRecording(const PrivateSoundServer& server, int rate)
    : server_(server), rate_(rate), dir_(QDir::tempPath() + QStringLiteral("/rec-XXXXXX")) {}

MonitorRecording::~MonitorRecording() {
    stop();
}

bool MonitorRecording::start(std::string& error) {
    // A second start ends the earlier recording first; spawn() then empties samples.raw, so
    // samples() returns the new recording alone.
    stop();
    if (!dir_.isValid()) {
        error = "no temporary folder";
        return false;
    }
    const std::vector<std::string> argv = {"parec",
                                           "--server=" + server_.address().toStdString(),
                                           "--device=" + PrivateSoundServer::monitorSource().toStdString(),
                                           "--raw",
                                           "--format=s16le",
                                           "--channels=1",
                                           "--rate=" + std::to_string(rate_),
                                           "--latency-msec=20",
                                           "--client-name=monitor"};
    // True means the child was forked, not that samples are already arriving.
    pid_ = spawn(argv, {}, dir_.filePath(QStringLiteral("samples.raw")),
                 dir_.filePath(QStringLiteral("parec.log")));
    if (pid_ < 0) {
        error = std::string("fork: ") + std::strerror(errno);
        return false;
    }
    return true;
}

void MonitorRecording::stop() {
    endProcess(pid_, SIGTERM);
}

std::vector<std::int16_t> MonitorRecording::samples() const {
    QFile file(dir_.filePath(QStringLiteral("samples.raw")));
    std::vector<std::int16_t> out;
    if (!file.open(QIODevice::ReadOnly))
        return out;
    const QByteArray bytes = file.readAll();
    // The file may be read while parec is still writing, so an odd last byte is left out: 5 bytes
    // give 2 samples.
    out.resize(static_cast<std::size_t>(bytes.size() / 2));
    // Low byte first, as s16le stores it: FE FF becomes 0xFFFE, which is -2. Without the cast to
    // uint8_t a low byte of 0x80 or more would be sign-extended and overwrite the high one.
    for (std::size_t i = 0; i < out.size(); ++i)
        out[i] = static_cast<std::int16_t>(
            static_cast<std::uint8_t>(bytes[static_cast<qsizetype>(2 * i)]) |
            (static_cast<std::uint8_t>(bytes[static_cast<qsizetype>(2 * i + 1)]) << 8));
    return out;
}

} // namespace fingrel
