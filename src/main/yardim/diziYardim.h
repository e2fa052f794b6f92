#pragma once

#include "RandomSource.h"

#include <QList>
#include <QVariantList>

// Shuffling. Stateless; make one where needed.
class diziYardim
{
public:
    // A new list with the same items in a uniformly random order; the input
    // stays as it is. Takes a random item of a shrinking copy each time.
    template <class T>
    QList<T> shuffle(const QList<T>& items) const
    {
        QList<T> rest = items;
        QList<T> out;
        out.reserve(rest.size());
        while (!rest.isEmpty()) {
            qsizetype i = qsizetype(RandomSource::next() * double(rest.size()));
            if (i >= rest.size())
                i = rest.size() - 1;
            out.append(rest.takeAt(i));
        }
        return out;
    }
    QVariantList shuffle(const QVariantList& items) const { return shuffle<QVariant>(items); }
};
