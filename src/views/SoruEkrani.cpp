/*
 * Carries a question screen from its start to its leaving. A subclass reads the level and words,
 * puts a question in the host area and gets each accepted click through judge(); delayed steps go
 * through after(), which keeps a single pending step. The left flag inherited from Screen is
 * checked before clicks, replays, delayed steps and back actions, so late events change nothing.
 */
#include "SoruEkrani.h"

#include "ScreenPush.h"
#include "component/testler/SoruKurucu.h"
#include "main/services/Login.h"
#include "main/sound/Sescal.h"
#include "main/veritabani/SqLiteService.h"
#include "main/yardim/Math_Yardim.h"
#include "main/yardim/PopUpUtils.h"
#include "platform/AlertPresenter.h"
#include "platform/ResourceManager.h"
#include "platform/SoundDevices.h"
#include "platform/Timers.h"

#include <QGuiApplication>

SoruEkrani::SoruEkrani(QQuickItem* parent) : Screen(parent)
{
    // Sent to the background: the sounds stop.
    connect(qGuiApp, &QGuiApplication::applicationStateChanged, this, [this](Qt::ApplicationState state) {
        if (state != Qt::ApplicationActive && !hasLeft())
            SoundPlayer::stopAll();
    });
}

SoruEkrani::~SoruEkrani() = default;

QString SoruEkrani::alert(const char* key)
{
    return ResourceManager::instance()->getString(QStringLiteral("alerts"), QString::fromLatin1(key));
}

void SoruEkrani::readLevel()
{
    // The guarded pointer turns null with the delete, so a failed read leaves no level instead of
    // the old one.
    delete m_level;
    try {
        if (viewData()->levelobje())
            m_level = SqLiteService().getLevel(*viewData()->levelobje(), this);
    } catch (const DbError& e) {
        qWarning().noquote() << objectName() << "level not read:" << e.message();
    }
}

std::optional<QList<vukObject>> SoruEkrani::readWords()
{
    QList<vukObject> words;
    try {
        words = SqLiteService().getWordsResult(*viewData());
    } catch (const DbError& e) {
        qWarning().noquote() << objectName() << "words not read:" << e.message();
    }
    // With 40 words or more the list is returned as read; with 39, or after a failed read, the
    // screen goes back to the menu.
    if (words.size() >= Words)
        return words;
    qWarning().noquote() << objectName() << "the level has" << words.size() << "of its" << Words << "words";
    // A screen that has already left must not push the menu over whatever came after it.
    if (hasLeft())
        return std::nullopt;
    // Back to the menu once this screen's own push is done, and told there.
    leave();
    // The push uses a guarded copy of the navigation object, since that may be gone by the time
    // the queued call runs.
    QMetaObject::invokeMethod(
        this,
        [data = QPointer<ViewData>(viewData())] {
            // The message is shown only after the menu was pushed.
            if (data && ScreenPush::to(QStringLiteral("egzersizler"), data))
                if (AlertPresenter* p = AlertPresenter::instance())
                    p->showInfo(alert("WORDS_NOT_READY"));
        },
        Qt::QueuedConnection);
    return std::nullopt;
}

void SoruEkrani::showQuestion(const QString& soruType, const QList<vukObject>& paket, int index)
{
    const SoruKurulumu kurulum = SoruKurucu::kur(soruType, paket, index, viewData(), m_user);
    m_soruView = kurulum.view;
    m_soruFields = kurulum.fields;
    // Two questions in a row may have the same view; the new serial still tells them apart.
    ++m_soruSerial;
    emit soruChanged();
}

void SoruEkrani::clearHost()
{
    // An already empty host keeps its serial and sends no signal.
    if (m_soruView.isEmpty())
        return;
    m_soruView.clear();
    m_soruFields.clear();
    ++m_soruSerial;
    emit soruChanged();
}

void SoruEkrani::setClickable(bool on)
{
    if (m_clickable == on)
        return;
    m_clickable = on;
    emit clickableChanged();
}

void SoruEkrani::setLabel(const char* key, int done, int total)
{
    m_lblpart = alert(key) + QStringLiteral(" %") + QString::number(Math_Yardim().yuzdeHesapla(done, total));
    emit lblpartChanged();
}

void SoruEkrani::after(int ms, std::function<void()> step)
{
    // The waiting step is bound to its token, so deleting the token drops that step before the new
    // one is set.
    delete m_pause;
    auto* token = new QObject(this);
    m_pause = token;
    Timers::singleShot(ms, token, [this, token, step = std::move(step)] {
        // Deleted later, because this callback is still running on behalf of the token.
        token->deleteLater();
        // Cleared before the step runs: the step may call after() itself, and its new pause must
        // then stay in place.
        if (m_pause == token)
            m_pause = nullptr;
        if (!hasLeft())
            step();
    });
}

void SoruEkrani::answered(int cevap)
{
    if (hasLeft() || !m_clickable)
        return;
    SoundPlayer::stopAll();
    judge(cevap);
}

void SoruEkrani::playagain()
{
    if (hasLeft())
        return;
    SoundPlayer::stopAll();
    // Past the last word, or for a word without a sound, the replay only silences what was
    // playing.
    if (const std::optional<vukObject> word = askedWord(); word && !word->ses.isEmpty())
        new Sescal(word->ses, this);
}

bool SoruEkrani::goTo(const QString& screen)
{
    if (hasLeft())
        return false;
    // A pending step must not run once the screen is on its way out.
    delete m_pause;
    return leaveTo(screen);
}

void SoruEkrani::backButton()
{
    if (hasLeft())
        return;
    clearHost();
    goTo(QStringLiteral("egzersizler"));
    SoundPlayer::stopAll();
}

void SoruEkrani::backKey()
{
    if (hasLeft())
        return;
    SoundPlayer::stopAll();
    PopUpUtils().closeAllPopups();
    // The local row is written first and then the level is sent; a failed local write is logged
    // and stops neither the upload nor the return to the menu. Without a level only the return
    // remains.
    if (m_level && viewData()) {
        try {
            SqLiteService().updatelevels(*m_level);
        } catch (const DbError& e) {
            qWarning().noquote() << objectName() << "level not stored:" << e.message();
        }
        Login::detached()->updatelevel(*m_level, *viewData());
    }
    goTo(QStringLiteral("egzersizler"));
}

void SoruEkrani::leave()
{
    // Only marks and cancels, with no push, unlike goTo(); any step that still came through would
    // stop at the left check.
    markLeft();
    delete m_pause;
}
