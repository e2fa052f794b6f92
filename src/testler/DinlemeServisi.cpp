/*
 * Picks the aligned block of four words around the asked index and shuffles it; index 6 gives
 * words 4 to 7.
 */
#include "DinlemeServisi.h"

#include "main/yardim/diziYardim.h"

QList<vukObject> DinlemeServisi::makeTouch(const QList<vukObject>& paket, int siksayi, int soruNo) const
{
    Q_UNUSED(siksayi);
    if (soruNo < 0 || soruNo >= paket.size())
        return {};
    const int first = soruNo - soruNo % 4;
    QList<vukObject> block;
    for (int i = first; i < first + 4 && i < paket.size(); ++i)
        block.append(paket.at(i));
    return diziYardim().shuffle(block);
}
