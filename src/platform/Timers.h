#pragma once

#include <QObject>
#include <QPointer>
#include <QTimer>

#include <functional>

// Every timer that paces the flow goes through here, so tests can run the
// same sequences with time scaled down, or with a clock they move by hand.
namespace Timers {

void setScale(double factor);
double scale();
int scaled(int ms);

// A timer with the given interval (scaled), owned by parent, not started.
QTimer* make(QObject* parent, int ms, bool singleShot);

// A clock that only moves when told: while it is on, singleShot() waits for
// advance() instead of the event loop. Turning it off drops what is pending.
void setManual(bool on);
bool manual();
// Moves the clock on by ms and runs each one-shot that falls due, in order of
// its due time; one started by another runs too when it falls within ms.
void advance(int ms);
// One-shots waiting on the manual clock (those whose context still lives).
int pending();

namespace detail {
void addManual(int ms, const QObject* context, std::function<void()> f);
}

template <class Functor>
void singleShot(int ms, const QObject* context, Functor&& f)
{
    if (manual()) {
        detail::addManual(ms, context, std::function<void()>(std::forward<Functor>(f)));
        return;
    }
    QTimer::singleShot(scaled(ms), context, std::forward<Functor>(f));
}

} // namespace Timers
