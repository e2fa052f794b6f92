#pragma once

#include "Screen.h"
#include "vuk/LevelObj.h"
#include "vuk/ViewData.h"
#include "vuk/contentObje.h"
#include "vuk/vukObject.h"

#include <QList>
#include <QPointer>
#include <QQuickItem>
#include <QString>
#include <QStringList>
#include <QUrl>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

class FacebookHelper;

// The step "learn": the level's 40 words as 10 parts of 4 word cards, each
// part opened by its hint page the first time, then one question per word of
// the part with a widget of a randomly drawn type. A wrong answer shows the
// word's card again before it is asked anew; a first right answer scores the
// word and earns a point. Each part end stores the part to resume; after the
// tenth the success screen follows.
//
// The class decides what the host area holds; the view makes the cards and
// the widget, slides the cards and reports back (cardArrived, widgetClicked).
class ogretici : public Screen
{
    Q_OBJECT
    QML_NAMED_ELEMENT(Ogretici)
    Q_PROPERTY(QString lblpart READ lblpart NOTIFY shownChanged)
    Q_PROPERTY(bool anladimShown READ anladimShown NOTIFY shownChanged)
    Q_PROPERTY(bool hintShown READ hintShown NOTIFY shownChanged)
    Q_PROPERTY(bool reviewShown READ reviewShown NOTIFY shownChanged)
    // The card last presented; cardSerial moves on with each presentation
    // (the view slides a new card in), cardForward tells the direction.
    Q_PROPERTY(vukObject card READ card NOTIFY cardPresented)
    Q_PROPERTY(int cardSerial READ cardSerial NOTIFY cardPresented)
    Q_PROPERTY(bool cardForward READ cardForward NOTIFY cardPresented)
    // The question widget: its view and the fields it is made with; no view, no widget.
    Q_PROPERTY(QUrl questionView READ questionView NOTIFY questionChanged)
    Q_PROPERTY(QVariantMap questionFields READ questionFields NOTIFY questionChanged)
    Q_PROPERTY(int questionSerial READ questionSerial NOTIFY questionChanged)
    Q_PROPERTY(int slideDuration READ slideDuration CONSTANT)
    Q_PROPERTY(QUrl cardView READ cardView CONSTANT)
    Q_PROPERTY(vukObject currentItem READ currentItem NOTIFY stateChanged)
    Q_PROPERTY(int part READ part NOTIFY stateChanged)
    Q_PROPERTY(int cardPosition READ cardPosition NOTIFY stateChanged)
    Q_PROPERTY(int sira READ sira NOTIFY stateChanged)
    Q_PROPERTY(int soruadet READ soruadet NOTIFY stateChanged)
    Q_PROPERTY(QStringList testTurleri READ testTurleri NOTIFY stateChanged)
    Q_PROPERTY(QString secilentest READ secilentest NOTIFY stateChanged)
    Q_PROPERTY(bool hatirlatici READ hatirlatici NOTIFY stateChanged)
    Q_PROPERTY(bool clickable READ clickable NOTIFY stateChanged)

public:
    static constexpr int Words = 40;
    static constexpr int Parts = 10;
    static constexpr int PartSize = 4;
    static constexpr int PauseMs = 1000;
    static constexpr int SlideMs = 500;

    explicit ogretici(QQuickItem* parent = nullptr);
    ~ogretici() override;

    // The type codes a run starts with, and those of every later part.
    static QStringList firstTypes();
    static QStringList partTypes();
    // "word" or "sentence" for the building question of a text.
    static QString turFor(const QString& learningword, const QString& sortlang);
    // The part a stored lastpart resumes: 1 to 10.
    static int resumePart(int lastpart);
    // The lblpart text of a part: "Part:3/10".
    static QString partLabel(int part);

    QString lblpart() const { return m_lblpart; }
    bool anladimShown() const { return m_anladimShown; }
    bool hintShown() const { return m_hintShown; }
    bool reviewShown() const { return m_reviewShown; }
    vukObject card() const { return m_card; }
    int cardSerial() const { return m_cardSerial; }
    bool cardForward() const { return m_cardForward; }
    QUrl questionView() const { return m_questionView; }
    QVariantMap questionFields() const { return m_questionFields; }
    int questionSerial() const { return m_questionSerial; }
    int slideDuration() const;
    QUrl cardView() const;
    vukObject currentItem() const { return m_currentItem; }
    int part() const { return m_part; }
    int cardPosition() const { return m_kart; }
    int sira() const { return m_sira; }
    int soruadet() const { return m_soruadet; }
    QStringList testTurleri() const { return m_testTurleri; }
    QString secilentest() const { return m_secilentest; }
    bool hatirlatici() const { return m_hatirlatici; }
    bool clickable() const { return m_clickable; }
    bool paused() const { return m_paused; }
    LevelObj* level() const { return m_level; }

    // btnAnladim.
    Q_INVOKABLE void anladim();
    // Swipes on the card on screen.
    Q_INVOKABLE void swipeLeft();
    Q_INVOKABLE void swipeRight();
    // The view: the card of the presentation `serial` has ended its slide at 0.
    Q_INVOKABLE void cardArrived(int serial);
    // The view: a click on the widget of question `serial`, with its verdict then.
    Q_INVOKABLE void widgetClicked(int serial, int cevap);
    Q_INVOKABLE void hintTapped();
    Q_INVOKABLE void playAgain();
    // The restart label.
    Q_INVOKABLE void restartTapped();
    // The report button: the content report form for the word on screen.
    Q_INVOKABLE void reportTapped();
    // The on-screen back button; the device's back key.
    Q_INVOKABLE void backButton();
    Q_INVOKABLE void backKey();
    // The view: the screen has left the navigator. Nothing acts afterwards.
    Q_INVOKABLE void leave();
    // The application went to the background or came back.
    void applicationStateChanged(Qt::ApplicationState state);

signals:
    void shownChanged();
    void stateChanged();
    void cardPresented();
    void questionChanged();
    // The host area is to be emptied of its cards.
    void hostEmptied();

private:
    enum class Show { Position, Reminder };

    void start() override;
    void refused();
    void restart();
    void askRestart(const char* key);
    void present(Show what);
    void showCard(const vukObject& word);
    void nextCard();
    void previousCard();
    void beginQuestions();
    void ask();
    void judge(int cevap);
    void scored(int index);
    void endOfPart();
    void setQuestion(const QString& code);
    void clearQuestion();
    void togglePause();
    void saveLevel();
    void goBack();
    // Stops what the screen runs, then pushes screen.
    void goTo(const QString& screen);
    void quiet();
    // Runs f after ms, unless the screen has left or the run restarted by then.
    template <class F>
    void later(int ms, F&& f);
    QString alert(const char* key) const;
    QString sortlang() const;

    QPointer<LevelObj> m_level;
    QPointer<FacebookHelper> m_facebook;
    QPointer<contentObje> m_hint;
    QList<vukObject> m_paket;
    int m_part = 0;
    int m_kart = 0;
    int m_sira = 0;
    int m_soruadet = PartSize;
    QStringList m_testTurleri;
    QString m_secilentest;
    bool m_hatirlatici = false;
    bool m_yon = true;
    bool m_clickable = true;
    bool m_paused = false;
    bool m_cardOnScreen = false;
    vukObject m_currentItem;
    // Bumped by a restart and by leaving: pending steps of the old run drop.
    int m_run = 0;

    QString m_lblpart;
    bool m_anladimShown = false;
    bool m_hintShown = false;
    bool m_reviewShown = false;
    vukObject m_card;
    int m_cardSerial = 0;
    bool m_cardForward = true;
    QUrl m_questionView;
    QVariantMap m_questionFields;
    int m_questionSerial = 0;
};
