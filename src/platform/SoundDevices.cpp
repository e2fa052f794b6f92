/*
 * Holds the process-wide state behind the sound interfaces: the list of live players, the two
 * replaceable factories and the permission object in use. The create functions ask an installed
 * factory first and otherwise build the default device. Players enter and leave the list through
 * the base class, which is how stopAll() reaches them whatever their concrete type.
 */
#include "SoundDevices.h"

#include "QtMicrophone.h"
#include "PcmSoundPlayer.h"

#include <QPointer>

namespace {
QList<SoundPlayer*>& registry()
{
    // Built on first use, so it exists before the first player is added, whatever the order of
    // static initialisation.
    static QList<SoundPlayer*> players;
    return players;
}
std::function<SoundPlayer*(QObject*)>& playerFactory()
{
    static std::function<SoundPlayer*(QObject*)> f;
    return f;
}
std::function<Microphone*(QObject*)>& micFactory()
{
    static std::function<Microphone*(QObject*)> f;
    return f;
}

class GrantedPermission : public MicrophonePermission
{
public:
    Status status() const override { return Status::Granted; }
    void request(std::function<void(bool)> done) override
    {
        // Answers before request() returns, so a caller must be ready for its callback to run
        // inside the call.
        if (done)
            done(true);
    }
};
MicrophonePermission* g_permission = nullptr;
}

SoundPlayer::SoundPlayer(QObject* parent) : QObject(parent) { registry().append(this); }

SoundPlayer::~SoundPlayer() { registry().removeAll(this); }

SoundPlayer* SoundPlayer::create(QObject* parent)
{
    if (playerFactory())
        return playerFactory()(parent);
    return new PcmSoundPlayer(parent);
}

void SoundPlayer::setFactory(std::function<SoundPlayer*(QObject*)> factory) { playerFactory() = std::move(factory); }

void SoundPlayer::stopAll()
{
    // A stop may destroy players (their owners react), so walk guarded copies.
    QList<QPointer<SoundPlayer>> players;
    // Only players alive at this moment are visited; one created while others stop is left alone.
    for (SoundPlayer* p : registry())
        players << p;
    for (const auto& p : players)
        if (p && p->isPlaying())
            p->stop();
}

QList<SoundPlayer*> SoundPlayer::livePlayers() { return registry(); }

Microphone* Microphone::createFirst(QObject* parent)
{
    if (micFactory())
        return micFactory()(parent);
    return QtMicrophone::createFirst(parent);
}

void Microphone::setFactory(std::function<Microphone*(QObject*)> factory) { micFactory() = std::move(factory); }

MicrophonePermission* MicrophonePermission::instance()
{
    static GrantedPermission granted;
    return g_permission ? g_permission : &granted;
}

// Only the pointer is kept, so the object must outlive its use here or be replaced first.
void MicrophonePermission::setInstance(MicrophonePermission* permission) { g_permission = permission; }
