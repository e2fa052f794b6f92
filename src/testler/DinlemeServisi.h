#pragma once

#include "vuk/vukObject.h"

#include <QList>

// Chooses the four words of a listening or reading question. Stateless.
class DinlemeServisi
{
public:
    // The aligned block of four that holds the asked index (b..b+3 with
    // b = index - index % 4), in random order. The option count is taken for
    // the callers' sake and changes nothing. Words missing from a short
    // package are left out rather than read past its end.
    QList<vukObject> makeTouch(const QList<vukObject>& paket, int siksayi, int soruNo) const;
};
