#pragma once

#include <QObject>
#include <QTimer>

// Every timer that paces the flow goes through here, so tests can run the
// same sequences with time scaled down.
namespace Timers {

void setScale(double factor);
double scale();
int scaled(int ms);

// A timer with the given interval (scaled), owned by parent, not started.
QTimer* make(QObject* parent, int ms, bool singleShot);

template <class Functor>
void singleShot(int ms, const QObject* context, Functor&& f)
{
    QTimer::singleShot(scaled(ms), context, std::forward<Functor>(f));
}

} // namespace Timers
