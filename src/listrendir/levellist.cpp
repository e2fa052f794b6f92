#include "levellist.h"

#include "main/yardim/general.h"
#include "platform/AppPaths.h"
#include "platform/ResourceManager.h"

#include <QFile>

#include <algorithm>

levellist::levellist(QQuickItem* parent) : QQuickItem(parent)
{
    connect(this, &levellist::levelChanged, this, &levellist::accessibleNameChanged);
    connect(ResourceManager::instance(), &ResourceManager::localeChainChanged, this,
            &levellist::accessibleNameChanged);
}

QString levellist::accessibleName() const
{
    if (!m_level)
        return {};
    return ResourceManager::instance()->getString(QStringLiteral("buttons"),
                                                  open() ? QStringLiteral("LEVEL_TILE")
                                                         : QStringLiteral("LEVEL_TILE_LOCKED"),
                                                  {number(), title(), percent()});
}

QUrl levellist::iconFor(int levelId)
{
    const QString file = AppPaths::appFile(QStringLiteral("assets/levelicons/%1.png").arg(levelId));
    return QFile::exists(file) ? QUrl::fromLocalFile(file) : QUrl();
}

int levellist::percentOf(const LevelObj& l)
{
    const int sum = l.levelpoint() + l.konus() + l.oku() + l.dinle() + l.yaz();
    return std::clamp(sum * 100 / 240, 0, 100);
}

void levellist::setLevel(LevelObj* level)
{
    if (m_level == level)
        return;
    if (m_level)
        disconnect(m_level, nullptr, this, nullptr);
    m_level = level;
    if (m_level)
        connect(m_level, &LevelObj::fieldChanged, this, &levellist::levelChanged);
    emit levelChanged();
}

QString levellist::title() const { return m_level ? general().getLangTitle(*m_level) : QString(); }
