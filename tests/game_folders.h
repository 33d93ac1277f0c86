// SPDX-License-Identifier: GPL-3.0-or-later
// A temporary home folder and an installed-looking program folder (bin/ and Resources/) for one test, small
// helpers to write and read the files in them (named by any bytes), a desktop trash of the test's own, an ordinary
// user for tests run by root, the bytes a call reads, a nearly full disk, pipes, and a bound on a call that could
// hang.
#pragma once

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <QDeadlineTimer>
#include <QDirIterator>
#include <QThread>

#include <atomic>
#include <csignal>
#include <fcntl.h>
#include <functional>
#include <sys/resource.h>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

struct GameFolders {
    QTemporaryDir root;
    QString home = root.filePath("home");
    QString executable = root.filePath("app/bin/tessaloop");
    QString resources = root.filePath("app/Resources/");
    QString data = home + "/Library/Application Support/Fenwarra/Tessaloop/";

    GameFolders()
    {
        QDir().mkpath(home);
        QDir().mkpath(resources);
        QDir().mkpath(root.filePath("app/bin"));
    }

    static void Write(const QString &path, const QByteArray &bytes)
    {
        QDir().mkpath(path.left(path.lastIndexOf('/')));
        QFile file(path);
        if (file.open(QIODevice::WriteOnly))
            file.write(bytes);
    }

    static void SetModified(const QString &path, const QDateTime &when)
    {
        QFile file(path);
        if (file.open(QIODevice::ReadWrite))
            file.setFileTime(when, QFileDevice::FileModificationTime);
    }

    static QByteArray Read(const QString &path)
    {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    // A file named by bytes that need not be UTF-8, which no Qt file class can name.
    static void WriteNamed(const QByteArray &path, const QByteArray &bytes)
    {
        const int handle = ::open(path.constData(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        if (handle >= 0) {
            (void)::write(handle, bytes.constData(), size_t(bytes.size()));
            ::close(handle);
        }
    }
    static QByteArray ReadNamed(const QByteArray &path)
    {
        QByteArray bytes;
        const int handle = ::open(path.constData(), O_RDONLY);
        if (handle < 0)
            return "<missing>";
        char part[4096];
        for (ssize_t got; (got = ::read(handle, part, sizeof part)) > 0;)
            bytes.append(part, got);
        ::close(handle);
        return bytes;
    }
};

// The desktop of a test program: HOME and XDG_DATA_HOME point into a temporary folder while it lives, so that
// deleted players' files go to a trash of the test's own and never to the real user's.
class TestDesktop {
public:
    TestDesktop()
        : saved_home_(qgetenv("HOME")), saved_data_home_(qgetenv("XDG_DATA_HOME")),
          had_data_home_(qEnvironmentVariableIsSet("XDG_DATA_HOME"))
    {
        QDir().mkpath(root_.filePath("data"));
        qputenv("HOME", root_.path().toUtf8());
        qputenv("XDG_DATA_HOME", root_.filePath("data").toUtf8());
    }
    ~TestDesktop()
    {
        qputenv("HOME", saved_home_);
        if (had_data_home_)
            qputenv("XDG_DATA_HOME", saved_data_home_);
        else
            qunsetenv("XDG_DATA_HOME");
    }
    QString Root() const { return root_.path(); }
    QString Trash() const { return root_.filePath("data/Trash"); }
    QString TrashedFile(const QString &name) const { return root_.filePath("data/Trash/files/" + name); }
    void EmptyTrash() const { QDir(root_.filePath("data/Trash")).removeRecursively(); }
    // A trash that cannot be made: the desktop's data folder is a file.
    void BreakTrash() const
    {
        GameFolders::Write(root_.filePath("not-a-folder"), "x");
        qputenv("XDG_DATA_HOME", root_.filePath("not-a-folder").toUtf8());
    }
    void MendTrash() const { qputenv("XDG_DATA_HOME", root_.filePath("data").toUtf8()); }

private:
    QTemporaryDir root_;
    QByteArray saved_home_, saved_data_home_;
    bool had_data_home_;
};

// Root may read any file, whatever its permissions say. While this lives, a test run by root runs as the ordinary
// user "nobody", who is given the folder, so that a file the player cannot read is one the test cannot read
// either; a test run by an ordinary user stays as it is.
class OrdinaryUser {
public:
    explicit OrdinaryUser(const QString &folder) : OrdinaryUser(QStringList{folder}) {}
    explicit OrdinaryUser(const QStringList &folders)
    {
        if (geteuid() != 0)
            return;
        for (const QString &folder : folders) {
            Give(folder);
            QDirIterator it(folder, QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot | QDir::System,
                            QDirIterator::Subdirectories);
            while (it.hasNext())
                Give(it.next());
        }
        active_ = setegid(nobody) == 0 && seteuid(nobody) == 0;
    }
    // Runs `call` as root again, where the test was started by root.
    template <typename Call>
    static void AsRoot(Call call)
    {
        const uid_t user = geteuid();
        const gid_t group = getegid();
        const bool switched = user != 0 && getuid() == 0 && seteuid(0) == 0 && setegid(0) == 0;
        call();
        if (switched && setegid(group) == 0)
            (void)seteuid(user);
    }
    ~OrdinaryUser()
    {
        if (active_ && seteuid(0) == 0)
            (void)setegid(0);
    }
    OrdinaryUser(const OrdinaryUser &) = delete;
    OrdinaryUser &operator=(const OrdinaryUser &) = delete;

private:
    static constexpr uid_t nobody = 65534;
    static void Give(const QString &path) { (void)lchown(QFile::encodeName(path).constData(), nobody, nobody); }
    bool active_ = false;
};

// The bytes this process has read from files so far, as the system counts them.
inline qint64 BytesRead()
{
    QFile io("/proc/self/io");
    if (!io.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray &line : io.readAll().split('\n'))
        if (line.startsWith("rchar:"))
            return line.mid(6).trimmed().toLongLong();
    return -1;
}

// The bytes a call reads from files, but for those of the count itself.
inline qint64 BytesReadBy(const std::function<void()> &call)
{
    const qint64 counting = BytesRead() - BytesRead();
    const qint64 before = BytesRead();
    call();
    return BytesRead() - before + counting;
}

// A nearly full disk while it lives: no file can grow past `bytes`, and a write beyond that fails as it would on a
// full disk (SIGXFSZ is ignored, so the write returns an error instead of ending the process). Neither root nor
// a mount is needed.
class NearlyFullDisk {
public:
    explicit NearlyFullDisk(rlim_t bytes)
    {
        getrlimit(RLIMIT_FSIZE, &saved_);
        saved_handler_ = std::signal(SIGXFSZ, SIG_IGN);
        rlimit limited = saved_;
        limited.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &limited);
    }
    ~NearlyFullDisk()
    {
        setrlimit(RLIMIT_FSIZE, &saved_);
        std::signal(SIGXFSZ, saved_handler_);
    }
    NearlyFullDisk(const NearlyFullDisk &) = delete;
    NearlyFullDisk &operator=(const NearlyFullDisk &) = delete;

private:
    rlimit saved_{};
    void (*saved_handler_)(int) = SIG_DFL;
};

// Runs `call` on a thread of its own and gives it `seconds` to end. A call still running then has hung: `release`
// is run every tenth of a second until the call ends (it must make it end, as opening the other end of a pipe the
// call waits on does), and the answer is false. A call that nothing releases ends the test program, so that a test
// fails and never hangs.
inline bool EndsWithin(int seconds, const std::function<void()> &call, const std::function<void()> &release)
{
    std::atomic<bool> done = false;
    std::thread thread([&] {
        call();
        done = true;
    });
    const QDeadlineTimer in_time(seconds * 1000);
    while (!done && !in_time.hasExpired())
        QThread::msleep(5);
    const bool ended = done;
    const QDeadlineTimer given_up(20000);
    while (!done) {
        if (given_up.hasExpired())
            qFatal("a call that hung could not be released");
        release();
        QThread::msleep(100);
    }
    thread.join();
    return ended;
}

// A pipe in the file system, and what lets a reader that waits on it go: its other end opened, and closed again.
inline bool MakePipe(const QString &path)
{
    QDir().mkpath(path.left(path.lastIndexOf('/')));
    return mkfifo(QFile::encodeName(path).constData(), 0644) == 0;
}
inline void OpenPipesOtherEnd(const QString &path)
{
    const int handle = ::open(QFile::encodeName(path).constData(), O_WRONLY | O_NONBLOCK);
    if (handle >= 0)
        ::close(handle);
}
