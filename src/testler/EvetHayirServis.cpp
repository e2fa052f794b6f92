/*
 * Builds three indexes around the asked one, turning inward at both ends, and shuffles them; 5
 * gives 4, 6, 5.
 */
#include "EvetHayirServis.h"

#include "main/yardim/diziYardim.h"

QList<int> EvetHayirServis::yesnosiklari(int soruNo) const
{
    QList<int> candidates;
    if (soruNo <= 0)
        candidates = {1, 2, 0};
    else if (soruNo >= lastIndex)
        candidates = {lastIndex - 1, lastIndex - 2, lastIndex};
    else
        candidates = {soruNo - 1, soruNo + 1, soruNo};
    return diziYardim().shuffle(candidates);
}
