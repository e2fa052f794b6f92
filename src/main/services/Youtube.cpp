#include "Youtube.h"

#include "DownloadCheck.h"
#include "vuk/contentObje.h"

#include <QDir>
#include <QFileInfo>
#include <QNetworkReply>
#include <QSaveFile>
#include <QTimer>

Youtube::Youtube(contentObje* content, const QString& targetFile, QObject* progress, QObject* parent)
    : QObject(parent), m_target(targetFile), m_progress(progress)
{
    if (!content || !isSafeName(content->name())) {
        failLater(QStringLiteral("unsafe video name"));
        return;
    }
    const QString clean = QDir::cleanPath(targetFile);
    if (targetFile.isEmpty() || clean.split(QLatin1Char('/')).contains(QStringLiteral(".."))
        || QFileInfo(clean).fileName() != content->name() + QStringLiteral(".mp4")) {
        failLater(QStringLiteral("bad target file ") + targetFile);
        return;
    }
    m_target = clean;
    const QUrl url(content->url());
    if (!DownloadCheck::isFetchable(url)) {
        failLater(QStringLiteral("cannot fetch ") + content->url());
        return;
    }
    m_reply = m_net.get(DownloadCheck::request(url));
    connect(m_reply, &QNetworkReply::downloadProgress, this, [this](qint64 received, qint64 total) {
        if (total > 0 && m_progress)
            m_progress->setProperty("value", double(received) * 100.0 / double(total));
    });
    connect(m_reply, &QNetworkReply::finished, this, &Youtube::onFinished);
}

bool Youtube::isSafeName(const QString& name)
{
    return !name.isEmpty() && !name.contains(QLatin1Char('/')) && !name.contains(QLatin1Char('\\'))
        && !name.contains(QStringLiteral("..")) && !name.contains(QChar(0));
}

void Youtube::failLater(const QString& why)
{
    // Made and started in one step: the caller listens only after construction.
    QTimer::singleShot(0, this, [this, why] { fail(why); });
}

void Youtube::fail(const QString& why)
{
    if (m_done)
        return;
    m_done = true;
    m_lastError = why;
    emit error();
}

void Youtube::onFinished()
{
    QNetworkReply* reply = m_reply;
    reply->deleteLater();
    const QByteArray body = reply->readAll();
    const QString why = DownloadCheck::failure(reply, body.size());
    if (!why.isEmpty()) {
        fail(why);
        return;
    }
    if (!QDir().mkpath(QFileInfo(m_target).path())) {
        fail(QStringLiteral("cannot make the video folder"));
        return;
    }
    QSaveFile file(m_target);
    if (!file.open(QIODevice::WriteOnly) || file.write(body) != body.size() || !file.commit()) {
        fail(QStringLiteral("cannot write ") + m_target);
        return;
    }
    m_done = true;
    emit success();
}
