/*
 * Runs the assessment's question loop on a level's words. create() adds the stored word scores up
 * into m_levelPoint, nextQuestion() draws a question from freshly read words, and judge() takes
 * the answers and either draws again or leaves for the success screen. m_cevaplandimi is true
 * while a question's first answer is still open, so only that answer can score. raiseScore() has
 * to run before saveAndSend(), because the latter copies m_levelPoint into the level that it
 * stores and sends.
 */
#include "degerlendirme.h"

#include "main/services/Login.h"
#include "main/veritabani/SqLiteService.h"
#include "main/yardim/Rateme.h"
#include "platform/SettingsStore.h"
#include "platform/SoundDevices.h"
#include "testler/TestOlusturucu.h"
#include "vuk/WordObj.h"

degerlendirme::degerlendirme(QQuickItem* parent) : SoruEkrani(parent) {}

void degerlendirme::create()
{
    viewData()->setGame(QStringLiteral("degerlendirme"));
    viewData()->setSoruTipi(QStringLiteral("r"));
    viewData()->setSuccessMesage(alert("COMPLATE_ASSESSMENT"));
    m_user = viewData()->user();
    if (!SettingsStore::open()->value(QStringLiteral("rate1")).toBool())
        Rateme::askToRate(this);
    SoundPlayer::stopAll();
    clearHost();
    readLevel();
    const std::optional<QList<vukObject>> words = readWords();
    if (!words)
        return;
    // The points are what the stored scores add up to, whatever the record
    // last heard: the end comes when they reach 80.
    for (const vukObject& w : *words)
        m_levelPoint += w.successpoint;
    // A completed level keeps its recorded points; the sum goes only into a level still in
    // progress.
    if (m_level && !m_level->iscomplate())
        m_level->setLevelpoint(m_levelPoint);
    nextQuestion();
    setProgress();
}

void degerlendirme::setProgress()
{
    setLabel("ASSESSMENT", m_level ? m_level->levelpoint() : m_levelPoint, MaxPoints);
}

void degerlendirme::nextQuestion()
{
    // Read afresh: a score raised by the last question counts in this draw.
    std::optional<QList<vukObject>> words = readWords();
    if (!words)
        return;
    const SoruSecimi secim = TestOlusturucu(std::move(*words)).sec(viewData()->soruTipi());
    m_paket = secim.paket;
    m_sira = secim.secilen;
    m_soruType = secim.soruType;
    m_cevaplandimi = true;
    emit questionChanged();
    showQuestion(m_soruType, m_paket, m_sira);
}

// A wrong first answer closes the scoring but leaves the question on screen: 0 followed by 1 earns
// nothing, yet the 1 still moves on to the next question.
void degerlendirme::judge(int cevap)
{
    // The building widget not yet finished (2) uses up nothing.
    if (cevap != 0 && cevap != 1)
        return;
    if (m_cevaplandimi) {
        m_cevaplandimi = false;
        if (cevap == 1) {
            raiseScore();
            if (m_level && !m_level->iscomplate()) {
                saveAndSend();
                // With the counter at 79, a word going from 1 to 2 makes it 80 and ends the series
                // here.
                if (m_levelPoint >= MaxPoints) {
                    // The end: no further answer is judged, no next question.
                    setClickable(false);
                    after(EndMs, [this] {
                        viewData()->setActivity(QStringLiteral("test"));
                        goTo(QStringLiteral("basarili"));
                    });
                    return;
                }
            }
        }
    }
    if (cevap != 1)
        return;
    // Clicks stay off until the next question is up, so a second tap cannot start another pause.
    setClickable(false);
    setProgress();
    after(PauseMs, [this] {
        clearHost();
        nextQuestion();
        setClickable(true);
    });
}

// The counter grows only when the writes raise no DbError. A word already at MaxScore adds
// nothing, so a right answer can leave the counter unchanged.
void degerlendirme::raiseScore()
{
    if (m_sira < 0 || m_sira >= m_paket.size())
        return;
    // A reference into m_paket, so the new score is also what askedWord() returns.
    vukObject& word = m_paket[m_sira];
    if (word.successpoint >= MaxScore)
        return;
    WordObj raised;
    raised.id = word.id;
    raised.userid = m_user.id;
    raised.wordlevel = word.wordlevel;
    raised.wordID = word.wordID;
    raised.successpoint = word.successpoint + 1;
    try {
        SqLiteService db;
        db.updatewords(raised);
        word.successpoint = raised.successpoint;
        // Reaching the top score also earns the learner one puan. It is added to the navigation
        // object's user first, then copied back to m_user and stored.
        if (raised.successpoint == MaxScore) {
            viewData()->editUser([](UserObj& u) { u.puan += 1; });
            m_user = viewData()->user();
            db.updateUser(m_user);
        }
    } catch (const DbError& e) {
        qWarning().noquote() << "assessment: score not stored:" << e.message();
        return;
    }
    ++m_levelPoint;
    emit questionChanged();
}

void degerlendirme::saveAndSend()
{
    // Needs a non-null m_level, which judge() checks. A failed store is only logged; the level is
    // sent all the same.
    m_level->setLevelpoint(m_levelPoint);
    try {
        SqLiteService().updatelevels(*m_level);
    } catch (const DbError& e) {
        qWarning().noquote() << "assessment: level not stored:" << e.message();
    }
    Login::detached()->updatelevel(*m_level, *viewData());
}

std::optional<vukObject> degerlendirme::askedWord() const
{
    if (m_sira < 0 || m_sira >= m_paket.size())
        return std::nullopt;
    return m_paket.at(m_sira);
}
