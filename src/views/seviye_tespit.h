#pragma once

#include "Screen.h"
#include "vuk/UserObj.h"
#include "vuk/vukObject.h"

#include <QList>
#include <QPointer>
#include <QQuickItem>
#include <QString>
#include <QUrl>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

class MakePackage;
class SoruWidget;
class SqLiteService;
class Yukleyici;
class bekleyin;
class bilgi;

// The placement test: four questions on each lesson of a fixed series spread
// over the course, reading and listening in turn, until the learner misses
// the first tap of two questions in one part. That part goes to the result.
//
// The screen holds the test's state; its view hosts one question widget at a
// time in `wrap`, made anew at every questionAsked(), and forwards the
// widget's clicks to widgetTapped().
class seviye_tespit : public Screen
{
    Q_OBJECT
    QML_NAMED_ELEMENT(Seviye_tespit)
    Q_PROPERTY(State state READ state NOTIFY stateChanged)
    Q_PROPERTY(int part READ part NOTIFY questionAsked)
    Q_PROPERTY(int partCount READ partCount NOTIFY questionAsked)
    Q_PROPERTY(int question READ question NOTIFY questionAsked)
    Q_PROPERTY(int misses READ misses NOTIFY missesChanged)
    Q_PROPERTY(int rightAnswers READ rightAnswers NOTIFY questionAsked)
    // The current question's widget: its view and the fields set on it.
    Q_PROPERTY(QUrl soruView READ soruView NOTIFY questionAsked)
    Q_PROPERTY(QVariantMap soruFields READ soruFields NOTIFY questionAsked)
    Q_PROPERTY(bool reading READ reading NOTIFY questionAsked)
    // playagain: only the listening question has a sound to replay.
    Q_PROPERTY(bool replayEnabled READ replayEnabled NOTIFY replayEnabledChanged)
    Q_PROPERTY(bool accepting READ accepting NOTIFY acceptingChanged)

public:
    enum State { Created, Downloading, Building, Asking, Ended };
    Q_ENUM(State)

    static constexpr int QuestionsPerPart = 4;
    static constexpr int PauseMs = 1000;

    explicit seviye_tespit(QQuickItem* parent = nullptr);
    ~seviye_tespit() override;

    // The lessons of the series, one per part: 8 for a 90-level course
    // (levelcount 0), 16 otherwise.
    static QList<int> lessons(int levelcount);
    // The lesson of a part (from 1), or 0 beyond the course's series.
    static int lessonOf(int part, int levelcount);
    // The folder whose presence says the test's archive is unpacked.
    static QString contentMark(const QString& storage, const QString& folder, const QString& ham);

    State state() const { return m_state; }
    int part() const { return m_part; }
    int partCount() const { return int(m_lessons.size()); }
    int question() const { return m_question; }
    int misses() const { return m_misses; }
    int rightAnswers() const { return m_right; }
    bool reading() const { return m_reading; }
    QList<vukObject> words() const { return m_words; }
    int askedIndex() const { return m_index; }
    UserObj user() const { return m_user; }
    QUrl soruView() const { return m_soruView; }
    QVariantMap soruFields() const { return m_soruFields; }
    bool replayEnabled() const { return !m_reading && m_state == Asking; }
    bool accepting() const { return m_accepting; }

    // A click on the current widget, after its own handling.
    Q_INVOKABLE void widgetTapped(SoruWidget* widget);
    // playagain: the asked word's sound again.
    Q_INVOKABLE void replay();
    // The back button and the device's back key: the choice screen.
    Q_INVOKABLE void backKey();

signals:
    void stateChanged();
    void missesChanged();
    void acceptingChanged();
    void replayEnabledChanged();
    // The view removes what `wrap` holds and makes the widget of the new question.
    void questionAsked();

protected:
    void start() override { waitUntilShown(); }
    void shown() override;
    void pushedOver() override { leave(); }

private:
    void leave();
    void download();
    void partStart();
    void wordsReady();
    void ask();
    void pauseEnded();
    void end(int part);
    void fail(const char* key, const QString& why);
    void setState(State s);
    void setAccepting(bool on);

    UserObj m_user;
    QPointer<langObje> m_learn;
    QList<int> m_lessons;
    SqLiteService* m_db = nullptr;
    QPointer<bekleyin> m_wait;
    QPointer<bilgi> m_told;
    QPointer<Yukleyici> m_download;
    QPointer<MakePackage> m_package;
    QList<vukObject> m_words;
    QUrl m_soruView;
    QVariantMap m_soruFields;
    State m_state = Created;
    int m_part = 1;
    int m_question = 1;
    int m_right = 0;
    int m_misses = 0;
    int m_index = 0;
    quint64 m_serial = 0; // bumped per question: a pause of an earlier one does nothing
    bool m_firstTapDone = false;
    bool m_accepting = true;
    bool m_reading = true;
    bool m_nextReading = true;
};
