#include "Yukleyici.h"

#include "DownloadCheck.h"
#include "Zip.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QNetworkReply>
#include <QTimer>

Yukleyici::Yukleyici(const QString& targetFolder, QObject* parent)
    : QObject(parent),
      m_target(QDir::cleanPath(QFileInfo(targetFolder).absoluteFilePath())),
      m_ownRange(new QObject(this))
{
    m_ownRange->setProperty("value", 0.0);
    m_range = m_ownRange;
}

void Yukleyici::setRange(QObject* control)
{
    if (m_range == control)
        return;
    m_range = control ? control : m_ownRange;
    emit rangeChanged();
}

void Yukleyici::indir(const QString& address)
{
    if (m_reply)
        return; // one archive per downloader
    m_done = false;
    const QUrl url(address);
    if (!DownloadCheck::isFetchable(url)) {
        // Reported after the caller has had the chance to listen.
        QTimer::singleShot(0, this, [this, address] { failFetch(QStringLiteral("cannot fetch ") + address); });
        return;
    }
    m_reply = m_net.get(DownloadCheck::request(url));
    connect(m_reply, &QNetworkReply::downloadProgress, this, [this](qint64 loaded, qint64 total) {
        if (total > 0 && m_range)
            m_range->setProperty("value", double(loaded) * 100.0 / double(total));
    });
    connect(m_reply, &QNetworkReply::finished, this, &Yukleyici::onFinished);
}

void Yukleyici::failFetch(const QString& why)
{
    if (m_done)
        return;
    m_done = true;
    m_lastError = why;
    emit error();
}

void Yukleyici::onFinished()
{
    QNetworkReply* reply = m_reply;
    reply->deleteLater();
    const QByteArray body = reply->readAll();
    // Whatever the status, a whole reply is the archive: an error page fails in the unpacking.
    const QString why = DownloadCheck::unfinished(reply, body.size());
    if (!why.isEmpty()) {
        failFetch(why);
        return;
    }

    // Remember what existed, so a failed archive takes its new folders with it.
    m_existingAncestor = m_target;
    while (!QFileInfo(m_existingAncestor).isDir() && QFileInfo(m_existingAncestor).path() != m_existingAncestor)
        m_existingAncestor = QFileInfo(m_existingAncestor).path();

    const QString archive = m_target + QStringLiteral("/file.zip");
    QFile file(archive);
    if (!QDir().mkpath(m_target) || !file.open(QIODevice::WriteOnly | QIODevice::Truncate)
        || file.write(body) != body.size() || !file.flush()) {
        file.close();
        QFile::remove(archive);
        removeCreatedFolders();
        failFetch(QStringLiteral("cannot save ") + archive);
        return;
    }
    file.close();
    emit success();

    // An error status is never content, even with an archive for a body.
    const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    if (status >= 400) {
        m_done = true;
        m_lastError = QStringLiteral("HTTP status %1").arg(status);
        QFile::remove(archive);
        removeCreatedFolders();
        emit ziperror();
        return;
    }

    Zip zip(m_target);
    bool unpacked = false;
    connect(&zip, &Zip::success, this, [&unpacked] { unpacked = true; });
    zip.unziple(archive);
    m_done = true;
    if (unpacked) {
        m_lastError.clear();
        emit zipsuccess();
    } else {
        m_lastError = zip.lastError();
        QFile::remove(archive);
        removeCreatedFolders();
        emit ziperror();
    }
}

void Yukleyici::removeCreatedFolders()
{
    QString dir = m_target;
    while (dir.length() > m_existingAncestor.length() && QDir().rmdir(dir))
        dir = QFileInfo(dir).path();
}
