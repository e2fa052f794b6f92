#include "DownloadCheck.h"

#include "platform/Timers.h"

#include <algorithm>

namespace DownloadCheck {

QNetworkRequest request(const QUrl& url)
{
    QNetworkRequest req(url);
    req.setTransferTimeout(std::max(1, Timers::scaled(IdleTimeoutMs)));
    return req;
}

bool isFetchable(const QUrl& url)
{
    const QString s = url.scheme().toLower();
    return url.isValid() && (s == QLatin1String("http") || s == QLatin1String("https") || url.isLocalFile());
}

namespace {
bool isStatusError(QNetworkReply::NetworkError e)
{
    // Qt reports an HTTP error status as a content or a server error.
    return (e >= QNetworkReply::ContentAccessDenied && e <= QNetworkReply::UnknownContentError)
        || (e >= QNetworkReply::InternalServerError && e <= QNetworkReply::UnknownServerError);
}
} // namespace

QString unfinished(QNetworkReply* reply, qint64 bodyBytes)
{
    const bool hasStatus = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).isValid();
    if (reply->error() != QNetworkReply::NoError && !(hasStatus && isStatusError(reply->error())))
        return reply->errorString();
    const QVariant length = reply->header(QNetworkRequest::ContentLengthHeader);
    if (length.isValid() && length.toLongLong() != bodyBytes
        && !reply->hasRawHeader("Content-Encoding"))
        return QStringLiteral("body cut short: %1 of %2 bytes").arg(bodyBytes).arg(length.toLongLong());
    return {};
}

QString failure(QNetworkReply* reply, qint64 bodyBytes)
{
    const QString why = unfinished(reply, bodyBytes);
    if (!why.isEmpty())
        return why;
    if (reply->error() != QNetworkReply::NoError)
        return reply->errorString();
    const QVariant status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute);
    if (status.isValid() && (status.toInt() < 200 || status.toInt() > 299))
        return QStringLiteral("HTTP status %1").arg(status.toInt());
    return {};
}

} // namespace DownloadCheck
