/*
 * Passes the shared exercise base the reading settings; adds no behaviour.
 */
#include "okuma.h"

okuma::okuma(QQuickItem* parent)
    : Alistirma({"p", "READING", "COMPLATE_READING", "popquiz", &LevelObj::oku, &LevelObj::setOku}, parent)
{
}
