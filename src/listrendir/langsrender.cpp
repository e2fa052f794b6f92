#include "langsrender.h"

#include "main/yardim/general.h"
#include "platform/AppPaths.h"

#include <QFile>

langsrender::langsrender(QQuickItem* parent) : LangRenderer(parent) {}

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

QString langsrender::label() const
{
    return nameOf(lang(), general().getDeviceLang() == QLatin1String("tr"));
}
