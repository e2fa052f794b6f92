#include "Youtube.h"

#include "FileDownload.h"
#include "vuk/contentObje.h"

#include <QDir>
#include <QFileInfo>
#include <QTimer>
#include <QUrl>

Youtube::Youtube(contentObje* content, const QString& targetFile, QObject* parent)
    : QObject(parent), m_target(targetFile)
{
    if (!content || !isSafeName(content->name())) {
        failLater(QStringLiteral("unsafe video name"));
        return;
    }
    // Judge the path as given: cleaning it first would resolve a ".." away.
    if (targetFile.isEmpty() || targetFile.split(QLatin1Char('/')).contains(QStringLiteral(".."))
        || QFileInfo(targetFile).fileName() != content->name() + QStringLiteral(".mp4")) {
        failLater(QStringLiteral("bad target file ") + targetFile);
        return;
    }
    m_target = QDir::cleanPath(targetFile);
    m_download = new FileDownload(this);
    connect(m_download, &FileDownload::progress, this, [this](double percent) {
        if (percent == m_progress)
            return;
        m_progress = percent;
        emit progressChanged();
    });
    connect(m_download, &FileDownload::finished, this, [this] {
        m_download->deleteLater();
        if (!m_download->ok()) {
            fail(m_download->error());
            return;
        }
        m_done = true;
        emit success();
    });
    m_download->start(QUrl(content->url()), m_target, true);
}

Youtube::~Youtube() = default;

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
