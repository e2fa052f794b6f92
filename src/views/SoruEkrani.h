#pragma once

#include "Screen.h"
#include "vuk/LevelObj.h"
#include "vuk/UserObj.h"
#include "vuk/ViewData.h"
#include "vuk/vukObject.h"

#include <QList>
#include <QPointer>
#include <QQuickItem>
#include <QString>
#include <QUrl>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

#include <functional>
#include <optional>

// What the practice screens and the assessment share: one question widget at
// a time in the host area `wrap`, the progress label, replaying the asked
// word, the pause after a right answer, and the two ways back to the
// exercise menu (the device's back key saves and uploads the level, the
// on-screen button does not). Once the screen has left, nothing it started
// acts any more.
class SoruEkrani : public Screen
{
    Q_OBJECT
    QML_ANONYMOUS
    Q_PROPERTY(QString lblpart READ lblpart NOTIFY lblpartChanged)
    // The widget in the host area: its view (empty: none) and fields; the
    // serial moves on with every new widget.
    Q_PROPERTY(QUrl soruView READ soruView NOTIFY soruChanged)
    Q_PROPERTY(QVariantMap soruFields READ soruFields NOTIFY soruChanged)
    Q_PROPERTY(int soruSerial READ soruSerial NOTIFY soruChanged)
    Q_PROPERTY(bool clickable READ clickable NOTIFY clickableChanged)

public:
    static constexpr int Words = 40;
    static constexpr int PauseMs = 2000;

    explicit SoruEkrani(QQuickItem* parent = nullptr);
    ~SoruEkrani() override;

    QString lblpart() const { return m_lblpart; }
    QUrl soruView() const { return m_soruView; }
    QVariantMap soruFields() const { return m_soruFields; }
    int soruSerial() const { return m_soruSerial; }
    bool clickable() const { return m_clickable; }
    LevelObj* level() const { return m_level; }
    // A pause or an ending is waiting to run.
    bool pausing() const { return !m_pause.isNull(); }

    // A click on the widget, with the verdict it then holds; ignored while
    // clickable is off.
    Q_INVOKABLE void answered(int cevap);
    // Stops all sounds and plays the asked word again.
    Q_INVOKABLE void playagain();
    // The on-screen back button: the exercise menu; nothing is saved or sent.
    Q_INVOKABLE void backButton();
    // The device's back key: the level is saved and sent, then the exercise menu.
    Q_INVOKABLE void backKey();
    // The screen is gone from the navigator: nothing it started acts any more.
    Q_INVOKABLE void leave();

signals:
    void lblpartChanged();
    void soruChanged();
    void clickableChanged();

protected:
    // Runs once, when the screen has its navigation object and is complete.
    void start() override { create(); }
    virtual void create() = 0;
    // A verdict while clickable; all sounds are already stopped.
    virtual void judge(int cevap) = 0;
    // The word playagain plays; none past the last one.
    virtual std::optional<vukObject> askedWord() const = 0;

    // Puts the widget of the type for the word at index into the host area.
    void showQuestion(const QString& soruType, const QList<vukObject>& paket, int index);
    void clearHost();
    void setClickable(bool on);
    // The label: the text of the "alerts" key, " %", done x 100 / total (cut).
    void setLabel(const char* key, int done, int total);
    // One step later on the pacing clock; a newer pause or leaving drops it.
    void after(int ms, std::function<void()> step);
    // Leaves for the named screen, once.
    bool goTo(const QString& screen);
    // The level record, read afresh (nullptr when it cannot be read).
    void readLevel();
    // The level's words in wordID order; without all 40 of them the learner is
    // told and taken back to the exercise menu, and nothing comes back.
    std::optional<QList<vukObject>> readWords();
    static QString alert(const char* key);

    QPointer<LevelObj> m_level;
    UserObj m_user;

private:
    QString m_lblpart;
    QUrl m_soruView;
    QVariantMap m_soruFields;
    int m_soruSerial = 0;
    bool m_clickable = true;
    QPointer<QObject> m_pause;
};
