/*
 * Holds a picture tile's marks; a wrong tap disables it in two steps, the picture at once and the
 * whole tile after the fade.
 */
#include "touchme.h"

touchme::touchme(int number, const QString& str, const QUrl& resim, QObject* parent)
    : QObject(parent), m_number(number), m_str(str), m_resim(resim)
{
}

void touchme::markRight()
{
    m_imgtrue = true;
    emit changed();
}

void touchme::markWrong()
{
    m_imgwrong = true;
    m_myIMGEnabled = false;
    m_soluyor = true;
    emit changed();
}

void touchme::fadeEnded()
{
    // Ignores an end report when no fade is running.
    if (!m_soluyor)
        return;
    m_soluyor = false;
    m_enabled = false;
    emit changed();
}
