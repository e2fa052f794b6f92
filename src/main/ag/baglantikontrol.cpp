#include "baglantikontrol.h"

#include "main/services/DownloadCheck.h"
#include "platform/AppSettings.h"
#include "platform/NetworkAccess.h"

#include <QNetworkReply>
#include <QUrl>

baglantikontrol::baglantikontrol(QObject* parent) : QObject(parent) {}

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
    QNetworkReply* reply = NetworkAccess::get(QNetworkRequest(url));
    connect(reply, &QNetworkReply::finished, this, [this, reply] {
        reply->deleteLater();
        const QByteArray body = reply->isOpen() ? reply->readAll() : QByteArray();
        const QString page = QString::fromUtf8(body);
        const QString expect = AppSettings::text(ExpectKey);
        // The page decides, not its HTTP status: an error page still proves the network reachable.
        const bool arrived =
            NetworkAccess::refusal(reply).isEmpty() && DownloadCheck::unfinished(reply, body.size()).isEmpty();
        if (arrived && !page.isEmpty() && page.startsWith(expect))
            emit success();
        else
            emit error();
    });
}
