/*
 * Hands the shared exercise base its writing texts and the level's yaz getter and setter, through
 * which it can reach that field.
 */
#include "yazma.h"

yazma::yazma(QQuickItem* parent)
    : Alistirma({"f", "WRITING", "COMPLATE_WRITING", "writing", &LevelObj::yaz, &LevelObj::setYaz}, parent)
{
}
