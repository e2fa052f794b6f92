#include "baslangic.h"

#include "dorv.h"
#include "Alerts/bilgi.h"
#include "main/veritabani/DbConnection.h"
#include "main/veritabani/SqLiteService.h"
#include "main/yardim/FileYardim.h"
#include "main/yardim/general.h"
#include "vuk/FacebookHelper.h"
#include "platform/AppPaths.h"
#include "platform/AppSettings.h"
#include "platform/ResourceManager.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFutureWatcher>
#include <QMutex>
#include <QMutexLocker>
#include <QtConcurrent/QtConcurrentRun>

#include <filesystem>
#include <memory>

#include <unistd.h>

namespace {

const QString kFolder = QStringLiteral("videvirazo");

// Copies src to part, flushed to disk, then renames part to target: an
// interrupted copy never leaves a truncated database under the real name.
bool copyWhole(const QString& src, const QString& part, const QString& target)
{
    // A start view made again while a copy runs waits for it and takes its result.
    static QMutex running;
    QMutexLocker lock(&running);
    if (QFileInfo(target).isFile())
        return true;
    QFile::remove(part);
    QFile in(src);
    QFile out(part);
    if (!in.open(QIODevice::ReadOnly) || !out.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    QByteArray buf;
    while (!(buf = in.read(1 << 16)).isEmpty()) {
        if (out.write(buf) != buf.size()) {
            out.close();
            QFile::remove(part);
            return false;
        }
    }
    const bool complete = in.error() == QFileDevice::NoError && out.flush() && ::fsync(out.handle()) == 0
        && out.size() == in.size();
    out.close();
    // The shipped file may be read-only; the copy must be writable.
    QFile::setPermissions(part, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadUser | QFile::WriteUser);
    if (!complete) {
        QFile::remove(part);
        return false;
    }
    std::error_code ec;
    std::filesystem::rename(part.toStdString(), target.toStdString(), ec); // replaces target
    if (ec) {
        QFile::remove(part);
        return false;
    }
    return true;
}

QString storagePath(const QString& relative) { return QDir(AppPaths::storageFolder()).filePath(relative); }

} // namespace

baslangic::baslangic(QQuickItem* parent) : QQuickItem(parent) {}

baslangic::~baslangic() = default;

void baslangic::setViewData(ViewData* data)
{
    if (data == m_data)
        return;
    m_data = data;
    emit viewDataChanged();
}

QString baslangic::contentBase()
{
    QString base = AppSettings::text(AppSettings::ContentBase, QStringLiteral("https://content.dorv.example/"));
    if (!base.endsWith(QLatin1Char('/')))
        base += QLatin1Char('/');
    return base;
}

void baslangic::componentComplete()
{
    QQuickItem::componentComplete();
    createSequence();
}

void baslangic::createSequence()
{
    // 1. The folder tree; a folder that cannot be made shows up in the database step.
    FileYardim folders(AppPaths::storageFolder());
    // 2. The database file: at once when present, else after the copy.
    if (QFileInfo::exists(storagePath(dbName())))
        databaseStep();
    else
        copyShippedDatabase();
    // 3. The device language decides last unless the copy is still running.
    setLocaleFromDevice();
    // 4.
    initFacebook();
}

void baslangic::copyShippedDatabase()
{
    const QString src = AppPaths::appFile(dbName());
    const QString part = storagePath(partialName());
    const QString target = storagePath(dbName());
    auto* watcher = new QFutureWatcher<bool>(this);
    connect(watcher, &QFutureWatcher<bool>::finished, this, [this, watcher] {
        watcher->deleteLater();
        if (watcher->result())
            databaseStep();
        else
            fail(QStringLiteral("STARTUP_COPY_ERROR"));
    });
    watcher->setFuture(QtConcurrent::run(copyWhole, src, part, target));
}

void baslangic::setLocaleFromDevice()
{
    const QString lang = general().getDeviceLang();
    ResourceManager::instance()->setLocaleChain(
        {lang == QLatin1String("tr") ? QStringLiteral("tr_TR") : QStringLiteral("en_US")});
}

void baslangic::initFacebook()
{
    new FacebookHelper(this);
}

bool baslangic::setDamagedFileAside()
{
    const QString path = storagePath(dbName());
    QString why;
    if (!QFileInfo(path).isFile() || DbConnection::fileIsIntact(path, &why))
        return false;
    qWarning().noquote() << "start-up: the database file is damaged:" << why;
    // Let go of the file before it moves; the connection opens the fresh copy next.
    DbConnection::forCurrentThread()->close();
    const QString aside = DbConnection::putAside(path);
    if (aside.isEmpty()) {
        fail(QStringLiteral("STARTUP_DB_ERROR"));
        return true;
    }
    qInfo().noquote() << "start-up: damaged database kept as" << QFileInfo(aside).fileName();
    m_restored = true;
    copyShippedDatabase();
    return true;
}

void baslangic::databaseStep()
{
    // Checked before the upgrade writes anything; a fresh copy that fails too is not replaced again.
    if (!m_restored && setDamagedFileAside())
        return;
    delete m_db;
    m_db = new SqLiteService(this);
    auto* data = new ViewData(this); // given up with this start view
    data->setMainLink(contentBase());
    data->setMainFile(AppPaths::storageFolder());
    data->setMainFolder(kFolder);
    try {
        m_db->modifyTable();
    } catch (const DbError&) {
        // Later columns: an upgrade that fails leaves the table as it was.
    }
    if (!QFileInfo(storagePath(kFolder)).isDir()) {
        fail(QStringLiteral("STARTUP_FOLDER_ERROR"));
        return;
    }
    try {
        const std::optional<UserObj> user = m_db->activeMemberExists();
        std::unique_ptr<langObje> active(m_db->getActiveLang());
        // The active level is the learner's own, never another learner's on the device.
        std::unique_ptr<LevelObj> level(active && user ? m_db->getActiveLevel(active->id(), user->id) : nullptr);
        const int sounds = QDir(storagePath(kFolder + QStringLiteral("/sesler/")))
                               .entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System)
                               .size();
        if (user)
            ResourceManager::instance()->setLocaleChain(
                {user->mainlang == 1 ? QStringLiteral("tr_TR") : QStringLiteral("en_US")});

        if (user && active && level && sounds >= 1) {
            std::unique_ptr<langObje> mainl(m_db->getLangByID(user->mainlang));
            std::unique_ptr<langObje> learnl(m_db->getLangByID(level->learninglangid()));
            data->setLessonNo(level->levelno());
            data->setLevelobje(level.release());
            data->setMainl(mainl.release());
            data->setLearnl(learnl.release());
            data->setUser(*user);
            route(data, 1, dorv::screenUrl(QStringLiteral("konu_listesi")));
        } else if (user && active) {
            data->setUser(*user);
            data->setLearnl(active.release());
            route(data, 2, dorv::screenUrl(QStringLiteral("konu_listesi")));
        } else {
            route(data, 3, dorv::screenUrl(QStringLiteral("uyelik")));
        }
    } catch (const DbError& e) {
        qWarning().noquote() << "start-up read failed:" << e.message();
        fail(QStringLiteral("STARTUP_DB_ERROR"));
    }
}

void baslangic::route(ViewData* data, int routeCase, const QUrl& screen)
{
    m_case = routeCase;
    setViewData(data);
    // The push takes effect after the creation sequence has returned.
    QMetaObject::invokeMethod(this, [this, data, routeCase, screen] {
        if (dorv* app = dorv::instance())
            app->push(screen, data);
        // Over the pushed screen: why the learner signs in again.
        if (m_restored)
            PopupDialog::open<bilgi>(ResourceManager::instance()->getString(QStringLiteral("alerts"),
                                                                            QStringLiteral("STARTUP_DB_RESTORED")));
        emit routed(routeCase, screen);
    }, Qt::QueuedConnection);
}

void baslangic::fail(const QString& key)
{
    m_failure = key;
    // Shown once this view is the active screen.
    QMetaObject::invokeMethod(this, [this, key] {
        PopupDialog::open<bilgi>(ResourceManager::instance()->getString(QStringLiteral("alerts"), key));
        emit failed(key);
    }, Qt::QueuedConnection);
}
