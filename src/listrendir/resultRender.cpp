#include "resultRender.h"

#include "platform/AppPaths.h"

#include <QFile>

QString resultRender::decorationFor(int successpoint)
{
    return successpoint == MedalScore ? QStringLiteral("assets/status/medal.png")
                                      : QStringLiteral("assets/status/nomedal.png");
}

QUrl resultRender::fileUrl(const QString& path)
{
    if (path.isEmpty())
        return {};
    const QUrl url = QUrl(path).isRelative() ? QUrl::fromLocalFile(path) : QUrl(path);
    // A missing picture shows as none, without a warning per row.
    if (url.isLocalFile() && !QFile::exists(url.toLocalFile()))
        return {};
    return url;
}

void resultRender::setWord(const vukObject& w)
{
    if (w == m_word)
        return;
    m_word = w;
    emit wordChanged();
}

QUrl resultRender::decoration() const { return QUrl::fromLocalFile(AppPaths::appFile(decorationFor(m_word.successpoint))); }
