#pragma once

#include "Screen.h"
#include "vuk/LevelObj.h"
#include "vuk/vukObject.h"

#include <QList>
#include <QPointer>
#include <QString>
#include <QUrl>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

#include <functional>

class FacebookHelper;
class Mp3Encoder;
class QTimer;
class RecordSound;
class SoundPlayer;

// The speaking step: for each of the level's words the learner hears the
// model, records their voice (WAV, then MP3 beside the level's files), hears
// the recording and the model again, and compares. The level's `konus`
// counts the compared words and is where a visit resumes.
class konusma : public Screen
{
    Q_OBJECT
    QML_NAMED_ELEMENT(Konusma)
    Q_PROPERTY(QString lblpart READ lblpart NOTIFY shownChanged)
    Q_PROPERTY(QString bilgi READ bilgi NOTIFY shownChanged)
    Q_PROPERTY(QString sure READ sure NOTIFY shownChanged)
    Q_PROPERTY(bool sureShown READ sureShown NOTIFY shownChanged)
    Q_PROPERTY(bool kayitShown READ kayitShown NOTIFY shownChanged)
    Q_PROPERTY(bool listenShown READ listenShown NOTIFY shownChanged)
    Q_PROPERTY(bool listenEnabled READ listenEnabled NOTIFY shownChanged)
    Q_PROPERTY(bool recordShown READ recordShown NOTIFY shownChanged)
    Q_PROPERTY(bool againShown READ againShown NOTIFY shownChanged)
    Q_PROPERTY(bool againEnabled READ againEnabled NOTIFY shownChanged)
    Q_PROPERTY(bool compareShown READ compareShown NOTIFY shownChanged)
    Q_PROPERTY(bool continueShown READ continueShown NOTIFY shownChanged)
    Q_PROPERTY(QString againText READ againText NOTIFY shownChanged)
    Q_PROPERTY(QString compareText READ compareText NOTIFY shownChanged)
    Q_PROPERTY(QString continueText READ continueText NOTIFY shownChanged)
    Q_PROPERTY(bool isRecording READ isRecording NOTIFY shownChanged)
    // The record button's pressed look, switched by the blink timer.
    Q_PROPERTY(bool blink READ blink NOTIFY shownChanged)
    // Four bar heights as fractions (0..1) of the bar area.
    Q_PROPERTY(QVariantList bars READ bars NOTIFY barsChanged)
    Q_PROPERTY(bool barsShown READ barsShown NOTIFY barsChanged)
    Q_PROPERTY(QString barColor READ barColor NOTIFY barsChanged)
    // The word on the card; cardSerial moves on with each new card (the view slides it in).
    Q_PROPERTY(QString cardLearning READ cardLearning NOTIFY cardChanged)
    Q_PROPERTY(QString cardMain READ cardMain NOTIFY cardChanged)
    Q_PROPERTY(QUrl cardImage READ cardImage NOTIFY cardChanged)
    Q_PROPERTY(int cardSerial READ cardSerial NOTIFY cardChanged)
    Q_PROPERTY(QString sortlang READ sortlang NOTIFY viewDataChanged)
    Q_PROPERTY(int slideDuration READ slideDuration CONSTANT)
    Q_PROPERTY(int index READ index NOTIFY shownChanged)

public:
    static constexpr int Words = 40;
    static constexpr int PauseMs = 1000;
    static constexpr int BarTickMs = 100;
    static constexpr int BlinkMs = 200;
    static constexpr int SecondMs = 1000;

    explicit konusma(QQuickItem* parent = nullptr);
    ~konusma() override;

    // The elapsed-time label for a counter value; empty where it stays unchanged.
    static QString elapsedLabel(int saniye);
    // Where bar heights take their random factor from (tests fix it); empty restores.
    static void setRandom(std::function<double()> random);

    QString lblpart() const { return m_lblpart; }
    QString bilgi() const { return m_bilgi; }
    QString sure() const { return m_sure; }
    bool sureShown() const { return m_sureShown; }
    bool kayitShown() const { return m_kayitShown; }
    bool listenShown() const { return m_listenShown; }
    bool listenEnabled() const { return m_listenEnabled; }
    bool recordShown() const { return m_recordShown; }
    bool againShown() const { return m_againShown; }
    bool againEnabled() const { return m_againEnabled; }
    bool compareShown() const { return m_compareShown; }
    bool continueShown() const { return m_continueShown; }
    QString againText() const { return m_againText; }
    QString compareText() const { return m_compareText; }
    QString continueText() const { return m_continueText; }
    bool isRecording() const { return m_isRecording; }
    bool blink() const { return m_blink; }
    QVariantList bars() const;
    bool barsShown() const { return m_barsShown; }
    QString barColor() const { return m_barColor; }
    QString cardLearning() const { return m_item.learningword; }
    QString cardMain() const { return m_item.mainword; }
    QUrl cardImage() const { return QUrl(m_item.img); }
    int cardSerial() const { return m_cardSerial; }
    QString sortlang() const;
    int slideDuration() const { return 500; }
    int index() const { return m_index; }
    int saniye() const { return m_saniye; }
    LevelObj* level() const { return m_level; }
    // Timers running now (bars, elapsed time, blink, pause).
    int runningTimers() const;

    Q_INVOKABLE void listen();
    Q_INVOKABLE void recordTapped();
    Q_INVOKABLE void again();
    Q_INVOKABLE void compare();
    Q_INVOKABLE void continueTapped();
    Q_INVOKABLE void header();
    // The view calls this when the screen leaves the stack's top: ends a
    // recording under way and stops every timer.
    Q_INVOKABLE void leave();

signals:
    void shownChanged();
    void barsChanged();
    void cardChanged();

protected:
    void start() override;

private:
    enum class Sound { Model, Recording };

    void startWord();
    void showCard(int at);
    void playModel();
    void playModelOf(std::function<void()> ended);
    void play(const QUrl& file, Sound kind, std::function<void()> ended);
    void stopSound();
    void drawBars();
    void hideBars();
    void startRecording();
    void stopRecording();
    void recordingFailed();
    void recorded();
    void encoded(const QByteArray& mp3);
    void playRecording();
    void compared();
    void tick();
    void setProgress();
    void stopRecordTimers();
    void push(const QString& screen);
    QString alert(const char* key) const;

    QPointer<LevelObj> m_level;
    QPointer<FacebookHelper> m_facebook;
    QList<vukObject> m_paket;
    vukObject m_item;
    int m_index = 0;
    int m_saniye = 1;
    bool m_tamamlandimi = false;
    bool m_isRecording = false;
    bool m_blink = false;
    QPointer<RecordSound> m_record;
    QPointer<Mp3Encoder> m_encoder;
    QPointer<SoundPlayer> m_player;
    Sound m_kind = Sound::Model;
    QString m_wavPath;
    QString m_mp3Path;
    QTimer* m_barTimer = nullptr;
    QTimer* m_secondTimer = nullptr;
    QTimer* m_blinkTimer = nullptr;
    QTimer* m_pause = nullptr;
    float m_bars[4] = {0, 0, 0, 0};
    bool m_barsShown = false;
    QString m_barColor;
    int m_cardSerial = 0;

    QString m_lblpart, m_bilgi, m_sure;
    bool m_sureShown = false, m_kayitShown = false, m_listenShown = false, m_listenEnabled = false;
    bool m_recordShown = false, m_againShown = false, m_againEnabled = false, m_compareShown = false;
    bool m_continueShown = false;
    QString m_againText, m_compareText, m_continueText;
};
