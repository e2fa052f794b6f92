/*
 * Runs the tutor as a chain of steps: start or restart calls present, which shows a card at once
 * or after the hint page; taps then lead through nextCard to ask and judge, and endOfPart calls
 * present for the next part. m_kart indexes the card shown and m_sira the word asked, both into
 * m_paket, and they are equal again when a part ends. The view reports slides and clicks with a
 * serial, so late reports are dropped. Delayed steps go through later, which drops them once m_run
 * has moved on. Failed database writes are logged and the run continues from the values in memory.
 */
#include "ogretici.h"

#include "Alerts/PopupDialog.h"
#include "Alerts/bilgi.h"
#include "Alerts/evethayir.h"
#include "Alerts/hintpop.h"
#include "Alerts/tamam.h"
#include "component/testler/PopQuiz.h"
#include "component/testler/SoruKurucu.h"
#include "component/testler/makeSentence.h"
#include "component/testler/ogrenme.h"
#include "component/testler/touchcomp.h"
#include "component/testler/yesno.h"
#include "kompanent/Report_Form.h"
#include "main/services/Login.h"
#include "main/sound/Sescal.h"
#include "main/veritabani/SqLiteService.h"
#include "main/yardim/Math_Yardim.h"
#include "main/yardim/PopUpUtils.h"
#include "platform/DeviceInfo.h"
#include "platform/ResourceManager.h"
#include "platform/SoundDevices.h"
#include "platform/Timers.h"
#include "vuk/FacebookHelper.h"
#include "vuk/WordObj.h"
#include "vuk/langObje.h"

#include <QGuiApplication>
#include <QLoggingCategory>

#include <algorithm>

Q_LOGGING_CATEGORY(lcTutor, "dorv.tutor")

ogretici::ogretici(QQuickItem* parent) : Screen(parent)
{
    // Passing this as the context object lets Qt drop the connection when the screen is destroyed;
    // qGuiApp outlives it.
    connect(qGuiApp, &QGuiApplication::applicationStateChanged, this, &ogretici::applicationStateChanged);
}

ogretici::~ogretici() { leave(); }

// The first part draws from five codes for its four questions, so one of them is left over when
// the part ends.
QStringList ogretici::firstTypes()
{
    return {QStringLiteral("t"), QStringLiteral("y"), QStringLiteral("p"), QStringLiteral("f"), QStringLiteral("c")};
}

QStringList ogretici::partTypes()
{
    return {QStringLiteral("t"), QStringLiteral("y"), QStringLiteral("p"), QStringLiteral("f")};
}

QString ogretici::turFor(const QString& learningword, const QString& sortlang)
{
    // Texts in "kr" are built as a sentence whatever their length; for other languages, and for an
    // empty code, SoruKurucu::tur decides from the text.
    if (sortlang == QLatin1String("kr"))
        return QStringLiteral("sentence");
    return SoruKurucu::tur(learningword);
}

int ogretici::resumePart(int lastpart)
{
    // A row whose lastpart was never written holds 0: the tutor starts at the first part.
    return std::clamp(lastpart, 1, int(Parts));
}

QString ogretici::partLabel(int part) { return QStringLiteral("Part:%1/%2").arg(part).arg(Parts); }

int ogretici::slideDuration() const { return Timers::scaled(SlideMs); }

QUrl ogretici::cardView() const { return ogrenme::viewUrl(); }

QString ogretici::alert(const char* key) const
{
    return ResourceManager::instance()->getString(QStringLiteral("alerts"), QString::fromLatin1(key));
}

// Empty while the view data or its learning language is missing, which turFor treats like a
// language other than "kr".
QString ogretici::sortlang() const
{
    return viewData() && viewData()->learnl() ? viewData()->learnl()->sortlang() : QString();
}

template <class F>
void ogretici::later(int ms, F&& f)
{
    // The run number is captured when the step is scheduled and compared when it fires. A restart
    // during the pause after a right answer therefore cannot let the old step call ask in the new
    // run.
    Timers::singleShot(ms, this, [this, run = m_run, f = std::forward<F>(f)]() mutable {
        if (!hasLeft() && run == m_run)
            f();
    });
}

void ogretici::start()
{
    // Paired with keepAwake(false) in quiet, which both goTo and leave reach.
    DeviceInfo::instance()->keepAwake(true);
    viewData()->setGame(QStringLiteral("learn"));
    viewData()->setSuccessMesage(alert("LEARN_MESSAGE"));
    readLevelAndWords(m_level, m_paket);
    // m_paket.value() returns a default word for an index out of range, so a short list would show
    // up as blank cards later on; it is refused here instead.
    if (!m_level || m_paket.size() < Words) {
        refused();
        return;
    }
    m_testTurleri = firstTypes();
    // While this question is open m_part is still 0, which goBack and reportTapped test to know
    // that no part has begun.
    if (m_level->isdownloaded() != 0) {
        askRestart("TUTORIAL_AGAIN");
        return;
    }
    m_part = resumePart(m_level->lastpart());
    // Cards and questions both resume at the first word of the part: part 3 gives (3 - 1) * 4 = 8,
    // the ninth word.
    m_kart = m_sira = (m_part - 1) * PartSize;
    emit stateChanged();
    present(Show::Position);
    m_facebook = new FacebookHelper(this);
}

// The level, or its 40 words, cannot be read: the learner is told and goes
// back to the exercise menu, where the words are made.
void ogretici::refused()
{
    qCWarning(lcTutor) << "the level has" << m_paket.size() << "of" << Words << "words";
    PopupDialog* told = PopupDialog::ask<bilgi>(this, alert("WORDS_NOT_READY"), [this](bool) {
        goTo(QStringLiteral("egzersizler"));
    });
    // Without a dialog its callback would never run, so the screen leaves directly.
    if (!told)
        goTo(QStringLiteral("egzersizler"));
}

// Returns every counter to the start of part 1. The words in m_paket keep their successpoint, so a
// word scored earlier earns no second point in the new run.
void ogretici::restart()
{
    ++m_run;
    m_hatirlatici = false;
    SoundPlayer::stopAll();
    try {
        SqLiteService().updatelastpart(*m_level, 1);
    } catch (const DbError& e) {
        qCWarning(lcTutor) << "restart not stored:" << e.message();
    }
    // The record follows, so that a later save does not write the old part back.
    m_level->setLastpart(1);
    clearQuestion();
    m_cardOnScreen = false;
    emit hostEmptied();
    m_part = 1;
    m_kart = m_sira = 0;
    m_soruadet = PartSize;
    m_testTurleri = firstTypes();
    m_yon = true;
    // A restart may fall in the pause after a right answer, when clicks are off; the step that
    // would turn them on again is dropped with the old run.
    m_clickable = true;
    emit stateChanged();
    present(Show::Position);
}

// Shows the word at m_kart, or for a reminder the word at m_sira, because m_kart already points at
// the next part's first card during the questions. The part's hint is read afresh on each call;
// one not yet seen is opened first, and the card follows through a second call.
void ogretici::present(Show what)
{
    if (hasLeft())
        return;
    const vukObject word = what == Show::Reminder ? m_paket.value(m_sira) : m_paket.value(m_kart);
    contentObje* hint = nullptr;
    try {
        hint = SqLiteService().getContentByPart(*m_level, m_part, viewData()->user().mainlang, this);
    } catch (const DbError& e) {
        qCWarning(lcTutor) << "hint not read:" << e.message();
    }
    delete m_hint;
    m_hint = hint;
    m_hintShown = hint != nullptr;
    emit shownChanged();
    if (!hint || hint->iscomplate() != 0) {
        showCard(word);
        return;
    }
    hintpop* page = PopupDialog::ask<hintpop>(
        this, QString(),
        [this, what](bool commit) {
            if (hasLeft() || !commit)
                return;
            if (m_hint) {
                // Stored as seen before present runs again, since that call reads the hint from
                // the database and goes straight to the card only if it is marked.
                m_hint->setIscomplate(1);
                try {
                    SqLiteService().updateContents(*m_hint);
                } catch (const DbError& e) {
                    qCWarning(lcTutor) << "hint not marked seen:" << e.message();
                }
            }
            later(PauseMs, [this, what] { present(what); });
        },
        [this, hint](hintpop& h) {
            // The page gets its own clone because m_hint is deleted whenever a hint is read again.
            h.content = hint->clone(&h);
            h.contiueAfterClose = true;
            h.baseUrl = QUrl(viewData()->mainLink());
        });
    if (!page)
        showCard(word);
}

// Publishes the card under a new serial but plays nothing: the word is spoken from cardArrived,
// once the slide has ended.
void ogretici::showCard(const vukObject& word)
{
    m_currentItem = word;
    SoundPlayer::stopAll();
    // Cleared for every card, so judge sets the flag after its call to present, not before.
    m_hatirlatici = false;
    m_anladimShown = true;
    m_lblpart = partLabel(m_part);
    m_card = word;
    m_cardForward = m_yon;
    ++m_cardSerial;
    m_cardOnScreen = true;
    emit shownChanged();
    emit stateChanged();
    emit cardPresented();
}

void ogretici::cardArrived(int serial)
{
    // After quick swipes an earlier card's arrival carries an old serial and stays silent. An
    // arrival while paused is also skipped; togglePause speaks the card on return.
    if (hasLeft() || serial != m_cardSerial || m_paused)
        return;
    new Sescal(m_card.ses, this);
}

// Part 1 shows cards 0 to 3; the step after card 3 makes m_kart 4, and 4 % 4 == 0 starts the
// questions. m_kart is then already in place for part 2.
void ogretici::nextCard()
{
    m_yon = true;
    ++m_kart;
    if (m_kart % PartSize == 0) {
        beginQuestions();
        return;
    }
    present(Show::Position);
}

void ogretici::previousCard()
{
    m_yon = false;
    --m_kart;
    present(Show::Position);
}

void ogretici::swipeLeft()
{
    // The last card of a part does not swipe on, for instance index 3 or 7: only anladim leads
    // into the questions. A reminder card does not swipe either, as it stands outside the m_kart
    // sequence.
    if (hasLeft() || m_hatirlatici || !m_cardOnScreen || m_kart % PartSize == PartSize - 1)
        return;
    nextCard();
}

void ogretici::swipeRight()
{
    // At index 4 or 8 the way back is closed, so m_kart cannot slip into the previous part or
    // below 0.
    if (hasLeft() || m_hatirlatici || !m_cardOnScreen || m_kart % PartSize == 0)
        return;
    previousCard();
}

void ogretici::anladim()
{
    if (hasLeft() || !m_anladimShown)
        return;
    SoundPlayer::stopAll();
    // After a reminder the same word is asked again, since a wrong answer leaves m_sira where it
    // was.
    if (m_hatirlatici) {
        ask();
        return;
    }
    nextCard();
}

void ogretici::beginQuestions()
{
    SoundPlayer::stopAll();
    ask();
    saveLevel();
}

// Empties the host area, then either ends the part or draws a type for the word at m_sira. Types
// answered correctly have left m_testTurleri, so within a part each right answer uses up a
// different one.
void ogretici::ask()
{
    m_anladimShown = false;
    emit shownChanged();
    clearQuestion();
    m_cardOnScreen = false;
    emit hostEmptied();
    if (m_soruadet == 0) {
        endOfPart();
        return;
    }
    if (m_testTurleri.isEmpty())
        m_testTurleri = partTypes();
    const int n = int(m_testTurleri.size());
    const QString code = n == 1 ? m_testTurleri.first() : m_testTurleri.at(Math_Yardim().randomIntRange(0, n - 1));
    // Must precede setQuestion, which takes the text for turFor from m_currentItem.
    m_currentItem = m_paket.value(m_sira);
    setQuestion(code);
}

void ogretici::setQuestion(const QString& code)
{
    m_secilentest = code;
    SoruKurulumu kurulum = SoruKurucu::kur(code, m_paket, m_sira, viewData(), viewData()->user());
    if (code == QLatin1String("f"))
        kurulum.fields.insert(QStringLiteral("tur"), turFor(m_currentItem.learningword, sortlang()));
    m_questionView = kurulum.view;
    m_questionFields = kurulum.fields;
    ++m_questionSerial;
    emit stateChanged();
    emit questionChanged();
}

void ogretici::clearQuestion()
{
    // With no question set the serial stays as it is, so a second call in a row, as after a right
    // answer, signals nothing.
    if (m_questionView.isEmpty())
        return;
    m_questionView.clear();
    m_questionFields.clear();
    ++m_questionSerial;
    emit questionChanged();
}

void ogretici::widgetClicked(int serial, int cevap)
{
    // The serial rejects clicks from a widget already replaced, and m_clickable rejects a second
    // click during the pause after a right answer, which would otherwise count for the next word.
    if (hasLeft() || serial != m_questionSerial || m_questionView.isEmpty() || !m_clickable)
        return;
    judge(cevap);
}

void ogretici::judge(int cevap)
{
    SoundPlayer::stopAll();
    // Taken out before the verdict is looked at; a wrong answer puts it back at the end, except
    // for type "f".
    m_testTurleri.removeOne(m_secilentest);
    if (cevap == 1) {
        // m_sira moves on at once while scored gets the old index: answering word 5 scores index 5
        // and leaves m_sira at 6 for the next ask.
        const int answered = m_sira++;
        scored(answered);
        --m_soruadet;
        m_clickable = false;
        m_hatirlatici = false;
        emit stateChanged();
        later(PauseMs, [this] {
            clearQuestion();
            m_clickable = true;
            emit stateChanged();
            ask();
        });
        return;
    }
    // A wrong "f" keeps its widget and shows no reminder, so the learner tries again in place. The
    // code is already out of the list, and the later right answer finds nothing more to remove.
    if (m_secilentest == QLatin1String("f")) {
        emit stateChanged();
        return;
    }
    m_testTurleri.append(m_secilentest);
    present(Show::Reminder);
    m_clickable = true;
    m_hatirlatici = true;
    emit stateChanged();
}

void ogretici::scored(int index)
{
    // A word whose successpoint is already set is passed over, so replaying a part adds no points.
    if (index < 0 || index >= m_paket.size() || m_paket.at(index).successpoint != 0)
        return;
    vukObject& word = m_paket[index];
    WordObj w;
    w.userid = viewData()->user().id;
    w.wordID = word.wordID;
    w.wordlevel = word.wordlevel;
    w.successpoint = 1;
    try {
        SqLiteService db;
        db.updatewords(w);
        // Set only after the word was stored: if updatewords throws, the word stays unscored and a
        // later right answer can try again.
        word.successpoint = 1;
        viewData()->editUser([](UserObj& u) { ++u.puan; });
        db.updateUser(viewData()->user());
    } catch (const DbError& e) {
        qCWarning(lcTutor) << "score not stored:" << e.message();
    }
}

// Counts m_part up first, then stores the new part as the one to resume. m_kart and m_sira need no
// change, as both already stand at its first word.
void ogretici::endOfPart()
{
    ++m_part;
    // A finished tutor run again keeps its 40, so the assessment stays open.
    const bool finished = m_level->isdownloaded() != 0;
    if (m_part > Parts) {
        // Counted to 11 by now; brought back so that the stored part and the label stay within 1
        // to 10.
        m_part = Parts;
        try {
            SqLiteService().updatelastpart(*m_level, Parts);
        } catch (const DbError& e) {
            qCWarning(lcTutor) << "last part not stored:" << e.message();
        }
        m_level->setLastpart(Parts);
        m_level->setKesfet(Words);
        saveLevel();
        viewData()->setActivity(QStringLiteral("ogren"));
        goTo(QStringLiteral("basarili"));
        return;
    }
    try {
        SqLiteService().updatelastpart(*m_level, m_part);
    } catch (const DbError& e) {
        qCWarning(lcTutor) << "part not stored:" << e.message();
    }
    m_level->setLastpart(m_part);
    // Uses the part about to start: after part 3, m_part is 4 and the value is 4 * 4 = 16.
    m_level->setKesfet(finished ? Words : PartSize * m_part);
    saveLevel();
    m_testTurleri = partTypes();
    m_soruadet = PartSize;
    emit stateChanged();
    present(Show::Position);
}

void ogretici::saveLevel()
{
    if (!m_level)
        return;
    try {
        SqLiteService().updatelevels(*m_level);
    } catch (const DbError& e) {
        qCWarning(lcTutor) << "level not stored:" << e.message();
    }
}

void ogretici::hintTapped()
{
    if (hasLeft() || !m_level)
        return;
    contentObje* hint = nullptr;
    try {
        hint = SqLiteService().getContentByPart(*m_level, m_part, viewData()->user().mainlang, this);
    } catch (const DbError& e) {
        qCWarning(lcTutor) << "hint not read:" << e.message();
    }
    if (!hint)
        return;
    delete m_hint;
    m_hint = hint;
    // Opened without a result callback: closing this page neither marks the hint seen nor moves
    // the tutor on.
    PopupDialog::open<hintpop>(QString(), [this, hint](hintpop& h) {
        h.content = hint->clone(&h);
        h.contiueAfterClose = false;
        h.baseUrl = QUrl(viewData()->mainLink());
    });
}

void ogretici::playAgain()
{
    if (hasLeft())
        return;
    // Speaks m_currentItem rather than m_card: during a question that is the word being asked,
    // while m_card is still the last card shown.
    new Sescal(m_currentItem.ses, this);
}

void ogretici::restartTapped()
{
    if (hasLeft() || !m_level)
        return;
    m_hatirlatici = false;
    m_yon = true;
    SoundPlayer::stopAll();
    emit stateChanged();
    askRestart("CLEAR_SESSION");
}

void ogretici::askRestart(const char* key)
{
    // Yes runs the tutor from part 1; no leaves for the menu with nothing stored.
    PopupDialog::ask<evethayir>(
        this, alert(key),
        [this](bool yes) {
            if (hasLeft())
                return;
            if (yes)
                restart();
            else
                goTo(QStringLiteral("egzersizler"));
        },
        [](evethayir& ask) { ask.ikon = QStringLiteral("question"); });
}

void ogretici::reportTapped()
{
    if (hasLeft() || !m_level || m_part == 0)
        return;
    // Turns the word number, counted from 1, into an index kept within 0 to 39: wordID 5 gives 4,
    // and 0 gives 0.
    const int index = std::clamp(m_currentItem.wordID - 1, 0, int(Words) - 1);
    PopupDialog::ask<Report_Form>(
        this, QString(),
        [this](bool sent) {
            if (sent && !hasLeft())
                PopupDialog::open<tamam>(alert("ALERT_THANK_REPORT"));
        },
        [this, index](Report_Form& form) {
            form.levelObje = m_level;
            form.mainLang = viewData()->mainl();
            form.learningLang = viewData()->learnl();
            form.soruNo = index;
            form.user = viewData()->user();
        });
}

void ogretici::backButton()
{
    if (hasLeft())
        return;
    goBack();
}

void ogretici::backKey()
{
    if (hasLeft())
        return;
    PopUpUtils().closeAllPopups();
    SoundPlayer::stopAll();
    togglePause();
    goBack();
}

// Only the part is kept, not the position inside it: leaving during the questions of part 3
// resumes at its first card, index 8.
void ogretici::goBack()
{
    SoundPlayer::stopAll();
    if (!m_level) {
        goTo(QStringLiteral("egzersizler"));
        return;
    }
    saveLevel();
    // Before any part has started (the question at entry) the stored part stays.
    if (m_part > 0)
        m_level->setLastpart(m_part);
    Login::detached()->updatelevel(*m_level, *viewData());
    goTo(QStringLiteral("egzersizler"));
}

void ogretici::applicationStateChanged(Qt::ApplicationState state)
{
    if (hasLeft())
        return;
    // Qt's inactive state counts as neither away nor back, so a brief loss of focus changes
    // nothing.
    const bool away = state == Qt::ApplicationSuspended || state == Qt::ApplicationHidden;
    if (away) {
        SoundPlayer::stopAll();
        // togglePause flips the flag, so hidden followed by suspended must not call it twice.
        if (!m_paused)
            togglePause();
    } else if (state == Qt::ApplicationActive && m_paused) {
        togglePause();
    }
}

// The pause affects only the spoken word: steps scheduled with later still run while the
// application is away.
void ogretici::togglePause()
{
    if (!m_paused) {
        m_paused = true;
        return;
    }
    m_paused = false;
    m_reviewShown = false;
    emit shownChanged();
    // Back from the background: the card on screen speaks again. During the
    // questions nothing moves, so the part's next card is not shown early.
    if (m_cardOnScreen && !m_hatirlatici && PopupDialog::openPopups().isEmpty())
        new Sescal(m_card.ses, this);
}

void ogretici::goTo(const QString& screen)
{
    if (hasLeft())
        return;
    quiet();
    leaveTo(screen);
}

void ogretici::leave()
{
    if (markLeft())
        quiet();
}

void ogretici::quiet()
{
    // Invalidates the steps still waiting in later before the screen goes.
    ++m_run;
    SoundPlayer::stopAll();
    DeviceInfo::instance()->keepAwake(false);
}
