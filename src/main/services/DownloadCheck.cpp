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

namespace {
// Qt turns an HTTP error status into a reply error (content, protocol, proxy
// or server kind); only the network layer's own errors mean the reply broke.
bool isStatusError(QNetworkReply* reply)
{
    const QVariant status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute);
    const bool errorStatus = status.isValid() && (status.toInt() < 200 || status.toInt() > 299);
    return errorStatus && reply->error() >= QNetworkReply::ProxyConnectionRefusedError;
}
} // namespace

QString unfinished(QNetworkReply* reply, qint64 bodyBytes)
{
    if (reply->error() != QNetworkReply::NoError && !isStatusError(reply))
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
