#include "Yukleyici.h"

#include "FileDownload.h"
#include "Zip.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFutureWatcher>

Yukleyici::Yukleyici(const QString& targetFolder, QObject* parent)
    : QObject(parent), m_target(QDir::cleanPath(QFileInfo(targetFolder).absoluteFilePath()))
{
}

Yukleyici::~Yukleyici() = default;

void Yukleyici::indir(const QString& address)
{
    if (m_busy)
        return; // one archive per downloader
    m_busy = true;
    // Remember what existed, so a failed archive takes its new folders with it.
    m_existingAncestor = m_target;
    while (!QFileInfo(m_existingAncestor).isDir() && QFileInfo(m_existingAncestor).path() != m_existingAncestor)
        m_existingAncestor = QFileInfo(m_existingAncestor).path();

    m_download = new FileDownload(this);
    connect(m_download, &FileDownload::progress, this, [this](double percent) {
        if (percent == m_progress)
            return;
        m_progress = percent;
        emit progressChanged();
    });
    connect(m_download, &FileDownload::finished, this, &Yukleyici::onFetched);
    // Whatever the status, a whole reply is the archive: an error page fails in the unpacking.
    m_download->start(QUrl(address), m_target + QStringLiteral("/file.zip"), false);
}

void Yukleyici::onFetched()
{
    FileDownload* download = m_download;
    download->deleteLater();
    if (!download->ok()) {
        m_busy = false;
        m_lastError = download->error();
        emit error();
        return;
    }
    emit success();

    const QString archive = m_target + QStringLiteral("/file.zip");
    // An error status is never content, even with an archive for a body.
    if (download->httpStatus() >= 400) {
        QFile::remove(archive);
        failUnpack(QStringLiteral("HTTP status %1").arg(download->httpStatus()));
        return;
    }
    // Unpacking can take seconds: off the window's thread, the result back here.
    auto* watcher = new QFutureWatcher<ZipResult>(this);
    connect(watcher, &QFutureWatcher<ZipResult>::finished, this, [this, watcher, archive] {
        watcher->deleteLater();
        const ZipResult r = watcher->result();
        if (!r.ok)
            QFile::remove(archive);
        onUnpacked(r.ok, r.error);
    });
    watcher->setFuture(Zip(m_target).unzipLater(archive));
}

void Yukleyici::onUnpacked(bool ok, const QString& why)
{
    if (!ok) {
        failUnpack(why);
        return;
    }
    m_busy = false;
    m_lastError.clear();
    emit zipsuccess();
}

void Yukleyici::failUnpack(const QString& why)
{
    m_busy = false;
    m_lastError = why;
    removeCreatedFolders();
    emit ziperror();
}

void Yukleyici::removeCreatedFolders()
{
    QString dir = m_target;
    while (dir.length() > m_existingAncestor.length() && QDir().rmdir(dir))
        dir = QFileInfo(dir).path();
}
