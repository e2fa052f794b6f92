/*
 * Plays a lesson's video, fetching it first when it is not on the device. enter() reads the level
 * and the stored video row, onReply() chooses between that row and the service's answer, and
 * prepare() downloads the file or finds it in place. setUp() creates the player, whose signals
 * drive the rest: availability starts playback, completion records it and moves on. When a source
 * fails, fallBack() tries the stored row once and then tells the learner there is no video. Every
 * way to another screen passes through push(), and m_player is null whenever no player is held.
 */
#include "videoizle.h"

#include "Alerts/bekleyin.h"
#include "Alerts/bilgi.h"
#include "ScreenPush.h"
#include "component/membership/OnboardingFlow.h"
#include "main/services/Login.h"
#include "main/services/Youtube.h"
#include "main/sound/Sescal.h"
#include "platform/SoundDevices.h"
#include "main/veritabani/SqLiteService.h"
#include "main/yardim/PopUpUtils.h"
#include "main/yardim/general.h"
#include "platform/NetworkState.h"
#include "platform/ResourceManager.h"
#include "platform/Timers.h"
#include "platform/VideoPlayer.h"
#include "vuk/FacebookHelper.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonObject>
#include <QQuickWindow>
#include <QTimer>
#include <QVideoSink>

#include <algorithm>
#include <limits>

namespace {

QString alert(const QString& key) { return ResourceManager::instance()->getString(QStringLiteral("alerts"), key); }

const QString kWaitText = QStringLiteral("Video İndiriliyor Lütfen Bekleyiniz");

} // namespace

videoizle::videoizle(QQuickItem* parent) : Screen(parent)
{
    m_timer = Timers::make(this, TickMs, false);
    connect(m_timer, &QTimer::timeout, this, &videoizle::tick);
}

videoizle::~videoizle()
{
    closeWait();
    releasePlayer();
}

// A band starting a tenth down the screen, as wide as it and at most half as high. A 1080 by 1920
// display gives y 192 and height 960.
QRect videoizle::surfaceFor(const QSize& display)
{
    const int w = display.width();
    const int h = display.height();
    return QRect(0, h / 10, w, std::min(w, h / 2));
}

// With a duration of 60000, a target of -2000 becomes 0 and 65000 becomes 60000. A duration of 0
// or less is taken as unknown and sets no upper limit.
qint64 videoizle::clampSeek(qint64 target, qint64 duration)
{
    if (target < 0)
        return 0;
    return duration > 0 ? std::min(target, duration) : target;
}

// The folder joins both language codes and the level number without separators: tr, en and 12 give
// tren12. A missing language adds nothing.
QString videoizle::videoFile(const ViewData& data, const LevelObj& level, const contentObje& record)
{
    const langObje* main = data.mainl();
    const langObje* learning = data.learnl();
    const QString folder = (main ? main->sortlang() : QString()) + (learning ? learning->sortlang() : QString())
        + QString::number(level.levelno());
    return data.mainFile() + QLatin1Char('/') + data.mainFolder() + QStringLiteral("/contents/") + folder
        + QStringLiteral("/video/") + record.name() + QStringLiteral(".mp4");
}

void videoizle::start()
{
    m_surface = surfaceFor(size().toSize());
    // Dialogs open over the active screen: this one is active once pushed.
    QMetaObject::invokeMethod(this, &videoizle::enter, Qt::QueuedConnection);
}

void videoizle::geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry)
{
    QQuickItem::geometryChange(newGeometry, oldGeometry);
    const QRect r = surfaceFor(newGeometry.size().toSize());
    // Sizes are rounded to whole pixels, so many small changes give the same rectangle and need no
    // signal.
    if (r == m_surface)
        return;
    m_surface = r;
    emit surfaceRectChanged();
    if (m_player)
        m_player->setSurface(m_surface);
}

void videoizle::enter()
{
    if (!viewData() || hasLeft())
        return;
    viewData()->setSuccessMesage(alert(QStringLiteral("COMPLATE_VIDEO")));
    viewData()->setGame(QStringLiteral("video"));
    // A database failure leaves m_level or m_stored null, which the code below treats like a
    // missing level or video.
    try {
        SqLiteService db;
        if (LevelObj* given = viewData()->levelobje()) {
            m_level = db.getLevel(*given, this);
            m_stored = db.getVideo(*given, viewData()->user().mainlang, this);
        }
    } catch (const DbError& e) {
        qWarning().noquote() << "video screen: level not read:" << e.message();
    }
    if (m_level) {
        m_title = general().getLangTitle(*m_level);
        emit levelChanged();
    }
    NetworkState* net = NetworkState::instance();
    if (m_level && (net->connected() || net->wifi()))
        ask();
    else
        fallBack();
    new FacebookHelper(this);
}

void videoizle::ask()
{
    m_login = new Login(this);
    // Both outcomes meet in onReply(), which also disposes of the request.
    connect(m_login, &Login::success, this, [this] { onReply(true, m_login->getData().toUtf8()); });
    connect(m_login, &Login::error, this, [this] { onReply(false, {}); });
    m_login->getLessonContents(viewData()->user(), *m_level);
}

void videoizle::onReply(bool ok, const QByteArray& body)
{
    if (m_login)
        m_login->deleteLater();
    if (hasLeft())
        return;
    const ServiceReply reply = ServiceReply::read(ok, body);
    const QJsonObject data = reply.data();
    const QJsonValue status = data.value(QStringLiteral("status"));
    // The status may come as a boolean or a number, so true and 1 both mean yes.
    const bool yes = status.isBool() ? status.toBool() : ServiceReply::number(status) != 0;
    const QJsonArray contents = data.value(QStringLiteral("contents")).toArray();
    if (!reply.answered() || !yes || contents.isEmpty() || !contents.first().isObject()) {
        fallBack();
        return;
    }
    const QJsonObject item = contents.first().toObject();
    const QString url = item.value(QStringLiteral("url")).toString();
    const QString name = item.value(QStringLiteral("name")).toString();
    if (m_stored) {
        // A changed address: the service's video, under the stored row, so the
        // row follows the service when it is next stored.
        if (m_stored->url() != url && !url.isEmpty() && Youtube::isSafeName(name)) {
            // A copy keeps m_stored intact. Should the new address fail, fallBack() sees a
            // different record and can still try the old one.
            contentObje* changed = m_stored->clone(this);
            changed->setUrl(url);
            changed->setName(name);
            prepare(changed, true);
            return;
        }
        prepare(m_stored, true);
        return;
    }
    auto* record = new contentObje(this);
    record->setUrl(url);
    record->setLevel_id(ServiceReply::number(item.value(QStringLiteral("level_id"))));
    record->setMain_language_id(ServiceReply::number(item.value(QStringLiteral("main_language_id"))));
    record->setLearning_language_id(ServiceReply::number(item.value(QStringLiteral("learning_language_id"))));
    record->setName(name);
    record->setType(item.value(QStringLiteral("type")).toString());
    record->setImage({});
    record->setDuraction(0);
    // No row exists for this record, so later position and completion updates skip the contents
    // table.
    prepare(record, false);
}

void videoizle::fallBack()
{
    // The comparison ends the retries. prepare() makes the stored row m_record, so if that row
    // fails too, the second call reaches noVideo() instead of looping.
    if (m_stored && m_record != m_stored)
        prepare(m_stored, true);
    else
        noVideo();
}

void videoizle::prepare(contentObje* record, bool rowBacked)
{
    // Set before the checks below, because fallBack() compares m_record to know what has been
    // tried.
    m_record = record;
    m_rowBacked = rowBacked;
    if (!Youtube::isSafeName(record->name()) || !m_level) {
        qWarning().noquote() << "video screen: unusable video name" << record->name();
        fallBack();
        return;
    }
    m_file = videoFile(*viewData(), *m_level, *record);
    // A retry after a failure comes through here again, so an earlier dialog is closed before a
    // new one opens.
    closeWait();
    m_wait = PopupDialog::open<bekleyin>(kWaitText, [](bekleyin& b) { b.progress = true; });
    setStage(Downloading);
    // A file already on the device skips the download, even when the service gave a new address
    // under the same name.
    if (QFile::exists(m_file)) {
        setUp();
        return;
    }
    m_download = new Youtube(record, m_file, this);
    connect(m_download, &Youtube::progressChanged, this, [this] {
        // The dialog may be gone before the download ends; the cast then gives null and the
        // progress is dropped.
        if (auto* wait = qobject_cast<bekleyin*>(m_wait.data()))
            wait->setValue(m_download->progress());
    });
    connect(m_download, &Youtube::success, this, [this] {
        m_download->deleteLater();
        if (!hasLeft())
            setUp();
    });
    connect(m_download, &Youtube::error, this, [this] {
        qWarning().noquote() << "video screen: download failed:" << m_download->lastError();
        m_download->deleteLater();
        closeWait();
        if (!hasLeft())
            fallBack();
    });
}

void videoizle::setUp()
{
    closeWait();
    m_player = VideoPlayer::create(this);
    // Connected before attach(), since its answer arrives through availability and nothing plays
    // until then.
    connect(m_player, &VideoPlayer::back, this, &videoizle::onPlayerBack);
    connect(m_player, &VideoPlayer::completed, this, &videoizle::onCompleted);
    connect(m_player, &VideoPlayer::availability, this, &videoizle::onAvailability);
    m_player->setSurface(m_surface);
    m_barShown = true;
    // The view may deliver its sink before or after the player exists; setVideoSink() covers the
    // second case.
    if (m_sink)
        m_player->setVideoSink(m_sink);
    setStage(SetUp);
    m_player->attach(m_file);
}

void videoizle::onAvailability(bool available)
{
    if (!m_player || hasLeft())
        return;
    if (!available) {
        // A file that cannot be played is fetched again on the next visit.
        releasePlayer();
        // The player is released first, because some platforms refuse to delete a file that is
        // still open.
        if (!QFile::remove(m_file))
            qWarning().noquote() << "video screen: unplayable file not removed:" << m_file;
        push(QStringLiteral("egzersizler"));
        return;
    }
    m_player->play();
    m_player->pause();
    // Clamped so that a video shorter than StartAt is not sought past its end.
    m_player->seek(clampSeek(StartAt, m_player->duration()));
    m_player->setVolume(100);
    m_player->play();
    m_timer->start();
    setPlaying(true);
    setStage(Playing);
}

void videoizle::tick()
{
    if (!m_player || !m_player->isPlaying())
        return;
    const qint64 duration = m_player->duration();
    // Position 15000 of 60000 gives 25. An unknown duration gives 0 and avoids dividing by it.
    const double p = duration > 0 ? std::clamp(100.0 * double(m_player->position()) / double(duration), 0.0, 100.0) : 0.0;
    if (p == m_progress)
        return;
    m_progress = p;
    emit progressChanged();
}

void videoizle::pauseTapped()
{
    if (!controlsActive())
        return;
    // The timer runs only while the video does, so the progress stands still during a pause.
    if (m_playing) {
        m_player->pause();
        m_timer->stop();
        setPlaying(false);
    } else {
        m_player->play();
        m_timer->start();
        setPlaying(true);
    }
}

void videoizle::seekBy(qint64 delta)
{
    if (!controlsActive())
        return;
    m_player->seek(clampSeek(m_player->position() + delta, m_player->duration()));
}

void videoizle::backTapped() { seekBy(-SeekStep); }

void videoizle::forwardTapped() { seekBy(SeekStep); }

// Completion is stored before the player is released and the next screen pushed. A database
// failure is only logged, so the learner moves on either way.
void videoizle::onCompleted()
{
    if (!m_player || hasLeft())
        return;
    try {
        SqLiteService db;
        if (m_record) {
            m_record->setIscomplate(1);
            m_record->setDuraction(0);
            // A row from the service's reply was never stored: nothing to change.
            if (m_rowBacked)
                db.updateContents(*m_record);
        }
        // The level is marked even when the record has no row, because the exercise itself is
        // finished.
        if (m_level) {
            m_level->setVideo(1);
            db.updatelevels(*m_level);
        }
    } catch (const DbError& e) {
        qWarning().noquote() << "video screen: completion not stored:" << e.message();
    }
    m_timer->stop();
    m_player->stop();
    releasePlayer();
    push(QStringLiteral("basarili"));
    setStage(Ended);
}

// Must run while the player still exists and before stop(), as it asks the player for its
// position.
void videoizle::storePosition()
{
    if (!m_player || !m_record)
        return;
    // The position is 64-bit but the record takes an int, so it is held between 0 and the largest
    // int.
    m_record->setDuraction(int(std::clamp<qint64>(m_player->position(), 0, std::numeric_limits<int>::max())));
    if (!m_rowBacked)
        return;
    try {
        SqLiteService().updateContents(*m_record);
    } catch (const DbError& e) {
        qWarning().noquote() << "video screen: position not stored:" << e.message();
    }
}

void videoizle::onPlayerBack()
{
    if (!m_player || hasLeft())
        return;
    storePosition();
    m_player->stop();
    m_timer->stop();
    releasePlayer();
    // The screen stays after this; with the player gone, the next back key takes the other road in
    // backKey() and leaves.
    setStage(Released);
}

void videoizle::releasePlayer()
{
    if (!m_player)
        return;
    VideoPlayer* player = m_player;
    // Cleared before the player is torn down, so a nested call returns at the guard and nothing is
    // released twice.
    m_player = nullptr;
    player->disconnect(this);
    player->release();
    player->deleteLater();
    setPlaying(false);
    emit stageChanged();
}

void videoizle::backButton() { leave(); }

void videoizle::backKey()
{
    if (hasLeft())
        return;
    if (m_player) {
        onPlayerBack();
        return;
    }
    // The click is already playing and leaving is under way, so another press adds nothing.
    if (m_click)
        return;
    PopUpUtils().closeAllPopups();
    // The click's end, its failure or a bound on the wait: whichever comes first.
    m_click = new Sescal(QStringLiteral("sesler/click.mp3"), this);
    connect(m_click, &Sescal::tamamlandi, this, &videoizle::leave);
    connect(m_click, &Sescal::error, this, &videoizle::leave);
    // Up to three triggers may call leave(); the first one goes through and hasLeft() turns the
    // others back.
    Timers::singleShot(ClickWaitMs, this, [this] { leave(); });
}

void videoizle::leave()
{
    if (hasLeft())
        return;
    if (m_player) {
        storePosition();
        m_player->stop();
    }
    m_timer->stop();
    releasePlayer();
    closeWait();
    push(QStringLiteral("egzersizler"));
    setStage(Left);
}

void videoizle::noVideo()
{
    closeWait();
    setStage(NoVideo);
    PopupDialog* told = PopupDialog::ask<bilgi>(this, alert(QStringLiteral("NO_VIDEO")), [this](bool) {
        push(QStringLiteral("egzersizler"));
    });
    // Without a dialog there is no answer to wait for, so the learner is sent on directly.
    if (!told)
        push(QStringLiteral("egzersizler"));
}

void videoizle::push(const QString& screen)
{
    // markLeft() guards the push, so competing ends such as completion and a back key cannot both
    // open a screen.
    if (viewData() && markLeft())
        ScreenPush::to(screen, viewData());
}

void videoizle::setVideoSink(QObject* sink)
{
    // An object of another type becomes null, and a player already present is given that null too.
    m_sink = qobject_cast<QVideoSink*>(sink);
    if (m_player)
        m_player->setVideoSink(m_sink);
}

void videoizle::setStage(Stage s)
{
    if (s == m_stage)
        return;
    m_stage = s;
    emit stageChanged();
}

void videoizle::setPlaying(bool p)
{
    if (p == m_playing)
        return;
    m_playing = p;
    emit playingChanged();
}

void videoizle::closeWait()
{
    if (m_wait)
        m_wait->remove();
    // Cleared so that repeated calls, as from leave() and the destructor, find nothing to close.
    m_wait = nullptr;
}
