#pragma once

#include <QList>

// Chooses the candidate pictures of a yes/no question. Stateless.
class EvetHayirServis
{
public:
    // The asked index and its two neighbours in the level (1 and 2 for the
    // first word, 38 and 37 for the last), in random order; the first one is
    // the picture shown.
    QList<int> yesnosiklari(int soruNo) const;

    static constexpr int lastIndex = 39; // a level holds 40 words
};
