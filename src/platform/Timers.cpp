/*
 * Keeps the time scale and the hand-moved clock used by the flow's timers. In manual mode
 * one-shots queue in g_pending, and advance() runs them by due time, moving g_now along. The state
 * is global and has no lock.
 */
#include "Timers.h"

#include <QList>

#include <algorithm>
#include <cmath>

namespace {

double g_scale = 1.0;

struct Pending
{
    qint64 due;
    quint64 order;
    QPointer<const QObject> context;
    std::function<void()> run;
};

bool g_manual = false;
qint64 g_now = 0;
quint64 g_order = 0;
QList<Pending> g_pending;

} // namespace

namespace Timers {

void setScale(double factor) { g_scale = factor; }
double scale() { return g_scale; }

int scaled(int ms)
{
    if (g_scale == 1.0)
        return ms;
    // With a factor of 0.1, 250 ms becomes 25; a negative result becomes 0.
    return std::max(0, static_cast<int>(std::lround(ms * g_scale)));
}

QTimer* make(QObject* parent, int ms, bool singleShot)
{
    auto* t = new QTimer(parent);
    t->setInterval(scaled(ms));
    t->setSingleShot(singleShot);
    return t;
}

void setManual(bool on)
{
    g_manual = on;
    // Switching in either direction empties the queue and restarts the clock at 0.
    g_pending.clear();
    g_now = 0;
}

bool manual() { return g_manual; }

int pending()
{
    // One whose context is gone never runs: it is not waiting any more.
    return int(std::count_if(g_pending.begin(), g_pending.end(), [](const Pending& p) { return !p.context.isNull(); }));
}

void advance(int ms)
{
    const qint64 until = g_now + std::max(0, ms);
    for (;;) {
        auto next = std::min_element(g_pending.begin(), g_pending.end(), [](const Pending& a, const Pending& b) {
            return a.due != b.due ? a.due < b.due : a.order < b.order;
        });
        if (next == g_pending.end() || next->due > until)
            break;
        // Taken out of the list before it runs, because the callback may add entries and
        // invalidate the iterator.
        Pending p = std::move(*next);
        g_pending.erase(next);
        // The clock stands at the due time during the callback: in advance(100), one due at 30
        // that starts another of 50 ms has it run at 80.
        g_now = p.due;
        if (p.context)
            p.run();
    }
    g_now = until;
}

namespace detail {
void addManual(int ms, const QObject* context, std::function<void()> f)
{
    // The delay is used unscaled, and the running number keeps equal due times in the order they
    // were added.
    g_pending.append(Pending{g_now + std::max(0, ms), g_order++, context, std::move(f)});
}
} // namespace detail

} // namespace Timers
