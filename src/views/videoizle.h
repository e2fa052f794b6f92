#pragma once

#include "Screen.h"
#include "platform/VideoPlayer.h"
#include "vuk/LevelObj.h"
#include "vuk/contentObje.h"

#include <QPointer>
#include <QRect>
#include <QString>
#include <QtQml/qqmlregistration.h>

class Login;
class PopupDialog;
class QTimer;
class QVideoSink;
class Sescal;
class Youtube;

// The lesson video of a level: the video's row (stored, or from the web
// service), the file downloaded once below the storage folder, the player over
// the upper part of the screen with pause and 10-second seeks, and at the end
// the level's video marked as watched and the success screen.
class videoizle : public Screen
{
    Q_OBJECT
    QML_NAMED_ELEMENT(Videoizle)
    Q_PROPERTY(QString konu READ konu NOTIFY levelChanged)
    Q_PROPERTY(Stage stage READ stage NOTIFY stageChanged)
    // The progress bar is shown once the player is set up.
    Q_PROPERTY(bool progressShown READ progressShown NOTIFY stageChanged)
    Q_PROPERTY(bool surfaceShown READ surfaceShown NOTIFY stageChanged)
    Q_PROPERTY(bool controlsActive READ controlsActive NOTIFY stageChanged)
    Q_PROPERTY(QRect surfaceRect READ surfaceRect NOTIFY surfaceRectChanged)
    Q_PROPERTY(double progress READ progress NOTIFY progressChanged)
    Q_PROPERTY(bool playing READ playing NOTIFY playingChanged)

public:
    enum Stage {
        Asking,      // waiting for the web service
        Downloading, // the wait dialog with the download's progress
        SetUp,       // the player waits to know whether the file plays
        Playing,     // playing or paused
        Ended,       // watched to the end; the success screen pushed
        Left,        // the exercise menu pushed
        Released,    // the player let go by the back key; only leaving remains
        NoVideo      // told that there is no video; the menu follows
    };
    Q_ENUM(Stage)

    static constexpr int StartAt = 3000;    // playback begins 3 s in
    static constexpr int SeekStep = 10000;
    static constexpr int TickMs = 1000;
    // The click of the back key is waited for this long at most.
    static constexpr int ClickWaitMs = 1500;

    explicit videoizle(QQuickItem* parent = nullptr);
    ~videoizle() override;

    // x 0, y a tenth of the height, the whole width, at most half the height.
    static QRect surfaceFor(const QSize& display);
    // A seek target kept inside the video (0 while the length is unknown: from 0 up).
    static qint64 clampSeek(qint64 target, qint64 duration);
    // The video file of a record below the storage folder.
    static QString videoFile(const ViewData& data, const LevelObj& level, const contentObje& record);

    QString konu() const { return m_title; }
    Stage stage() const { return m_stage; }
    bool progressShown() const { return m_barShown; }
    bool surfaceShown() const { return m_player != nullptr; }
    bool controlsActive() const { return m_stage == Playing && m_player; }
    QRect surfaceRect() const { return m_surface; }
    double progress() const { return m_progress; }
    bool playing() const { return m_playing; }
    contentObje* record() const { return m_record; }
    QString file() const { return m_file; }

    Q_INVOKABLE void pauseTapped();
    Q_INVOKABLE void backTapped();
    Q_INVOKABLE void forwardTapped();
    // The header's back button: leaves at once.
    Q_INVOKABLE void backButton();
    // The device's back key: with the surface shown it lets the player go;
    // otherwise leaves after the click sound.
    Q_INVOKABLE void backKey();
    // The view's video output.
    Q_INVOKABLE void setVideoSink(QObject* sink);

signals:
    void levelChanged();
    void stageChanged();
    void surfaceRectChanged();
    void progressChanged();
    void playingChanged();

protected:
    void start() override;
    void geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) override;

private:
    void enter();
    void ask();
    void onReply(bool ok, const QByteArray& body);
    void fallBack();
    // rowBacked: the record is the stored row (or it under a changed address).
    void prepare(contentObje* record, bool rowBacked);
    void setUp();
    void onAvailability(bool available);
    void onCompleted();
    void onPlayerBack();
    void tick();
    void seekBy(qint64 delta);
    void storePosition();
    void releasePlayer();
    void noVideo();
    void leave();
    void push(const QString& screen);
    void setStage(Stage s);
    void setPlaying(bool p);
    void closeWait();

    QPointer<LevelObj> m_level;
    QPointer<contentObje> m_stored; // the level's stored row, if any
    QPointer<contentObje> m_record; // the one being played
    QPointer<Login> m_login;
    QPointer<Youtube> m_download;
    QPointer<PopupDialog> m_wait;
    QPointer<VideoPlayer> m_player;
    QPointer<QVideoSink> m_sink;
    QPointer<Sescal> m_click;
    QTimer* m_timer = nullptr;
    QString m_title;
    QString m_file;
    QRect m_surface;
    Stage m_stage = Asking;
    double m_progress = 0;
    bool m_playing = false;
    bool m_barShown = false;
    bool m_rowBacked = false;
};
