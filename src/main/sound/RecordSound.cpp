/*
 * Collects microphone samples in memory from construction on and writes them as one WAV file when
 * playRecordedSound() is called. The constructor connects the microphone to m_samples;
 * playRecordedSound() stops it, builds the paths from language, level and item, and hands the
 * samples to Wavformat. Problems in the constructor emit no signal and show later as a recording
 * without samples.
 */
#include "RecordSound.h"

#include "Wavformat.h"
#include "platform/AppPaths.h"
#include "platform/SoundDevices.h"
#include "vuk/LevelObj.h"
#include "vuk/langObje.h"

#include <QDir>
#include <QFileInfo>
#include <QSaveFile>
#include <QUrl>

RecordSound::RecordSound(const langObje& learning, const LevelObj& level, int item, const QString& label_,
                         QObject* parent)
    : QObject(parent), label(label_), m_ham(learning.ham()), m_levelid(level.levelid()), m_item(item)
{
    // Set before the early returns: isRecording() is true even without a microphone, until
    // playRecordedSound() clears it.
    m_recording = true;
    // Without the permission the platform delivers nothing; stopping then fails as "no audio data".
    if (MicrophonePermission::instance()->status() == MicrophonePermission::Status::Denied)
        return;
    m_mic = Microphone::createFirst(this);
    if (!m_mic)
        return;
    connect(m_mic, &Microphone::samplesReady, this, [this](const QByteArray& floats) {
        if (m_recording)
            m_samples.append(floats);
    });
    if (!m_mic->start(SampleRate))
        qWarning() << "microphone could not be opened";
}

RecordSound::~RecordSound()
{
    if (m_mic)
        m_mic->stop();
}

void RecordSound::playRecordedSound()
{
    if (m_mic)
        m_mic->stop();
    // Cleared after stop(), so samples delivered during that call are still kept; later ones are
    // dropped by the handler.
    m_recording = false;

    // The language folder word comes from the database: it must stay one folder name.
    if (m_ham.isEmpty() || m_ham.contains(QLatin1Char('/')) || m_ham.contains(QLatin1Char('\\'))
        || m_ham == QLatin1String(".") || m_ham == QLatin1String("..")) {
        emit error(QStringLiteral("bad language folder"));
        return;
    }
    const QString folder = QDir(AppPaths::storageFolder())
                               .filePath(QStringLiteral("videvirazo/%1/%2").arg(m_ham).arg(m_levelid));
    const QString base = QDir(folder).filePath(QString::number(m_item));
    outputFile = base + QStringLiteral(".wav");
    mp3yol = QUrl::fromLocalFile(base + QStringLiteral(".mp3")).toString();

    try {
        if (!QDir().mkpath(folder))
            throw WavError("Could not create folder");
        // QSaveFile writes to a temporary file and replaces the target only in commit(); a throw
        // before that leaves an earlier recording as it was.
        QSaveFile file(outputFile);
        if (!file.open(QIODevice::WriteOnly))
            throw WavError("Could not open audio file");
        Wavformat writer;
        writer.numOfChannels = 1;
        writer.sampleBitRate = 16;
        writer.samplingRate = SampleRate;
        writer.processSamples(file, m_samples, SampleRate, 1);
        if (!file.commit())
            throw WavError("Could not write audio file");
    } catch (const WavError& e) {
        emit error(QString::fromUtf8(e.what()));
        return;
    }
    // Set only after a successful write, while outputFile and mp3yol are already set before it.
    sesyol = QUrl::fromLocalFile(outputFile).toString();
    emit tamamlandi();
}
