#pragma once

// For the start-up benchmark: with DORV_FIRST_FRAME_PROBE set, the first frame
// a window draws after arm() prints one line to standard output,
//   "frame <CLOCK_MONOTONIC ns> hwm <peak resident kB> rss <resident kB>",
// and the application quits. Header only: the bare comparison window uses it
// without linking the app.

#include <QCoreApplication>
#include <QFile>
#include <QQuickWindow>

#include <cstdio>
#include <ctime>

namespace FirstFrameProbe {

inline bool enabled() { return qEnvironmentVariableIsSet("DORV_FIRST_FRAME_PROBE"); }

// A line of /proc/self/status such as "VmHWM:", in kB.
inline long statusKb(const char* key)
{
    QFile f(QStringLiteral("/proc/self/status"));
    if (!f.open(QIODevice::ReadOnly))
        return -1;
    const QByteArray k(key);
    for (const QByteArray& line : f.readAll().split('\n'))
        if (line.startsWith(k))
            return line.mid(k.size()).trimmed().split(' ').value(0).toLong();
    return -1;
}

inline void arm(QQuickWindow* window)
{
    if (!window)
        return;
    // frameSwapped may come from the render thread: print there, quit on the GUI thread.
    auto once = std::make_shared<QAtomicInt>(0);
    QObject::connect(window, &QQuickWindow::frameSwapped, window, [once] {
        if (!once->testAndSetRelaxed(0, 1))
            return;
        timespec now{};
        clock_gettime(CLOCK_MONOTONIC, &now);
        std::printf("frame %lld hwm %ld rss %ld\n", static_cast<long long>(now.tv_sec) * 1000000000LL + now.tv_nsec,
                    statusKb("VmHWM:"), statusKb("VmRSS:"));
        std::fflush(stdout);
        QMetaObject::invokeMethod(QCoreApplication::instance(), &QCoreApplication::quit, Qt::QueuedConnection);
    }, Qt::DirectConnection);
    window->update();
}

} // namespace FirstFrameProbe
