#include "lessonCart.h"

#include "platform/ResourceManager.h"

void lessonCart::show(LevelObj* level)
{
    m_level = level;
    PopupDialog::show();
}

QRectF lessonCart::placeFor(const QSizeF& s) const
{
    const qreal w = 0.9 * s.width();
    const qreal h = 0.6 * s.height();
    return QRectF((s.width() - w) / 2, (s.height() - h) / 2, w, h);
}

void lessonCart::prepare()
{
    ResourceManager* r = ResourceManager::instance();
    m_start = r->getString(QStringLiteral("buttons"), QStringLiteral("LEVEL_START"));
    m_close = r->getString(QStringLiteral("buttons"), QStringLiteral("CLOSE"));
}
