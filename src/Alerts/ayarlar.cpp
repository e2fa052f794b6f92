#include "ayarlar.h"

#include "platform/ResourceManager.h"

QRectF ayarlar::placeFor(const QSizeF& s) const
{
    const qreal w = 0.9 * s.width();
    const qreal h = 0.5 * s.height();
    return QRectF((s.width() - w) / 2, (s.height() - h) / 2, w, h);
}

void ayarlar::prepare()
{
    ResourceManager* r = ResourceManager::instance();
    m_title = r->getString(QStringLiteral("buttons"), QStringLiteral("SETTINGS"));
    m_close = r->getString(QStringLiteral("buttons"), QStringLiteral("CLOSE"));
}
