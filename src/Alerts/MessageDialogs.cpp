/*
 * Gives the two message dialogs their button texts, looked up in the "buttons" resources each time
 * one is shown.
 */
#include "bilgi.h"
#include "evethayir.h"

#include "platform/ResourceManager.h"

namespace {
QString buttons(const char* key)
{
    return ResourceManager::instance()->getString(QStringLiteral("buttons"), QLatin1String(key));
}
}

void bilgi::prepare() { m_yes = buttons("OK"); }

void evethayir::prepare()
{
    m_yes = buttons("YES");
    m_no = buttons("NO");
}
