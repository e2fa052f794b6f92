/*
 * Plays one sound per object: the constructor resolves the address, silences other players and
 * starts its own. Each outcome of the player comes back through a queued connection, is passed on
 * as a signal where there is one, and ends in done(), which deletes the object.
 */
#include "Sescal.h"

#include "platform/AppPaths.h"
#include "platform/SoundDevices.h"

#include <QDir>

Sescal::Sescal(const QString& address, QObject* parent) : QObject(parent), m_url(resolve(address))
{
    // Must come before create() and start(), or the new sound would be among those stopped.
    SoundPlayer::stopAll();
    m_player = SoundPlayer::create(this);
    // Queued: a failure found at once must still reach listeners connected after construction.
    connect(m_player, &SoundPlayer::finished, this, [this] {
        emit tamamlandi();
        done();
    }, Qt::QueuedConnection);
    connect(m_player, &SoundPlayer::failed, this, [this](const QString& why) {
        qWarning().noquote() << "sound could not be played:" << m_url.toString() << why;
        emit error(why);
        done();
    }, Qt::QueuedConnection);
    connect(m_player, &SoundPlayer::stopped, this, &Sescal::done, Qt::QueuedConnection);
    if (m_url.isEmpty()) {
        QMetaObject::invokeMethod(this, [this] {
            emit error(QStringLiteral("no sound address"));
            done();
        }, Qt::QueuedConnection);
        return;
    }
    m_player->start(m_url);
}

Sescal::~Sescal() = default;

QUrl Sescal::resolve(const QString& address)
{
    if (address.isEmpty())
        return {};
    const QUrl url(address);
    if (url.scheme().size() > 1) // "file:", "qrc:", "http:"; one letter is a drive
        return url;
    // "C:/a.mp3" parses with the one-letter scheme "c", falls through to here and counts as an
    // absolute path on Windows.
    if (QDir::isAbsolutePath(address))
        return QUrl::fromLocalFile(address);
    return QUrl::fromLocalFile(AppPaths::appFile(address));
}

void Sescal::done() { deleteLater(); }
