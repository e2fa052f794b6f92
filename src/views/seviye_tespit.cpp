/*
 * Runs the placement test as a chain of steps driven by signals and timers. shown() looks for the
 * unpacked sounds and either downloads them or goes straight to partStart(), which loads the words
 * of the part's lesson or has them built first. ask() picks a word and announces the question;
 * widgetTapped() judges the taps, and pauseEnded() moves on to the next question or part. The part
 * reached travels to the result screen in ViewData. Once the screen has left, late callbacks no
 * longer move the test on.
 */
#include "seviye_tespit.h"

#include "Alerts/bekleyin.h"
#include "Alerts/bilgi.h"
#include "component/testler/SoruKurucu.h"
#include "component/testler/SoruWidget.h"
#include "main/services/Yukleyici.h"
#include "main/sound/Sescal.h"
#include "main/veritabani/SqLiteService.h"
#include "main/yardim/Math_Yardim.h"
#include "platform/ResourceManager.h"
#include "platform/SoundDevices.h"
#include "platform/Timers.h"
#include "vuk/MakePackage.h"

#include <QDir>
#include <QFileInfo>
#include <QLoggingCategory>

Q_LOGGING_CATEGORY(lcPlacement, "dorv.placement")

namespace {

// Entry part - 1 is the lesson of a part; the first eight, up to 92, form the short series.
const QList<int> kSeries = {11, 22, 33, 44, 56, 68, 80, 92, 103, 114, 125, 136, 147, 158, 169, 180};

} // namespace

seviye_tespit::seviye_tespit(QQuickItem* parent) : Screen(parent) {}

seviye_tespit::~seviye_tespit()
{
    // leave() can cause signals, and blocking them keeps bindings from reading a half-destroyed
    // object.
    const QSignalBlocker quiet(this);
    leave();
}

QList<int> seviye_tespit::lessons(int levelcount) { return levelcount == 0 ? kSeries.mid(0, 8) : kSeries; }

// Part 9 gives lesson 103 on the long series, but 0 when levelcount is 0, because that series ends
// with part 8.
int seviye_tespit::lessonOf(int part, int levelcount)
{
    const QList<int> series = lessons(levelcount);
    return part >= 1 && part <= series.size() ? series.at(part - 1) : 0;
}

QString seviye_tespit::contentMark(const QString& storage, const QString& folder, const QString& ham)
{
    // The language folder first, then "sesler": not the lessons' sound folder.
    return QDir(storage).filePath(QStringLiteral("%1/%2/sesler/92").arg(folder, ham));
}

void seviye_tespit::setState(State s)
{
    if (m_state == s)
        return;
    m_state = s;
    emit stateChanged();
    emit replayEnabledChanged();
}

void seviye_tespit::setAccepting(bool on)
{
    if (m_accepting == on)
        return;
    m_accepting = on;
    emit acceptingChanged();
}

void seviye_tespit::shown()
{
    m_user = viewData()->user();
    m_learn = viewData()->learnl();
    if (!m_learn)
        return fail("STS_CONTENT_FAILED", QStringLiteral("no learning language"));
    m_db = new SqLiteService(this);
    m_lessons = lessons(m_learn->levelcount());
    m_part = 1;
    m_question = 1;
    viewData()->setLessonNo(m_lessons.first());
    const QString storage = viewData()->mainFile();
    const QString folder = viewData()->mainFolder().isEmpty() ? QStringLiteral("videvirazo") : viewData()->mainFolder();
    if (QFileInfo(contentMark(storage, folder, m_learn->ham())).isDir())
        partStart();
    else
        download();
}

void seviye_tespit::leave()
{
    if (!markLeft())
        return;
    // A pause still running holds the old serial, so its timer finds a mismatch and does nothing.
    ++m_serial;
    // Late downloads and word lists report to nobody; the wait was this screen's.
    if (m_download)
        disconnect(m_download, nullptr, this, nullptr);
    if (m_package)
        disconnect(m_package, nullptr, this, nullptr);
    if (m_wait)
        m_wait->remove();
    if (m_told)
        m_told->remove();
}

void seviye_tespit::download()
{
    setState(Downloading);
    m_wait = PopupDialog::open<bekleyin>({}, [](bekleyin& b) { b.progress = true; });
    const QString folder = viewData()->mainFolder().isEmpty() ? QStringLiteral("videvirazo") : viewData()->mainFolder();
    m_download = new Yukleyici(QDir(viewData()->mainFile()).filePath(folder), this);
    m_download->name = QStringLiteral("resim");
    if (m_wait)
        m_wait->follow(m_download.data());
    connect(m_download, &Yukleyici::zipsuccess, this, [this] {
        m_download->deleteLater();
        if (m_wait)
            m_wait->remove();
        partStart();
    });
    auto failed = [this] { fail("STS_CONTENT_FAILED", m_download ? m_download->lastError() : QString()); };
    connect(m_download, &Yukleyici::ziperror, this, failed);
    connect(m_download, &Yukleyici::error, this, failed);
    m_download->indir(viewData()->mainLink() + QStringLiteral("mobile/sts/%1.zip").arg(m_learn->id()));
}

void seviye_tespit::partStart()
{
    if (hasLeft())
        return;
    const int lesson = m_lessons.value(m_part - 1);
    // getWordsResult() is handed nothing but ViewData, so the lesson and the language must stand
    // there before the query.
    viewData()->setLessonNo(lesson);
    viewData()->setLearnl(m_learn);
    try {
        m_words = m_db->getWordsResult(*viewData());
    } catch (const DbError& e) {
        return fail("STS_CONTENT_FAILED", e.message());
    }
    if (!m_words.isEmpty())
        return wordsReady();

    // The lesson's rows are built once and serve its exercises later too.
    setState(Building);
    // The constructor itself can throw DbError; later failures arrive through the error signal.
    try {
        m_package = new MakePackage(viewData(), this);
    } catch (const DbError& e) {
        return fail("STS_CONTENT_FAILED", e.message());
    }
    if (!m_wait)
        m_wait = PopupDialog::open<bekleyin>();
    connect(m_package, &MakePackage::success, this, [this] {
        m_package->deleteLater();
        if (m_wait)
            m_wait->remove();
        try {
            m_words = m_db->getWordsResult(*viewData());
        } catch (const DbError& e) {
            return fail("STS_CONTENT_FAILED", e.message());
        }
        wordsReady();
    });
    connect(m_package, &MakePackage::error, this,
            [this] { fail("STS_CONTENT_FAILED", m_package ? m_package->lastError() : QString()); });
}

void seviye_tespit::wordsReady()
{
    // Question 4 draws indexes up to 39, so a short list is refused before anything is asked.
    if (m_words.size() < MakePackage::WordCount)
        return fail("STS_CONTENT_FAILED", QStringLiteral("lesson %1 has %2 words").arg(viewData()->lessonNo()).arg(m_words.size()));
    m_question = 1;
    ask();
}

void seviye_tespit::ask()
{
    if (hasLeft())
        return;
    // Question q asks one of the words 10(q-1) to 10(q-1)+9.
    const int from = (m_question - 1) * 10;
    m_index = Math_Yardim().randomIntRange(from, from + 9);
    ++m_serial;
    m_firstTapDone = false;
    setAccepting(true);
    // The widgets take turns over the whole test, reading first.
    m_reading = m_nextReading;
    m_nextReading = !m_nextReading;
    const SoruKurulumu soru = SoruKurucu::kur(m_reading ? QStringLiteral("p") : QStringLiteral("t"), m_words, m_index,
                                              viewData(), m_user);
    m_soruView = soru.view;
    m_soruFields = soru.fields;
    setState(Asking);
    // From the second question of a part on, the state is already Asking and setState() returns
    // early, although m_reading has changed; the replay button therefore needs its own signal.
    emit replayEnabledChanged();
    // Sent last, because the view reads the part, question, widget address and fields on this
    // signal.
    emit questionAsked();
}

// Only the first judged tap of a question can count as a miss. Wrong, wrong, right costs one miss,
// and the question still counts as done; two questions begun wrongly in the same part end the test
// at once, without a pause.
void seviye_tespit::widgetTapped(SoruWidget* widget)
{
    SoundPlayer::stopAll();
    if (hasLeft() || m_state != Asking || !m_accepting || !widget)
        return;
    // A tap beside the options answers nothing.
    if (!widget->judged())
        return;
    const bool first = !m_firstTapDone;
    m_firstTapDone = true;
    if (widget->cevap() == 1) {
        // Closed during the pause, so a second tap on the right option cannot start another timer.
        setAccepting(false);
        const quint64 serial = m_serial;
        Timers::singleShot(PauseMs, this, [this, serial] {
            if (!hasLeft() && serial == m_serial)
                pauseEnded();
        });
        return;
    }
    if (!first)
        return;
    ++m_misses;
    emit missesChanged();
    if (m_misses >= 2)
        end(m_part);
}

void seviye_tespit::pauseEnded()
{
    setAccepting(true);
    m_firstTapDone = false;
    ++m_right;
    // m_right counts finished questions, including those with a first miss: 8 parts need 32, 16
    // parts need 64.
    if (m_right >= partCount() * QuestionsPerPart)
        return end(partCount()); // through the whole series: the last part is the result
    if (m_question < QuestionsPerPart) {
        ++m_question;
        return ask();
    }
    // Misses are counted per part, so a learner with one miss in every part still gets through the
    // whole series.
    m_misses = 0;
    emit missesChanged();
    m_question = 1;
    ++m_part;
    partStart();
}

void seviye_tespit::end(int part)
{
    setState(Ended);
    setAccepting(false);
    // The result screen reads the part from ViewData, so it is set before leaving.
    viewData()->setPart(part);
    // Pushed over, the screen leaves: nothing of the test goes on.
    leaveTo(QStringLiteral("sts_success"));
}

void seviye_tespit::fail(const char* key, const QString& why)
{
    if (hasLeft())
        return;
    qCWarning(lcPlacement) << "placement test stopped:" << why;
    if (m_wait)
        m_wait->remove();
    // Ended makes widgetTapped() and replay() ignore input while the message stands.
    setState(Ended);
    // The learner reads why, then chooses again.
    m_told = PopupDialog::ask<bilgi>(
        this, ResourceManager::instance()->getString(QStringLiteral("alerts"), QLatin1String(key)),
        [this](bool) { backKey(); });
}

void seviye_tespit::replay()
{
    if (hasLeft() || !replayEnabled())
        return;
    SoundPlayer::stopAll();
    new Sescal(m_words.value(m_index).ses, this);
}

void seviye_tespit::backKey()
{
    SoundPlayer::stopAll();
    leaveTo(QStringLiteral("startorsts"));
}
