#include "YandexTranslate.h"

#include "DownloadCheck.h"
#include "platform/AppSettings.h"
#include "platform/NetworkAccess.h"

#include <QNetworkReply>

YandexTranslate::YandexTranslate(QObject* parent) : QObject(parent) {}

YandexTranslate::~YandexTranslate()
{
    if (!m_reply)
        return;
    m_reply->disconnect(this);
    m_reply->abort();
    m_reply->deleteLater();
}

QUrl YandexTranslate::requestUrl(const QString& text, const QString& pair)
{
    QUrl url(AppSettings::text(AppSettings::TranslateUrl,
                               QStringLiteral("https://translate.yandex.net/api/v1.5/tr.json/translate")));
    // No key is built in; the installation's configuration gives it.
    const QString key = AppSettings::text(AppSettings::TranslateKey);
    // Every value percent-encoded: a "+" left as is would read as a blank.
    const QByteArray query = "lang=" + QUrl::toPercentEncoding(pair) + "&key=" + QUrl::toPercentEncoding(key)
        + "&text=" + QUrl::toPercentEncoding(text);
    url.setQuery(QString::fromLatin1(query), QUrl::StrictMode);
    return url;
}

void YandexTranslate::search(const QString& text, const QString& pair)
{
    const QUrl url = requestUrl(text, pair);
    if (!url.isValid() || url.scheme().isEmpty()) {
        QMetaObject::invokeMethod(this, &YandexTranslate::error, Qt::QueuedConnection);
        return;
    }
    QNetworkReply* reply = NetworkAccess::get(QNetworkRequest(url));
    m_reply = reply;
    connect(reply, &QNetworkReply::finished, this, [this, reply] {
        m_reply = nullptr;
        reply->deleteLater();
        const QByteArray body = reply->isOpen() ? reply->readAll() : QByteArray();
        // A refusal with an error status and a body (wrong key, unknown pair) is
        // still the service's answer; only a transfer that broke is a failure.
        const bool answered = NetworkAccess::refusal(reply).isEmpty()
            && DownloadCheck::unfinished(reply, body.size()).isEmpty()
            && (reply->error() == QNetworkReply::NoError || !body.isEmpty());
        if (!answered) {
            // errorString() names the address, key included: log the status only.
            qWarning() << "translation failed, status"
                       << reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt() << reply->error();
            emit error();
            return;
        }
        m_data = QString::fromUtf8(body);
        emit success();
    });
}
