/*
 * Settles a finished exercise and leads on to the next. start() reads the level, then basla()
 * credits the coins, records what the exercise earned and sends learner and level out; only then
 * is the next exercise chosen from the updated level. The choice is kept in m_next, which supplies
 * part of the message and decides where continueTapped() goes, while the back key goes to the
 * exercise menu whatever was chosen.
 */
#include "basarili.h"

#include "ScreenPush.h"
#include "main/services/Login.h"
#include "main/sound/Sescal.h"
#include "platform/SoundDevices.h"
#include "main/veritabani/SqLiteService.h"
#include "main/yardim/PopUpUtils.h"
#include "main/yardim/Rateme.h"
#include "platform/RatingPrompt.h"
#include "platform/AppPaths.h"
#include "platform/SettingsStore.h"
#include "vuk/FacebookHelper.h"

#include <QFile>

basarili::basarili(QQuickItem* parent) : Screen(parent) {}

basarili::~basarili() = default;

QString basarili::screenFor(const QString& next)
{
    static const QHash<QString, QString> screens{
        {QStringLiteral("learn"), QStringLiteral("ogretici")},   {QStringLiteral("speak"), QStringLiteral("konusma")},
        {QStringLiteral("image"), QStringLiteral("dinleme")},    {QStringLiteral("popquiz"), QStringLiteral("okuma")},
        {QStringLiteral("writing"), QStringLiteral("yazma")},    {QStringLiteral("exam"), QStringLiteral("degerlendirme")},
        {QStringLiteral("finish"), QStringLiteral("egzersizler")}};
    // A name outside the table leads to the exercise menu, as "finish" does.
    return screens.value(next, QStringLiteral("egzersizler"));
}

void basarili::earnFlags(const QString& game, LevelObj& level)
{
    // Only these two exercises set fields here; after another one the level is stored as it was
    // read. Finishing "learn", for example, sets kesfet to 40 and lastpart to 10.
    if (game == QLatin1String("learn")) {
        level.setKesfet(40);
        level.setLastpart(10);
        level.setIsdownloaded(1);
    } else if (game == QLatin1String("degerlendirme")) {
        level.setIscomplate(1);
        level.setLevelpoint(80);
    }
}

void basarili::start()
{
    try {
        if (viewData()->levelobje())
            m_level = SqLiteService().getLevel(*viewData()->levelobje(), this);
    } catch (const DbError& e) {
        qWarning().noquote() << "success screen: level not read:" << e.message();
    }
    // The question comes back on each success screen until the stored "rate2" setting is true.
    if (!SettingsStore::open()->value(QStringLiteral("rate2")).toBool())
        Rateme::askToRate(this);
    // Must run before findNextGame(), which would otherwise judge the level without what was just
    // earned.
    basla();
    if (m_level)
        m_next = general().findNextGame(*m_level);
    const QString file = AppPaths::appFile(QStringLiteral("assets/gameicons/%1.png").arg(viewData()->game()));
    // An exercise without an icon file gets an empty URL.
    m_icon = QFile::exists(file) ? QUrl::fromLocalFile(file) : QUrl();
    m_title = general().moral();
    m_message = viewData()->successMesage() + QLatin1Char(' ') + m_next.successMesage;
    emit shownChanged();
    // Created last; continueTapped() ignores taps until it exists.
    m_facebook = new FacebookHelper(this);
}

void basarili::basla()
{
    new Sescal(QStringLiteral("sesler/youwin.mp3"));
    // The coins go to the learner record the navigation object carries.
    viewData()->editUser([](UserObj& u) { u.langcoin += Reward; });
    try {
        SqLiteService().bakiyeGuncelle(viewData()->user());
    } catch (const DbError& e) {
        qWarning().noquote() << "success screen: balance not stored:" << e.message();
    }
    Login::detached()->userUpdate(viewData()->user());
    // The coins are already credited, stored and sent at this point, so an unreadable level costs
    // the learner only the level's progress.
    if (!m_level)
        return;
    earnFlags(viewData()->game(), *m_level);
    try {
        SqLiteService().updatelevels(*m_level);
    } catch (const DbError& e) {
        qWarning().noquote() << "success screen: level not stored:" << e.message();
    }
    Login::detached()->updatelevel(*m_level, *viewData());
}

void basarili::continueTapped()
{
    if (hasLeft() || !viewData() || !m_facebook)
        return;
    PopUpUtils().closeAllPopups();
    m_facebook->logEvent(QStringLiteral("fb_mobile_level_achieved"), 1, {{QStringLiteral("fb_level"), 2}});
    // The next screen receives this same navigation object, so the question type must be set
    // before the push.
    if (m_next.game == QLatin1String("exam")) {
        viewData()->setSoruTipi(QStringLiteral("r"));
    }
    // When no next exercise was found the name is empty, which becomes "finish" and so the
    // exercise menu.
    leave(screenFor(m_next.game.isEmpty() ? QStringLiteral("finish") : m_next.game));
}

void basarili::backKey()
{
    if (hasLeft())
        return;
    PopUpUtils().closeAllPopups();
    leave(QStringLiteral("egzersizler"));
}

void basarili::leave(const QString& screen)
{
    // Marked before the push, so a second tap or a back key during it cannot push another screen.
    if (markLeft())
        ScreenPush::to(screen, viewData());
}
