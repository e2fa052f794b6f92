#include "baglantikontrol.h"

#include "platform/AppSettings.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QUrl>

baglantikontrol::baglantikontrol(QObject* parent) : QObject(parent), m_nam(new QNetworkAccessManager(this)) {}

QString baglantikontrol::address()
{
    return AppSettings::text(AppSettings::ReachabilityUrl, QStringLiteral("https://www.dorv.com.tr/"));
}

void baglantikontrol::check()
{
    const QUrl url(address());
    if (!url.isValid() || url.scheme().isEmpty() || url.host().isEmpty()) {
        QMetaObject::invokeMethod(this, &baglantikontrol::error, Qt::QueuedConnection);
        return;
    }
    QNetworkReply* reply = m_nam->get(QNetworkRequest(url));
    connect(reply, &QNetworkReply::finished, this, [this, reply] {
        reply->deleteLater();
        const QString page = QString::fromUtf8(reply->readAll());
        const QString expect = AppSettings::text(ExpectKey);
        if (reply->error() == QNetworkReply::NoError && !page.isEmpty() && page.startsWith(expect))
            emit success();
        else
            emit error();
    });
}
