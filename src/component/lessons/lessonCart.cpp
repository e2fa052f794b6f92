#include "lessonCart.h"

#include "platform/ResourceManager.h"

void lessonCart::prepare()
{
    ResourceManager* r = ResourceManager::instance();
    m_start = r->getString(QStringLiteral("buttons"), QStringLiteral("LEVEL_START"));
    m_close = r->getString(QStringLiteral("buttons"), QStringLiteral("CLOSE"));
}
