#pragma once

// Sides of a comparison run in turn, one run each per round, so that machine
// load and warm caches fall on every side alike. Each run is timed by the wall
// clock around its timed part only, so a child process's time counts in full.
// The first side starts the odd rounds, the last side the even ones.

#include <QElapsedTimer>
#include <QList>
#include <QString>

#include <algorithm>
#include <cstdio>
#include <functional>

class Interleaved
{
public:
    // prepare (untimed) runs before each timed run; run returns false on failure.
    void add(const QString& name, std::function<bool()> run, std::function<void()> prepare = {})
    {
        m_sides.append({name, std::move(run), std::move(prepare), {}, {}});
    }

    // A side can time itself (a child process reporting its own figure):
    // measure returns the figure in ms, or a negative value on failure.
    void addMeasured(const QString& name, std::function<double()> measure, std::function<void()> prepare = {})
    {
        m_sides.append({name, {}, std::move(prepare), {}, std::move(measure)});
    }

    // One warm-up run of each side, then rounds of one run each. False when a run failed.
    bool run(int rounds)
    {
        for (Side& s : m_sides)
            if (once(s) < 0)
                return fail(s);
        for (Side& s : m_sides)
            s.ms.clear();
        for (int r = 0; r < rounds; ++r) {
            const bool reverse = r % 2 == 1;
            for (qsizetype i = 0; i < m_sides.size(); ++i) {
                Side& s = m_sides[reverse ? m_sides.size() - 1 - i : i];
                const double ms = once(s);
                if (ms < 0)
                    return fail(s);
                s.ms.append(ms);
            }
        }
        return true;
    }

    double median(const QString& name) const { return medianOf(side(name).ms); }
    // The middle value (the upper one of an even count); -1 when empty.
    static double medianOf(QList<double> v)
    {
        std::sort(v.begin(), v.end());
        return v.isEmpty() ? -1 : v.at(v.size() / 2);
    }
    QList<double> times(const QString& name) const { return side(name).ms; }

    void printTable(const char* title) const
    {
        std::printf("%s\n", title);
        for (const Side& s : m_sides) {
            QList<double> v = s.ms;
            std::sort(v.begin(), v.end());
            if (v.isEmpty())
                continue;
            std::printf("  %-34s median %9.3f ms  min %9.3f  max %9.3f  (%lld runs)\n", qPrintable(s.name),
                        v.at(v.size() / 2), v.first(), v.last(), static_cast<long long>(v.size()));
        }
    }

    // ours / theirs of the medians; theirs less a base side (e.g. a tool's bare start) when given.
    void printRatio(const char* label, const QString& ours, const QString& theirs, const QString& less = {}) const
    {
        const double o = median(ours), t = median(theirs), b = less.isEmpty() ? 0 : median(less);
        if (o <= 0 || t - b <= 0)
            return;
        std::printf("  %-28s %9.3f ms / %9.3f ms = ratio %.3f%s\n", label, o, t - b, o / (t - b),
                    less.isEmpty() ? "" : qPrintable(QStringLiteral("  (less %1)").arg(less)));
    }

private:
    struct Side
    {
        QString name;
        std::function<bool()> run;
        std::function<void()> prepare;
        QList<double> ms;
        std::function<double()> measure;
    };

    double once(Side& s)
    {
        if (s.prepare)
            s.prepare();
        if (s.measure)
            return s.measure();
        QElapsedTimer t;
        t.start();
        const bool ok = s.run();
        const double ms = t.nsecsElapsed() / 1e6;
        return ok ? ms : -1;
    }

    bool fail(const Side& s) const
    {
        std::fprintf(stderr, "a run of \"%s\" failed\n", qPrintable(s.name));
        return false;
    }

    const Side& side(const QString& name) const
    {
        for (const Side& s : m_sides)
            if (s.name == name)
                return s;
        static const Side none;
        return none;
    }

    QList<Side> m_sides;
};
