#include "resultRender.h"

#include "platform/AppPaths.h"

QString resultRender::decorationFor(int successpoint)
{
    return successpoint == MedalScore ? QStringLiteral("assets/status/medal.png")
                                      : QStringLiteral("assets/status/nomedal.png");
}

QUrl resultRender::fileUrl(const QString& path)
{
    if (path.isEmpty())
        return {};
    const QUrl url(path);
    return url.isRelative() ? QUrl::fromLocalFile(path) : url;
}

void resultRender::setWord(const vukObject& w)
{
    if (w == m_word)
        return;
    m_word = w;
    emit wordChanged();
}

QUrl resultRender::decoration() const { return QUrl::fromLocalFile(AppPaths::appFile(decorationFor(m_word.successpoint))); }
