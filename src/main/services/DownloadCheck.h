#pragma once

#include <QNetworkReply>
#include <QNetworkRequest>
#include <QString>
#include <QUrl>

// What the content downloaders share: the idle time-out of a transfer and the
// test that a finished reply delivered a whole, successful body.
namespace DownloadCheck {

// Idle time-out of a content transfer (scaled by Timers), like the web requests.
inline constexpr int IdleTimeoutMs = 5000;

// A GET request with the idle time-out set.
QNetworkRequest request(const QUrl& url);

// Empty when the reply came to its end: no network error and as many body
// bytes as it announced, whatever its HTTP status; else why not.
QString unfinished(QNetworkReply* reply, qint64 bodyBytes);

// As unfinished(), and for HTTP also a 2xx status.
QString failure(QNetworkReply* reply, qint64 bodyBytes);

} // namespace DownloadCheck
