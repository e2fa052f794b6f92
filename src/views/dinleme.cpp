/*
 * Configures the Alistirma base with LevelObj's dinle getter and setter.
 */
#include "dinleme.h"

dinleme::dinleme(QQuickItem* parent)
    : Alistirma({"t", "LISTENING", "COMPLATE_LISTENING", "image", &LevelObj::dinle, &LevelObj::setDinle}, parent)
{
}
