#include "langsrender.h"

#include "main/yardim/general.h"
#include "platform/AppPaths.h"

#include <QFile>

langsrender::langsrender(QQuickItem* parent) : QQuickItem(parent) {}

QUrl langsrender::iconFor(int langId)
{
    const QString file = AppPaths::appFile(QStringLiteral("assets/langicons/%1.png").arg(langId));
    return QFile::exists(file) ? QUrl::fromLocalFile(file) : QUrl();
}

QString langsrender::nameOf(const langObje* lang, bool turkish)
{
    if (!lang)
        return {};
    return turkish ? lang->show() : lang->eng();
}

void langsrender::setLang(langObje* lang)
{
    if (m_lang == lang)
        return;
    if (m_lang)
        disconnect(m_lang, nullptr, this, nullptr);
    m_lang = lang;
    if (m_lang)
        connect(m_lang, &langObje::fieldChanged, this, &langsrender::langChanged);
    emit langChanged();
}

QString langsrender::label() const
{
    return nameOf(m_lang, general().getDeviceLang() == QLatin1String("tr"));
}
