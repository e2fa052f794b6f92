/*
 * Encodes a WAV held in memory into MP3 on a worker thread. encode() copies what the job needs and
 * starts it; encodeNow() finds the samples with parseWav(), feeds them to LAME in chunks and
 * gathers the bytes. After each chunk it reports a percentage through a callback whose answer also
 * says whether to go on, and this is how a cancel reaches the loop. m_watcher carries progress and
 * the result back to the owner's thread, where the two handlers set in the constructor turn them
 * into signals.
 */
#include "Mp3Encoder.h"

#include <QPromise>
#include <QtConcurrent>
#include <QtEndian>

#include <lame/lame.h>

#include <cstring>
#include <memory>
#include <vector>

namespace {
// A view into the WAV bytes, not a copy: samples is valid only while the parsed QByteArray lives
// unchanged.
struct Pcm
{
    int rate = 0;
    int channels = 0;
    const char* samples = nullptr; // 16-bit little-endian, maybe unaligned
    qsizetype frames = 0;
};

// Reads the fmt and data chunks of a RIFF/WAVE file; only 16-bit PCM.
QString parseWav(const QByteArray& wav, Pcm& pcm)
{
    if (wav.size() < 12 || !wav.startsWith("RIFF") || wav.mid(8, 4) != "WAVE")
        return QStringLiteral("not a WAV file");
    qsizetype pos = 12;
    bool haveFmt = false;
    while (pos + 8 <= wav.size()) {
        const QByteArray id = wav.mid(pos, 4);
        const quint32 size = qFromLittleEndian<quint32>(wav.constData() + pos + 4);
        const qsizetype body = pos + 8;
        // Of the fmt chunk only the first 16 bytes are read: format tag at 0, channels at 2, rate
        // at 4, bits per sample at 14.
        if (id == "fmt " && size >= 16 && body + 16 <= wav.size()) {
            const char* f = wav.constData() + body;
            if (qFromLittleEndian<quint16>(f) != 1 || qFromLittleEndian<quint16>(f + 14) != 16)
                return QStringLiteral("only 16-bit PCM is supported");
            pcm.channels = qFromLittleEndian<quint16>(f + 2);
            pcm.rate = int(qFromLittleEndian<quint32>(f + 4));
            haveFmt = true;
        } else if (id == "data") {
            // The sample layout must be known before the data can be counted, so a data chunk
            // ahead of fmt is refused here.
            if (!haveFmt || pcm.channels < 1 || pcm.channels > 2 || pcm.rate <= 0)
                return QStringLiteral("bad WAV format");
            // The header may promise more than the file holds. With 1000 promised, 600 bytes left
            // and two channels, len is 600 and frames is 600 / 4 = 150.
            const qsizetype len = std::min<qsizetype>(size, wav.size() - body);
            pcm.samples = wav.constData() + body;
            pcm.frames = len / (2 * pcm.channels);
            return pcm.frames > 0 ? QString() : QStringLiteral("No audio data");
        }
        // RIFF pads chunks to an even length: a body at 20 with size 5 puts the next chunk at 26.
        pos = body + size + (size & 1);
    }
    return QStringLiteral("no audio data chunk");
}
}

Mp3Encoder::Mp3Encoder(QObject* parent) : QObject(parent)
{
    // Only rising values are passed on, so listeners never see progress repeat or fall within one
    // encoding.
    connect(&m_watcher, &QFutureWatcher<Result>::progressValueChanged, this, [this](int v) {
        if (v > m_lastProgress) {
            m_lastProgress = v;
            emit progress(v);
        }
    });
    connect(&m_watcher, &QFutureWatcher<Result>::finished, this, [this] {
        // result() needs a stored result, so a cancelled or empty future is answered first.
        if (m_watcher.isCanceled() || m_watcher.future().resultCount() == 0) {
            emit error(QStringLiteral("encoding cancelled"));
            return;
        }
        const Result r = m_watcher.result();
        if (!r.error.isEmpty()) {
            emit error(r.error);
            return;
        }
        // Progress steps may be skipped on the way here; listeners still get 100 before complete.
        if (m_lastProgress < 100) {
            m_lastProgress = 100;
            emit progress(100);
        }
        emit complete(r.mp3);
    });
}

Mp3Encoder::~Mp3Encoder()
{
    // Disconnecting first keeps the handlers from running on an object being destroyed. The cancel
    // then ends the loop at its next progress call, and the wait lasts until the worker is done.
    m_watcher.disconnect(this);
    m_watcher.cancel();
    m_watcher.waitForFinished();
}

void Mp3Encoder::encode(const QByteArray& wav)
{
    if (m_watcher.isRunning()) {
        // Queued, so the refusal arrives after encode() has returned, as other outcomes do.
        QMetaObject::invokeMethod(this, [this] { emit error(QStringLiteral("encoder busy")); }, Qt::QueuedConnection);
        return;
    }
    // Below zero, so that a first report of 0 still counts as a rise.
    m_lastProgress = -1;
    const int kbps = bitrateKbps;
    m_watcher.setFuture(QtConcurrent::run([wav, kbps](QPromise<Result>& promise) {
        promise.setProgressRange(0, 100);
        Result r = encodeNow(wav, kbps, [&promise](int percent) {
            promise.setProgressValue(percent);
            return !promise.isCanceled();
        });
        promise.addResult(r);
    }));
}

Mp3Encoder::Result Mp3Encoder::encodeNow(const QByteArray& wav, int kbps, const std::function<bool(int)>& progress)
{
    Result r;
    Pcm pcm;
    r.error = parseWav(wav, pcm);
    if (!r.error.isEmpty())
        return r;

    std::unique_ptr<lame_global_flags, int (*)(lame_global_flags*)> gf(lame_init(), lame_close);
    if (!gf)
        return {{}, QStringLiteral("encoder could not start")};
    lame_set_in_samplerate(gf.get(), pcm.rate);
    lame_set_num_channels(gf.get(), pcm.channels);
    lame_set_mode(gf.get(), pcm.channels == 1 ? MONO : JOINT_STEREO);
    lame_set_brate(gf.get(), kbps);
    lame_set_quality(gf.get(), quality);
    if (lame_init_params(gf.get()) < 0)
        return {{}, QStringLiteral("encoder settings refused")};

    constexpr int Chunk = 8192; // frames per call
    // LAME's worst case for one call: 1.25 * 8192 + 7200 = 17440 bytes.
    std::vector<unsigned char> out(size_t(1.25 * Chunk + 7200));
    std::vector<short> chunk;
    for (qsizetype done = 0; done < pcm.frames;) {
        const int n = int(std::min<qsizetype>(Chunk, pcm.frames - done));
        chunk.resize(size_t(n) * size_t(pcm.channels));
        std::memcpy(chunk.data(), pcm.samples + done * pcm.channels * 2, chunk.size() * 2);
        // The interleaved call expects two channels; mono goes through the split call with the
        // same buffer for left and right.
        const int written = pcm.channels == 1
            ? lame_encode_buffer(gf.get(), chunk.data(), chunk.data(), n, out.data(), int(out.size()))
            : lame_encode_buffer_interleaved(gf.get(), chunk.data(), n, out.data(), int(out.size()));
        if (written < 0)
            return {{}, QStringLiteral("encoding failed (%1)").arg(written)};
        r.mp3.append(reinterpret_cast<const char*>(out.data()), written);
        done += n;
        // With 20000 frames the three chunks report 40, 81 and 100.
        if (progress && !progress(int(done * 100 / pcm.frames)))
            return {{}, QStringLiteral("encoding cancelled")};
    }
    // LAME holds back samples between calls; without the flush the end of the sound would be
    // missing.
    const int tail = lame_encode_flush(gf.get(), out.data(), int(out.size()));
    if (tail < 0)
        return {{}, QStringLiteral("encoding failed (%1)").arg(tail)};
    r.mp3.append(reinterpret_cast<const char*>(out.data()), tail);
    return r;
}
