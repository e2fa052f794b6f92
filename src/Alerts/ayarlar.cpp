#include "ayarlar.h"

#include "platform/ResourceManager.h"

void ayarlar::prepare()
{
    ResourceManager* r = ResourceManager::instance();
    m_title = r->getString(QStringLiteral("buttons"), QStringLiteral("SETTINGS"));
    m_close = r->getString(QStringLiteral("buttons"), QStringLiteral("CLOSE"));
}
