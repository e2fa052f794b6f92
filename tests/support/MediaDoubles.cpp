/*
 * Replaces sound players, microphones and the microphone permission with doubles that a test
 * drives by hand, and generates samples and WAV data. FakeSoundSystem and FakeMicrophones install
 * factories that create the doubles and track them through QPointers, so one deleted elsewhere
 * reads as null. Players share their system's log and switches. Endings that a player schedules
 * for itself are queued, so start() or load() returns before the signal arrives.
 */
#include "MediaDoubles.h"

#include <QFileInfo>
#include <QtEndian>

#include <cmath>

FakeSoundPlayer::FakeSoundPlayer(FakeSoundSystem* system, QObject* parent) : SoundPlayer(parent), m_system(system) {}

void FakeSoundPlayer::start(const QUrl& file)
{
    url = file;
    m_playing = true;
    // Read once per start: changing holdLoading later does not release a held file, only load()
    // does. Until then isPlaying() is false and both peaks are 0.
    m_loading = m_system->holdLoading;
    m_system->log << QStringLiteral("start ") + file.toString();
    if (m_system->failMissingFiles && file.isLocalFile() && !QFileInfo::exists(file.toLocalFile())) {
        // With this as the context object, Qt drops the queued call if the player is deleted
        // first. After a stop(), fail() finds m_playing false and does nothing.
        QMetaObject::invokeMethod(this, [this] { fail(QStringLiteral("file not found")); }, Qt::QueuedConnection);
        return;
    }
    if (m_system->autoFinish && !m_loading)
        QMetaObject::invokeMethod(this, &FakeSoundPlayer::finish, Qt::QueuedConnection);
}

void FakeSoundPlayer::load()
{
    if (!isLoading())
        return;
    m_loading = false;
    m_system->log << QStringLiteral("load ") + url.toString();
    if (m_system->autoFinish)
        QMetaObject::invokeMethod(this, &FakeSoundPlayer::finish, Qt::QueuedConnection);
}

void FakeSoundPlayer::stop()
{
    // Logged even when nothing plays, while stopped() is emitted only for a sound in progress,
    // loading included.
    m_system->log << QStringLiteral("stop ") + url.toString();
    if (!m_playing)
        return;
    m_playing = false;
    m_loading = false;
    emit stopped();
}

void FakeSoundPlayer::finish()
{
    // A file still loading ignores this call, and so finishAll() too, until load(). fail() tests
    // m_playing instead and does end a loading file.
    if (!isPlaying())
        return;
    // Cleared before the signal, so a slot that starts another file on this player keeps its new
    // state.
    m_playing = false;
    m_system->log << QStringLiteral("finish ") + url.toString();
    emit finished();
}

void FakeSoundPlayer::fail(const QString& why)
{
    if (!m_playing)
        return;
    m_playing = false;
    m_loading = false;
    m_system->log << QStringLiteral("fail ") + url.toString();
    emit failed(why);
}

FakeSoundSystem::FakeSoundSystem()
{
    SoundPlayer::setFactory([this](QObject* parent) {
        auto* p = new FakeSoundPlayer(this, parent);
        // Peaks are copied at creation; later changes to the system's values reach only players
        // made afterwards.
        p->left = left;
        p->right = right;
        m_players << p;
        return p;
    });
}

FakeSoundSystem::~FakeSoundSystem()
{
    // The factory captures this, so it is removed first. Players still alive are then deleted
    // because they hold a raw pointer to this system; for those already gone, data() is null and
    // delete does nothing.
    SoundPlayer::setFactory({});
    for (const auto& p : m_players)
        delete p.data();
}

QList<FakeSoundPlayer*> FakeSoundSystem::players() const
{
    QList<FakeSoundPlayer*> out;
    for (const auto& p : m_players)
        if (p)
            out << p.data();
    return out;
}

FakeSoundPlayer* FakeSoundSystem::last() const
{
    const auto all = players();
    return all.isEmpty() ? nullptr : all.last();
}

FakeSoundPlayer* FakeSoundSystem::playing() const
{
    const auto all = players();
    // Searches from the newest player back, so with several in progress creation order decides,
    // not the order of their starts.
    for (auto it = all.rbegin(); it != all.rend(); ++it)
        if ((*it)->isPlaying() || (*it)->isLoading())
            return *it;
    return nullptr;
}

void FakeSoundSystem::finishAll()
{
    // players() returns a separate list, so a player created by a finished() slot is not finished
    // in this pass.
    for (FakeSoundPlayer* p : players())
        p->finish();
}

QStringList FakeSoundSystem::started() const
{
    QStringList out;
    for (const QString& l : log)
        if (l.startsWith(QLatin1String("start ")))
            out << l.mid(6);
    return out;
}

bool ScriptedMicrophone::start(int sampleRate)
{
    rate = sampleRate;
    running = !failToStart;
    return running;
}

void ScriptedMicrophone::stop() { running = false; }

void ScriptedMicrophone::deliver(const QList<float>& samples)
{
    if (running)
        emit samplesReady(floatBytes(samples));
}

void ScriptedPermission::request(std::function<void(bool)> done)
{
    ++requests;
    // Only an undetermined status takes on the scripted answer; a settled one is kept. The
    // callback runs before request() returns.
    if (current == Status::Undetermined)
        current = answer;
    if (done)
        done(current == Status::Granted);
}

FakeMicrophones::FakeMicrophones()
{
    Microphone::setFactory([this](QObject* parent) -> Microphone* {
        // Checked for each microphone requested, so a test can change present midway.
        if (!present)
            return nullptr;
        auto* m = new ScriptedMicrophone(parent);
        made << m;
        return m;
    });
    // The permission is a member, so the destructor unregisters it before it is destroyed.
    MicrophonePermission::setInstance(&permission);
}

FakeMicrophones::~FakeMicrophones()
{
    Microphone::setFactory({});
    MicrophonePermission::setInstance(nullptr);
}

QByteArray floatBytes(const QList<float>& samples)
{
    // Copies the samples in the machine's byte order, so the result does not depend on the list; 3
    // floats give 12 bytes.
    return QByteArray(reinterpret_cast<const char*>(samples.constData()), samples.size() * qsizetype(sizeof(float)));
}

QList<float> sineSamples(int count, double amplitude, double hz, int rate)
{
    QList<float> out;
    out.reserve(count);
    for (int i = 0; i < count; ++i)
        out << float(amplitude * std::sin(2 * M_PI * hz * i / rate));
    return out;
}

QByteArray toneWav(double seconds, double leftAmplitude, double rightAmplitude, int channels, int rate)
{
    // A partial frame is cut off. Half a second at 44100 gives 22050 frames, or 44100 data bytes
    // in mono.
    const int frames = int(seconds * rate);
    QByteArray data;
    data.reserve(frames * channels * 2);
    for (int i = 0; i < frames; ++i) {
        const double s = std::sin(2 * M_PI * 440.0 * i / rate);
        for (int c = 0; c < channels; ++c) {
            const double a = c == 0 ? leftAmplitude : rightAmplitude;
            char b[2];
            // Amplitudes must stay within -1 to 1, as 32767 is the largest qint16.
            qToLittleEndian(qint16(std::lround(a * s * 32767)), b);
            data.append(b, 2);
        }
    }
    QByteArray h;
    auto p32 = [&h](quint32 v) { char b[4]; qToLittleEndian(v, b); h.append(b, 4); };
    auto p16 = [&h](quint16 v) { char b[2]; qToLittleEndian(v, b); h.append(b, 2); };
    h.append("RIFF", 4);
    // Counts what follows this field: the 44-byte header less its first 8 bytes, plus the samples.
    p32(quint32(36 + data.size()));
    h.append("WAVEfmt ", 8);
    p32(16);
    p16(1);
    p16(quint16(channels));
    p32(quint32(rate));
    // Bytes per second, then bytes per frame: stereo at 44100 gives 176400 and 4.
    p32(quint32(rate * channels * 2));
    p16(quint16(channels * 2));
    p16(16);
    h.append("data", 4);
    p32(quint32(data.size()));
    return h + data;
}
