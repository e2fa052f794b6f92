#pragma once

// Ours against an outside tool: the usual table, then the ratios of real time.

#include <QMap>
#include <QString>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <vector>

class RatioReporter : public benchmark::ConsoleReporter
{
public:
    RatioReporter() : ConsoleReporter(OO_Tabular) {}

    void ReportRuns(const std::vector<Run>& runs) override
    {
        for (const Run& r : runs)
            if (!r.error_occurred && r.run_type == Run::RT_Iteration)
                m_times[QString::fromStdString(r.benchmark_name())] = r.GetAdjustedRealTime();
        ConsoleReporter::ReportRuns(runs);
    }

    // One line of ours against theirs and, when the tool's bare start-up was
    // measured, one more without it.
    void printRatio(const char* label, const QString& ours, const QString& theirs, const QString& startup,
                    const char* startupNote) const
    {
        const double o = m_times.value(ours, -1);
        const double t = m_times.value(theirs, -1);
        const double s = m_times.value(startup, -1);
        if (o > 0 && t > 0)
            std::printf("  %-18s %8.3f ms vs %8.3f ms  ratio %.3f\n", label, o, t, o / t);
        if (o > 0 && s > 0 && t > s)
            std::printf("  %-18s %8.3f ms vs %8.3f ms  ratio %.3f  (%s)\n", label, o, t - s, o / (t - s),
                        startupNote);
    }

private:
    QMap<QString, double> m_times;
};
