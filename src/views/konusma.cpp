/*
 * Leads the learner word by word through listening, recording and comparing. playModel plays the
 * model and then offers the record button; a finished take goes through recorded, encoded and
 * playRecording, which plays it back and then the model again, and compared offers again, compare
 * and continue. m_index ties the steps together: it is the position of the shown word until
 * playModel advances it, and from then on the number of words reached. One SoundPlayer at a time
 * serves all playback, and leave ends whatever is still running.
 */
#include "konusma.h"

#include "Alerts/PopupDialog.h"
#include "Alerts/evethayir.h"
#include "ScreenPush.h"
#include "main/sound/Mp3Encoder.h"
#include "main/sound/RecordSound.h"
#include "main/veritabani/SqLiteService.h"
#include "platform/DeviceInfo.h"
#include "platform/ResourceManager.h"
#include "platform/SoundDevices.h"
#include "platform/Timers.h"
#include "vuk/FacebookHelper.h"
#include "vuk/langObje.h"

#include <QFile>
#include <QRandomGenerator>
#include <QSaveFile>
#include <QSignalBlocker>
#include <QTimer>

#include <algorithm>

namespace {

// A static inside a function, so one source serves all instances of the screen. While it is empty,
// randomUnit uses Qt's global generator.
std::function<double()>& randomSource()
{
    static std::function<double()> source;
    return source;
}

double randomUnit()
{
    return randomSource() ? randomSource()() : QRandomGenerator::global()->generateDouble();
}

} // namespace

// m_pause gets no handler here; playRecording connects it each time it is needed.
konusma::konusma(QQuickItem* parent) : Screen(parent)
{
    m_barTimer = Timers::make(this, BarTickMs, false);
    m_secondTimer = Timers::make(this, SecondMs, false);
    m_blinkTimer = Timers::make(this, BlinkMs, false);
    m_pause = Timers::make(this, PauseMs, true);
    connect(m_barTimer, &QTimer::timeout, this, &konusma::drawBars);
    connect(m_secondTimer, &QTimer::timeout, this, &konusma::tick);
    connect(m_blinkTimer, &QTimer::timeout, this, [this] {
        m_blink = !m_blink;
        emit shownChanged();
    });
}

konusma::~konusma()
{
    // The view is going: stop without telling it.
    const QSignalBlocker quiet(this);
    leave();
}

// Seconds 7 and 42 give 00:07' and 00:42'. From 60 on the result is empty, since the label has no
// minutes; tick therefore asks only below 60.
QString konusma::elapsedLabel(int saniye)
{
    if (saniye < 10)
        return QStringLiteral("00:0%1'").arg(saniye);
    if (saniye < 60)
        return QStringLiteral("00:%1'").arg(saniye);
    return {};
}

// Affects every instance. An empty function brings back the normal generator.
void konusma::setRandom(std::function<double()> random) { randomSource() = std::move(random); }

QString konusma::alert(const char* key) const
{
    return ResourceManager::instance()->getString(QStringLiteral("alerts"), QString::fromLatin1(key));
}

QString konusma::sortlang() const
{
    return viewData() && viewData()->learnl() ? viewData()->learnl()->sortlang() : QString();
}

QVariantList konusma::bars() const
{
    QVariantList list;
    for (float b : m_bars)
        list << double(b);
    return list;
}

int konusma::runningTimers() const
{
    int n = 0;
    for (QTimer* t : {m_barTimer, m_secondTimer, m_blinkTimer, m_pause})
        n += t->isActive() ? 1 : 0;
    return n;
}

void konusma::start()
{
    // leave switches this off again.
    DeviceInfo::instance()->keepAwake(true);
    // The answer is not awaited: a refused microphone shows as a failed recording.
    if (MicrophonePermission::instance()->status() != MicrophonePermission::Status::Granted)
        MicrophonePermission::instance()->request([](bool) {});
    viewData()->setGame(QStringLiteral("speak"));
    viewData()->setSuccessMesage(alert("COMPLATE_SPEAKING"));
    readLevelAndWords(m_level, m_paket);
    // The stored count is brought into 0..Words, so it can serve as an index. A count of 3 resumes
    // at the fourth word, and without a level the practice starts at 0.
    m_index = m_level ? std::clamp(m_level->konus(), 0, int(Words)) : 0;
    if (m_index >= Words) {
        // Stays true for the whole visit, even when the learner starts over. compared then no
        // longer writes the count, so a repeat does not lower a finished level back to 1.
        m_tamamlandimi = true;
        m_lblpart = alert("SPEAK") + QStringLiteral(" %100");
        emit shownChanged();
        PopupDialog::ask<evethayir>(
            this, ResourceManager::fill(alert("ALERT_COMPLATE_PRACTICE"), {alert("SPEAK")}),
            [this](bool yes) {
                if (hasLeft())
                    return;
                if (!yes) {
                    push(QStringLiteral("egzersizler"));
                    return;
                }
                m_index = 0;
                m_againShown = m_compareShown = false;
                startWord();
            },
            [](evethayir& ask) { ask.ikon = QStringLiteral("question"); });
    } else {
        // startWord leaves these two buttons as they are, so its callers hide them first.
        m_againShown = m_compareShown = false;
        setProgress();
        startWord();
    }
    m_facebook = new FacebookHelper(this);
}

// In " %%1" the first percent sign is printed and %1 is replaced. The division drops the fraction:
// 1 word of 3 would show %33.
void konusma::setProgress()
{
    m_lblpart = alert("SPEAK")
                + (m_tamamlandimi ? QStringLiteral(" %100") : QStringLiteral(" %%1").arg(m_index * 100 / Words));
    emit shownChanged();
}

// Shows the card without playing it or moving m_index; the learner has to press listen. Later
// words start by themselves through continueTapped.
void konusma::startWord()
{
    m_kayitShown = true;
    m_recordShown = m_continueShown = false;
    showCard(m_index);
    m_bilgi = alert("PUSH_BUTTON_TO_LISTEN");
    m_listenShown = m_listenEnabled = true;
    emit shownChanged();
}

// An index outside the words leaves the current card in place. The serial also grows when the same
// word is shown again, so it differs for each showing.
void konusma::showCard(int at)
{
    if (at < 0 || at >= m_paket.size())
        return;
    m_item = m_paket.at(at);
    ++m_cardSerial;
    emit cardChanged();
}

void konusma::listen()
{
    if (hasLeft() || !m_listenShown || !m_listenEnabled)
        return;
    playModel();
    // Replaces the PLAYING hint that playModel has just set. hasLeft is true here if playModel
    // found no word left and moved on to the next screen.
    if (m_index <= Words && !hasLeft())
        m_bilgi = alert("LISTEN");
    emit shownChanged();
}

// Ends the practice when Words is reached or the package has fewer words than that.
void konusma::playModel()
{
    if (m_index >= Words || m_index >= m_paket.size()) {
        push(QStringLiteral("basarili"));
        return;
    }
    m_bilgi = alert("PLAYING");
    m_listenShown = m_listenEnabled = false;
    m_continueShown = m_againShown = m_compareShown = false;
    m_item = m_paket.at(m_index);
    // Advanced only after the word was taken. For the third word m_index goes from 2 to 3, and 3
    // is what the recording, the stored count and the progress then use.
    ++m_index;
    emit shownChanged();
    playModelOf([this] {
        m_recordShown = true;
        m_againShown = m_againEnabled = true;
        hideBars();
        m_bilgi = alert("PUSH_BUTTON_TO_RECORD");
        emit shownChanged();
    });
}

void konusma::playModelOf(std::function<void()> ended)
{
    play(QUrl(m_item.ses), Sound::Model, std::move(ended));
}

// Stops the running sound first and calls ended once this one is over, unless it was replaced or
// the screen was left.
void konusma::play(const QUrl& file, Sound kind, std::function<void()> ended)
{
    stopSound();
    m_kind = kind;
    m_barColor = kind == Sound::Model ? QStringLiteral("#1b1b1a") : QStringLiteral("#1743cd");
    m_barsShown = true;
    emit barsChanged();
    SoundPlayer* player = SoundPlayer::create(this);
    m_player = player;
    // A sound that cannot play ends like one that played: the learner is never left without buttons.
    auto end = [this, player, ended] {
        // Lets the end count only for the current player, so a replaced one, or one that reports
        // twice, does nothing. m_player is cleared before ended runs, because ended may lead to
        // another sound.
        if (m_player != player)
            return;
        m_player = nullptr;
        player->deleteLater();
        m_barTimer->stop();
        if (!hasLeft())
            ended();
    };
    connect(player, &SoundPlayer::finished, this, end);
    connect(player, &SoundPlayer::failed, this, [end](const QString& why) {
        qWarning().noquote() << "speaking screen: sound not played:" << why;
        end();
    });
    // Started before the player: if start failed at once, end would stop the timer, and starting
    // it afterwards would leave it running without a sound.
    m_barTimer->start();
    player->start(file);
}

void konusma::stopSound()
{
    m_barTimer->stop();
    if (SoundPlayer* p = m_player) {
        // Cleared before stop, so that a finished signal raised by stopping is ignored by the
        // handler in play.
        m_player = nullptr;
        p->stop();
        p->deleteLater();
    }
}

// Bars 0 and 2 follow the left peak, 1 and 3 the right, and the middle two get the larger factors.
// A peak of 0.5 with a random 0.8 gives 0.8 for factor 2, while factor 3 gives 1.2 and is cut to
// 1.
void konusma::drawBars()
{
    if (!m_player)
        return;
    static constexpr float model[4] = {2, 3, 3, 2};
    static constexpr float voice[4] = {1, 2, 2, 1};
    const float* factors = m_kind == Sound::Model ? model : voice;
    const float left = m_player->peakLeft();
    const float right = m_player->peakRight();
    for (int i = 0; i < 4; ++i) {
        const float peak = i % 2 == 0 ? left : right;
        // Kept inside the bar area: peaks near 1 with factors above 1 would overflow it.
        m_bars[i] = std::clamp(float(peak * randomUnit() * factors[i]), 0.0f, 1.0f);
    }
    emit barsChanged();
}

void konusma::hideBars()
{
    m_barsShown = false;
    emit barsChanged();
}

void konusma::recordTapped()
{
    if (hasLeft() || !m_recordShown)
        return;
    if (m_isRecording)
        stopRecording();
    else
        startRecording();
}

void konusma::startRecording()
{
    if (!viewData() || !viewData()->learnl() || !m_level)
        return;
    // Hidden while recording, because again would move m_index back under the running take.
    m_againShown = false;
    delete m_record;
    // m_index was already advanced by playModel, so the first word is passed as 1.
    m_record = new RecordSound(*viewData()->learnl(), *m_level, m_index, m_bilgi, this);
    connect(m_record, &RecordSound::error, this, [this](const QString&) { recordingFailed(); });
    connect(m_record, &RecordSound::tamamlandi, this, &konusma::recorded);
    m_bilgi = alert("PUSH_BUTTON_TO_STOP_RECORD");
    m_isRecording = true;
    m_secondTimer->start();
    m_blinkTimer->start();
    emit shownChanged();
}

void konusma::stopRecording()
{
    // Until this recording is saved and played, record cannot start another.
    m_isRecording = false;
    m_recordShown = false;
    m_blink = false;
    emit shownChanged();
    // The outcome arrives by signal, in recorded or recordingFailed. The second timer runs on
    // until one of them stops it.
    if (m_record)
        m_record->playRecordedSound();
}

void konusma::stopRecordTimers()
{
    m_secondTimer->stop();
    m_blinkTimer->stop();
    m_blink = false;
}

// Common way out for a take that cannot be recorded, read, encoded or saved: the same word can be
// recorded or heard again, and m_index stays.
void konusma::recordingFailed()
{
    if (hasLeft())
        return;
    m_isRecording = false;
    m_recordShown = m_againShown = m_againEnabled = true;
    m_saniye = 0;
    stopRecordTimers();
    m_sureShown = false;
    m_bilgi = alert("I_CANT_HEAR_YOU");
    emit shownChanged();
}

// Shows the count before raising it, so the first tick reads 00:00'. At 59 the label is 00:59', at
// 60 it stays as it is, and the tick that finds 61 stops the recording.
void konusma::tick()
{
    m_sureShown = true;
    if (m_saniye > 60) {
        // The label allows a minute: past it the recording stops itself and goes on as if stopped.
        m_bilgi = alert("YOU_DID_NOT_RECORD_VOICE");
        emit shownChanged();
        // Ticks can still come while the stopped take is being finished; this test keeps them from
        // stopping it again.
        if (m_isRecording)
            stopRecording();
        return;
    }
    if (m_saniye < 60)
        m_sure = elapsedLabel(m_saniye);
    ++m_saniye;
    emit shownChanged();
}

void konusma::recorded()
{
    if (hasLeft() || !m_record)
        return;
    m_sureShown = false;
    m_saniye = 0;
    stopRecordTimers();
    m_wavPath = m_record->outputFile;
    m_mp3Path = QUrl(m_record->mp3yol).toLocalFile();
    QFile wav(m_wavPath);
    if (!wav.open(QIODevice::ReadOnly)) {
        recordingFailed();
        return;
    }
    // Read whole, so the encoder works on the bytes and the wav file can be deleted.
    const QByteArray bytes = wav.readAll();
    wav.close();
    m_bilgi = alert("COMPARE_YOUR_PRONUNCIATION");
    emit shownChanged();
    delete m_encoder;
    m_encoder = new Mp3Encoder(this);
    connect(m_encoder, &Mp3Encoder::complete, this, &konusma::encoded);
    connect(m_encoder, &Mp3Encoder::error, this, [this](const QString& why) {
        qWarning().noquote() << "speaking screen: recording not encoded:" << why;
        QFile::remove(m_wavPath);
        recordingFailed();
    });
    m_encoder->encode(bytes);
}

void konusma::encoded(const QByteArray& mp3)
{
    // Deleted before the test for departure, so the file goes in either case.
    QFile::remove(m_wavPath);
    if (hasLeft())
        return;
    // QSaveFile puts the data in place only on commit, so a failed write does not leave a
    // half-written mp3 at this path.
    QSaveFile out(m_mp3Path);
    if (!out.open(QIODevice::WriteOnly) || out.write(mp3) != mp3.size() || !out.commit()) {
        recordingFailed();
        return;
    }
    playRecording();
}

void konusma::playRecording()
{
    m_recordShown = false;
    emit shownChanged();
    play(QUrl::fromLocalFile(m_mp3Path), Sound::Recording, [this] {
        hideBars();
        // The handler is connected anew on each playback. Without the disconnect, a second compare
        // would fire it twice and start the model twice.
        m_pause->disconnect();
        connect(m_pause, &QTimer::timeout, this, [this] {
            if (!hasLeft())
                playModelOf([this] { compared(); });
        });
        m_pause->start();
    });
}

void konusma::compared()
{
    m_againShown = m_againEnabled = true;
    m_compareShown = m_continueShown = true;
    m_listenShown = false;
    m_againText = alert("AGAIN");
    m_continueText = alert("CONTINUE");
    m_compareText = alert("COMPARE");
    if (!m_tamamlandimi && m_level) {
        // m_index is the number of the word just spoken. A failed write is only logged, and the
        // learner can go on.
        m_level->setKonus(m_index);
        try {
            SqLiteService().updatelevels(*m_level);
        } catch (const DbError& e) {
            qWarning().noquote() << "speaking screen: count not stored:" << e.message();
        }
    }
    m_bilgi.clear();
    m_sureShown = false;
    emit shownChanged();
}

void konusma::again()
{
    if (hasLeft() || !m_againShown || !m_againEnabled || m_isRecording)
        return;
    m_againEnabled = false;
    m_listenShown = m_recordShown = false;
    // Takes back playModel's step so that the same word plays: 3 becomes 2, and playModel raises
    // it to 3 again. Repeating a word therefore does not count twice.
    m_index = std::max(0, m_index - 1);
    playModel();
}

// Plays the saved mp3 and the model once more without a new recording; compared brings the buttons
// back at the end.
void konusma::compare()
{
    if (hasLeft() || !m_compareShown)
        return;
    m_againShown = m_againEnabled = false;
    m_continueShown = m_compareShown = m_listenShown = false;
    playRecording();
}

void konusma::continueTapped()
{
    if (hasLeft() || !m_continueShown)
        return;
    m_againText.clear();
    m_continueText.clear();
    m_compareText.clear();
    setProgress();
    if (m_index >= Words) {
        push(QStringLiteral("basarili"));
        return;
    }
    // Needed before playModel, which sets m_item but does not emit cardChanged.
    showCard(m_index);
    playModel();
}

void konusma::header() { push(QStringLiteral("egzersizler")); }

void konusma::push(const QString& screen)
{
    if (hasLeft())
        return;
    // Marks the screen as left and stops its sounds before the next one appears. A second call
    // then ends at the test above, so only one screen is pushed.
    leave();
    ScreenPush::to(screen, viewData());
}

// Runs once, from push or from the destructor, whichever comes first.
void konusma::leave()
{
    if (!markLeft())
        return;
    for (QTimer* t : {m_barTimer, m_secondTimer, m_blinkTimer, m_pause})
        t->stop();
    stopSound();
    // A recording under way ends without a file.
    if (m_record) {
        const bool wasRecording = m_isRecording;
        delete m_record;
        if (wasRecording)
            m_isRecording = false;
    }
    // The wav is still there if the screen is left before encoding has ended. If it is already
    // gone, remove just returns false.
    if (!m_wavPath.isEmpty())
        QFile::remove(m_wavPath);
    DeviceInfo::instance()->keepAwake(false);
}
