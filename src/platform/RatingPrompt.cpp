/*
 * Decides when to ask for a store rating, shows the question and records the choice. Each process
 * counts its launch once in an ini file; startMonitoring() stores the options there, and
 * monitored() reads them back on a later launch. checkNow() weighs the stored counts and earlier
 * answers, then passes the options to the installed presenter or the built-in dialog. The choice
 * returns through a callback to answered(), which writes it to the same file before telling
 * listeners.
 */
#include "RatingPrompt.h"

#include "AppPaths.h"
#include "AppSettings.h"
#include "OAuthSignIn.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QGuiApplication>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QPointer>
#include <QSettings>

#include <utility>

namespace {
std::function<RatingPrompt*(QObject*)>& factory()
{
    static std::function<RatingPrompt*(QObject*)> f;
    return f;
}
LocalRatingPrompt::Presenter& presenter()
{
    static LocalRatingPrompt::Presenter p;
    return p;
}
// These two belong to the process, not to a prompt object, so several prompts share one launch
// count and one update notice.
bool g_launchCounted = false;
bool g_updateDetected = false; // on this process's launch

// Each call opens the same file afresh. QSettings cannot be copied; returning the temporary
// directly builds it in the caller.
QSettings counts()
{
    return QSettings(QDir(AppPaths::storageFolder()).filePath(QStringLiteral("rateprompt.ini")), QSettings::IniFormat);
}

// Carries the learner's choice from the dialog back (0 rate, 1 never, 2 later).
class PromptAnswer : public QObject
{
    Q_OBJECT
public:
    std::function<void(RatingPrompt::Choice)> answer;
    Q_INVOKABLE void choose(int choice)
    {
        // Deferred, since this call comes from the dialog itself. The relay is the dialog's child
        // and goes with it.
        if (parent())
            parent()->deleteLater(); // the dialog
        // Taking the callback out leaves it empty, so a second click before the dialog is deleted
        // does nothing. A number other than 0 or 1 counts as later.
        if (auto a = std::exchange(answer, {}))
            a(choice == 0 ? RatingPrompt::Choice::Rate
                          : choice == 1 ? RatingPrompt::Choice::Never : RatingPrompt::Choice::Later);
    }
};

// The default presenter: our dialog over the first Qt Quick window.
void presentInWindow(const RatingPromptOptions& o, std::function<void(RatingPrompt::Choice)> answer)
{
    // The cast yields null for windows that are not Qt Quick windows, so the loop ends with either
    // the first match or null.
    QQuickWindow* window = nullptr;
    for (QWindow* w : QGuiApplication::topLevelWindows())
        if ((window = qobject_cast<QQuickWindow*>(w)))
            break;
    // Only a window that belongs to a QML engine can host the dialog; for others qmlEngine()
    // returns null.
    QQmlEngine* engine = window ? qmlEngine(window) : nullptr;
    if (!engine) {
        qInfo() << "rating prompt due, but no window to show it in";
        return;
    }
    // The relay has no parent until the dialog exists, so each failure path below must delete it
    // itself.
    auto* relay = new PromptAnswer;
    relay->answer = std::move(answer);
    QQmlComponent c(engine, QUrl(QStringLiteral("qrc:/Dorv/platform/RatePrompt.qml")));
    if (!c.isReady()) {
        // Creating from a component with errors crashes in Qt 6.4.
        qWarning().noquote() << c.errorString();
        delete relay;
        return;
    }
    QObject* popup = c.createWithInitialProperties({{"parent", QVariant::fromValue(window->contentItem())},
                                                    {"title", o.title},
                                                    {"message", o.message},
                                                    {"rateLabel", o.rateButtonLabel},
                                                    {"neverLabel", o.cancelButtonLabel},
                                                    {"laterLabel", o.remindButtonLabel},
                                                    {"answer", QVariant::fromValue<QObject*>(relay)}});
    if (!popup) {
        qWarning().noquote() << c.errorString();
        delete relay;
        return;
    }
    // From here the window owns the dialog and the dialog owns the relay, so closing the window
    // frees both.
    popup->setParent(window);
    relay->setParent(popup);
}
}

// An installed factory takes precedence over the app's own prompt; an empty one falls through to
// it.
RatingPrompt* RatingPrompt::create(QObject* parent)
{
    if (factory())
        return factory()(parent);
    return new LocalRatingPrompt(parent);
}

void RatingPrompt::setFactory(std::function<RatingPrompt*(QObject*)> f) { factory() = std::move(f); }

LocalRatingPrompt::LocalRatingPrompt(QObject* parent) : RatingPrompt(parent) {}

void LocalRatingPrompt::configure(const RatingPromptOptions& options) { m_options = options; }

void LocalRatingPrompt::countLaunch()
{
    // startMonitoring() calls this as well, so the flag keeps a launch the app has already counted
    // from counting twice.
    if (g_launchCounted)
        return;
    g_launchCounted = true;
    QSettings s = counts();
    const QString version = QCoreApplication::applicationVersion();
    // A first run has no stored version and is not an update. With "1.0" stored and "1.1" running,
    // the counts are cleared and the launch below becomes number 1.
    if (s.contains(QStringLiteral("version")) && s.value(QStringLiteral("version")).toString() != version) {
        // A new version counts afresh and may ask again even after a rating.
        g_updateDetected = true;
        s.remove(QStringLiteral("launches"));
        s.remove(QStringLiteral("since"));
        s.remove(QStringLiteral("declined"));
        // The key is written by startMonitoring(); until then the default of true lets a new
        // version ask again.
        if (s.value(QStringLiteral("monitor/againForNewVersion"), true).toBool())
            s.remove(QStringLiteral("rated"));
    }
    s.setValue(QStringLiteral("version"), version);
    // Kept from the first launch of a version on, because the waiting time is measured from it.
    if (!s.contains(QStringLiteral("since")))
        s.setValue(QStringLiteral("since"), QDateTime::currentDateTimeUtc());
    // A missing count reads as 0, so the first launch stores 1.
    s.setValue(QStringLiteral("launches"), s.value(QStringLiteral("launches")).toInt() + 1);
    s.sync();
}

std::optional<RatingPromptOptions> LocalRatingPrompt::monitored()
{
    QSettings s = counts();
    // A missing key reads as false, which covers the case where monitoring was never started.
    if (!s.value(QStringLiteral("monitor/on")).toBool())
        return std::nullopt;
    s.beginGroup(QStringLiteral("monitor"));
    RatingPromptOptions o;
    o.storeId = s.value(QStringLiteral("storeId")).toString();
    // The struct's own defaults serve as fallbacks, so a missing key leaves the field as it was.
    // The keys must match those written in startMonitoring(); fields not stored there come back
    // with their defaults.
    o.daysUntilPrompt = s.value(QStringLiteral("days"), o.daysUntilPrompt).toInt();
    o.usesUntilPrompt = s.value(QStringLiteral("uses"), o.usesUntilPrompt).toInt();
    o.remindPeriodDays = s.value(QStringLiteral("remind"), o.remindPeriodDays).toInt();
    o.promptAutomatically = s.value(QStringLiteral("automatic"), true).toBool();
    o.title = s.value(QStringLiteral("title")).toString();
    o.message = s.value(QStringLiteral("message")).toString();
    o.rateButtonLabel = s.value(QStringLiteral("rate")).toString();
    o.cancelButtonLabel = s.value(QStringLiteral("never")).toString();
    o.remindButtonLabel = s.value(QStringLiteral("later")).toString();
    o.promptForNewVersionIfUserRated = s.value(QStringLiteral("againForNewVersion"), true).toBool();
    o.owner = s.value(QStringLiteral("owner")).toInt();
    return o;
}

void LocalRatingPrompt::startMonitoring()
{
    // Counting comes first because it sets the start date and launch number that checkNow() needs,
    // and it may raise the update flag read next.
    countLaunch();
    // Reading the flag also clears it, so the update is announced once per process even with
    // several prompts.
    if (std::exchange(g_updateDetected, false))
        emit updateDetected();
    {
        // Monitoring lasts beyond this process: later launches check again.
        QSettings s = counts();
        s.beginGroup(QStringLiteral("monitor"));
        s.setValue(QStringLiteral("on"), true);
        s.setValue(QStringLiteral("storeId"), m_options.storeId);
        s.setValue(QStringLiteral("days"), m_options.daysUntilPrompt);
        s.setValue(QStringLiteral("uses"), m_options.usesUntilPrompt);
        s.setValue(QStringLiteral("remind"), m_options.remindPeriodDays);
        s.setValue(QStringLiteral("automatic"), m_options.promptAutomatically);
        s.setValue(QStringLiteral("title"), m_options.title);
        s.setValue(QStringLiteral("message"), m_options.message);
        s.setValue(QStringLiteral("rate"), m_options.rateButtonLabel);
        s.setValue(QStringLiteral("never"), m_options.cancelButtonLabel);
        s.setValue(QStringLiteral("later"), m_options.remindButtonLabel);
        s.setValue(QStringLiteral("againForNewVersion"), m_options.promptForNewVersionIfUserRated);
        s.setValue(QStringLiteral("owner"), m_options.owner);
        s.endGroup();
        s.sync();
    }
    if (m_options.promptAutomatically)
        checkNow();
}

// Returns false while a prompt is open or after a rating or refusal, which hold until
// countLaunch() clears them for a new version. Otherwise a stored reminder time decides alone;
// without one, both the days and the launches must be reached.
bool LocalRatingPrompt::checkNow()
{
    if (m_showing)
        return false;
    QSettings s = counts();
    if (s.value(QStringLiteral("declined")).toBool() || s.value(QStringLiteral("rated")).toBool())
        return false;
    // With 10 days set, a first launch at 18:00 makes the prompt due at 18:00 ten days later,
    // after 864000 seconds, and only if the launch count has also reached its limit. An unreadable
    // or missing start date means not due.
    const QDateTime since = s.value(QStringLiteral("since")).toDateTime();
    const QDateTime remindAt = s.value(QStringLiteral("remindAt")).toDateTime();
    const QDateTime now = QDateTime::currentDateTimeUtc();
    // Days of use by the clock: daysTo() counts midnights and would ask up to a day early.
    if (remindAt.isValid()) {
        if (now < remindAt)
            return false;
    } else if (!since.isValid() || since.secsTo(now) < qint64(m_options.daysUntilPrompt) * 86400
               || s.value(QStringLiteral("launches")).toInt() < m_options.usesUntilPrompt) {
        return false;
    }
    // Set before the signal and the presenter run, since a presenter may answer at once and
    // answered() clears it again.
    m_showing = true;
    emit promptShown();
    // The dialog can outlive this prompt; the guarded pointer turns a late answer into nothing
    // instead of a call on a deleted object.
    const QPointer<LocalRatingPrompt> self(this);
    auto answer = [self](Choice c) {
        if (self)
            self->answered(c);
    };
    if (presenter())
        presenter()(m_options, answer);
    else
        presentInWindow(m_options, answer);
    return true;
}

void LocalRatingPrompt::answered(Choice choice)
{
    // Cleared first, so a listener reacting to the signals below can call checkNow() again.
    m_showing = false;
    QSettings s = counts();
    switch (choice) {
    case Choice::Rate:
        s.setValue(QStringLiteral("rated"), true);
        // The rating is written to disk before the browser opens and before listeners run, so it
        // is kept even if the app is closed from there.
        s.sync();
        emit userRated();
        BrowserOpener::instance()->open(QUrl(storeUrl(m_options.storeId)));
        emit storeOpened();
        break;
    case Choice::Never:
        // Blocks the prompt until countLaunch() sees another version and removes the key.
        s.setValue(QStringLiteral("declined"), true);
        s.sync();
        emit userDeclined();
        break;
    case Choice::Later:
        // From now on this time replaces the days and launches test in checkNow(). With the
        // default of 1 the prompt is due again 24 hours later.
        s.setValue(QStringLiteral("remindAt"), QDateTime::currentDateTimeUtc().addDays(m_options.remindPeriodDays));
        s.sync();
        emit remindLater();
        break;
    }
}

void LocalRatingPrompt::setPresenter(Presenter p) { presenter() = std::move(p); }

QString LocalRatingPrompt::storeUrl(const QString& storeId)
{
    const QString pattern =
        AppSettings::text("store/url", QStringLiteral("https://play.google.com/store/apps/details?id=%1"));
    // A configured address without the placeholder is used unchanged, because arg() would only
    // warn about the missing marker.
    return pattern.contains(QLatin1String("%1")) ? pattern.arg(storeId) : pattern;
}

// Resets the flags in memory only; the ini file stays, so the next countLaunch() adds to the
// stored count like a real new process.
void LocalRatingPrompt::resetLaunchCount()
{
    g_launchCounted = false;
    g_updateDetected = false;
}

#include "RatingPrompt.moc"
