#include "FileDownload.h"

#include "DownloadCheck.h"
#include "platform/NetworkAccess.h"

#include <QDir>
#include <QFileInfo>
#include <QNetworkReply>
#include <QSaveFile>
#include <QTimer>

namespace {
// What Qt may hold of a body before we have written it out.
constexpr qint64 kReadBuffer = 256 * 1024;
} // namespace

FileDownload::FileDownload(QObject* parent) : QObject(parent) {}

FileDownload::~FileDownload()
{
    if (m_reply) {
        m_reply->disconnect(this);
        m_reply->abort();
        m_reply->deleteLater();
    }
    if (m_file)
        m_file->cancelWriting();
}

void FileDownload::start(const QUrl& url, const QString& targetFile, bool requireSuccess)
{
    m_target = targetFile;
    m_requireSuccess = requireSuccess;
    if (!NetworkAccess::isAllowed(url)) {
        failLater(QStringLiteral("address refused: ") + url.toDisplayString(QUrl::RemoveUserInfo | QUrl::RemoveQuery));
        return;
    }
    m_existingAncestor = QFileInfo(m_target).path();
    while (!QFileInfo(m_existingAncestor).isDir() && QFileInfo(m_existingAncestor).path() != m_existingAncestor)
        m_existingAncestor = QFileInfo(m_existingAncestor).path();

    m_reply = NetworkAccess::get(DownloadCheck::request(url), NetworkAccess::Download);
    m_reply->setReadBufferSize(kReadBuffer);
    connect(m_reply, &QNetworkReply::downloadProgress, this, [this](qint64 received, qint64 total) {
        if (total > 0)
            emit progress(double(received) * 100.0 / double(total));
    });
    connect(m_reply, &QNetworkReply::readyRead, this, &FileDownload::onReadyRead);
    connect(m_reply, &QNetworkReply::finished, this, &FileDownload::onFinished);
}

void FileDownload::onReadyRead()
{
    if (m_done || !m_reply || !m_reply->isOpen())
        return;
    if (!m_file) {
        if (!QDir().mkpath(QFileInfo(m_target).path())) {
            fail(QStringLiteral("cannot make the folder of ") + m_target);
            return;
        }
        m_file = std::make_unique<QSaveFile>(m_target);
        if (!m_file->open(QIODevice::WriteOnly)) {
            fail(QStringLiteral("cannot write ") + m_target);
            return;
        }
    }
    char buffer[64 * 1024];
    for (;;) {
        const qint64 n = m_reply->read(buffer, sizeof buffer);
        if (n <= 0)
            break;
        if (m_file->write(buffer, n) != n) {
            fail(QStringLiteral("cannot write ") + m_target);
            return;
        }
        m_written += n;
    }
}

void FileDownload::onFinished()
{
    if (m_done || !m_reply)
        return;
    onReadyRead();
    if (m_done)
        return;
    QNetworkReply* reply = m_reply;
    m_status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    QString why = NetworkAccess::refusal(reply);
    if (why.isEmpty())
        why = m_requireSuccess ? DownloadCheck::failure(reply, m_written) : DownloadCheck::unfinished(reply, m_written);
    if (!why.isEmpty()) {
        fail(why);
        return;
    }
    m_reply = nullptr;
    reply->deleteLater();
    if (!m_file) {
        // An empty body still makes its (empty) file.
        if (!QDir().mkpath(QFileInfo(m_target).path())) {
            fail(QStringLiteral("cannot make the folder of ") + m_target);
            return;
        }
        m_file = std::make_unique<QSaveFile>(m_target);
        if (!m_file->open(QIODevice::WriteOnly)) {
            fail(QStringLiteral("cannot write ") + m_target);
            return;
        }
    }
    if (!m_file->commit()) {
        m_file.reset();
        fail(QStringLiteral("cannot write ") + m_target);
        return;
    }
    m_file.reset();
    m_done = true;
    m_ok = true;
    emit finished();
}

void FileDownload::failLater(const QString& why)
{
    QTimer::singleShot(0, this, [this, why] { fail(why); });
}

void FileDownload::fail(const QString& why)
{
    if (m_done)
        return;
    m_done = true;
    m_error = why;
    if (m_reply) {
        QNetworkReply* reply = m_reply;
        m_reply = nullptr;
        reply->disconnect(this);
        reply->abort();
        reply->deleteLater();
    }
    if (m_file) {
        m_file->cancelWriting();
        m_file.reset();
    }
    removeCreatedFolders();
    emit finished();
}

void FileDownload::removeCreatedFolders()
{
    if (m_existingAncestor.isEmpty())
        return;
    QString dir = QFileInfo(m_target).path();
    while (dir.length() > m_existingAncestor.length() && QDir().rmdir(dir))
        dir = QFileInfo(dir).path();
}
