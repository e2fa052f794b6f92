#include "uyelik.h"

#include "component/membership/OnboardingLinks.h"
#include "main/veritabani/SqLiteService.h"
#include "platform/Timers.h"

#include <QEasingCurve>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QParallelAnimationGroup>
#include <QPropertyAnimation>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>

namespace L = OnboardingLinks;

namespace {

const QString kWaitText = QStringLiteral("Gerekli Dil Dosyaları Yükleyiniyor Lütfen Bekleyiniz");
constexpr qreal kOffscreen = 3000;

} // namespace

uyelik::uyelik(QQuickItem* parent) : QQuickItem(parent)
{
    setFlag(ItemHasContents, false);
    m_db = new SqLiteService(this);
    connect(m_db, &SqLiteService::onComplate, this, &uyelik::onLevelRowsReady);
    connect(m_db, &SqLiteService::error, this, [this](const QString& message) {
        if (m_completion == LocalWritten)
            stop(failureText(message));
    });
}

uyelik::~uyelik() = default;

QUrl uyelik::pageUrl(const QString& page)
{
    if (page.contains(QLatin1Char(':')) || page.contains(QLatin1Char('/')))
        return QUrl(page);
    return QUrl(QStringLiteral("qrc:/Dorv/component/membership/%1.qml").arg(page));
}

QUrl uyelik::levelListUrl() { return L::screenUrl(QStringLiteral("konu_listesi")); }

QString uyelik::failureText(const QString& what)
{
    const QString head = L::alerts(QStringLiteral("ONBOARDING_FAILED"));
    return what.isEmpty() ? head : head + QLatin1Char('\n') + what;
}

void uyelik::setViewData(ViewData* data)
{
    if (m_viewData == data)
        return;
    m_viewData = data;
    emit viewDataChanged();
}

void uyelik::setUser(const UserObj& user)
{
    m_user = user;
    emit userChanged();
}

void uyelik::setLogo(QQuickItem* item)
{
    if (m_logo == item)
        return;
    m_logo = item;
    emit logoChanged();
}

void uyelik::setInfoPanel(QQuickItem* item)
{
    if (m_infoPanel == item)
        return;
    m_infoPanel = item;
    emit infoPanelChanged();
}

void uyelik::setWrapper(QQuickItem* item)
{
    if (m_wrapper == item)
        return;
    m_wrapper = item;
    emit wrapperChanged();
}

void uyelik::componentComplete()
{
    QQuickItem::componentComplete();
    m_user = UserObj{};
    L::makeFacebook(this);
    showFirstPage();
}

QQuickItem* uyelik::makePage(const QUrl& url)
{
    QQmlEngine* engine = qmlEngine(this);
    if (!engine)
        return nullptr;
    QQmlComponent component(engine, url, QQmlComponent::PreferSynchronous);
    if (!component.isReady()) {
        qWarning().noquote() << "uyelik: page not loadable:" << component.errorString();
        return nullptr;
    }
    QObject* obj = component.beginCreate(qmlContext(this));
    auto* page = qobject_cast<QQuickItem*>(obj);
    if (!page) {
        delete obj;
        return nullptr;
    }
    if (page->metaObject()->indexOfProperty("mainPage") >= 0)
        page->setProperty("mainPage", QVariant::fromValue(static_cast<QQuickItem*>(this)));
    page->setParentItem(m_wrapper ? m_wrapper.data() : this);
    QQmlEngine::setObjectOwnership(page, QQmlEngine::CppOwnership);
    page->setParent(this);
    component.completeCreate();
    return page;
}

void uyelik::showFirstPage()
{
    const QUrl url = pageUrl(QStringLiteral("loginMain"));
    if (!QFile::exists(QLatin1Char(':') + url.path()))
        return;
    QQuickItem* page = makePage(url);
    if (!page)
        return;
    m_first = page;
    m_current = page;
    placeFirstPage();
    emit currentPageChanged();
}

void uyelik::placeFirstPage()
{
    if (!m_first || m_first != m_current.data())
        return;
    const qreal w = width(), h = height();
    m_first->setSize(QSizeF(w * 0.7, h * 0.5));
    m_first->setX((w - m_first->width()) / 2);
    m_first->setY(h / 2 + h * 0.1 - m_first->height() / 2);
}

void uyelik::geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry)
{
    QQuickItem::geometryChange(newGeometry, oldGeometry);
    // The navigator sizes the screen after it is made; the first page follows
    // until the first slide.
    if (!m_slide)
        placeFirstPage();
}

QQuickItem* uyelik::goTo(const QString& page)
{
    if (m_left)
        return nullptr;
    QQuickItem* item = makePage(pageUrl(page));
    if (item)
        goTo(item);
    return item;
}

void uyelik::goTo(QQuickItem* page)
{
    if (!page || m_left)
        return;
    if (m_logo)
        m_logo->setVisible(false);
    if (page->parentItem() != (m_wrapper ? m_wrapper.data() : this))
        page->setParentItem(m_wrapper ? m_wrapper.data() : this);
    if (!page->parent())
        page->setParent(this);
    page->setSize(QSizeF(width(), height()));
    page->setPosition(QPointF(-kOffscreen, 0));

    // A slide still running ends now, so its outgoing page goes first.
    if (m_slide) {
        m_slide->setCurrentTime(m_slide->totalDuration());
        m_slide->stop();
    }

    auto* group = new QParallelAnimationGroup(this);
    const int ms = Timers::scaled(slideMs);
    auto tween = [group, ms](QQuickItem* target, qreal to, QEasingCurve::Type curve) {
        auto* a = new QPropertyAnimation(target, "x", group);
        a->setDuration(ms);
        a->setEndValue(to);
        a->setEasingCurve(curve);
        group->addAnimation(a);
        return a;
    };
    if (m_infoPanel)
        tween(m_infoPanel, -kOffscreen, QEasingCurve::OutBounce);
    if (m_current)
        tween(m_current, kOffscreen, QEasingCurve::InOutElastic);
    QPropertyAnimation* incoming = tween(page, (width() - page->width()) / 2, QEasingCurve::InOutElastic);

    m_previous = m_current;
    m_current = page;
    emit currentPageChanged();

    QPointer<QQuickItem> previous = m_previous;
    connect(incoming, &QAbstractAnimation::finished, this, [this, previous] {
        if (previous && previous != m_current) {
            previous->setVisible(false);
            previous->setParentItem(nullptr);
            previous->deleteLater();
        }
        if (m_infoPanel)
            m_infoPanel->setVisible(false);
    });
    m_slide = group;
    group->start(QAbstractAnimation::DeleteWhenStopped);
}

void uyelik::setCompletion(Completion c)
{
    if (m_completion == c)
        return;
    m_completion = c;
    emit completionChanged();
}

void uyelik::stop(const QString& why)
{
    L::removeAllPopup();
    m_wait = nullptr;
    setCompletion(Stopped);
    L::showBilgi(why);
}

void uyelik::goToNextPage()
{
    if (m_left || !m_viewData)
        return;
    // One completion per visit; a page calling again while it runs changes nothing.
    if (m_completion == LocalWritten || m_completion == LevelsRequested || m_completion == Finished)
        return;
    setCompletion(NotStarted);

    m_viewData->setUser(m_user);
    try {
        langObje* lang = m_db->getLangByID(m_user.learninglang);
        m_viewData->setLearnl(lang);
        m_learnLang = lang;
        m_db->changeActiveLanguage(lang->id());
    } catch (const DbError& e) {
        stop(failureText(e.message()));
        return;
    }

    m_wait = L::showWait(kWaitText);

    bool needsRows = false;
    try {
        if (m_db->deactiveAlluser() == 0 || m_db->updateActiveUser(m_user.id) == 0
            || m_db->updateUser(m_user) == 0) {
            stop(failureText(L::alerts(QStringLiteral("LEARNER_NOT_FOUND"))));
            return;
        }
        // A learner signing in again keeps the rows of the first visit.
        const QList<LevelObj*> rows = m_db->getLevels(m_user.id, m_learnLang->id());
        needsRows = rows.isEmpty();
        qDeleteAll(rows);
    } catch (const DbError& e) {
        stop(failureText(e.message()));
        return;
    }

    setCompletion(LocalWritten);
    if (!needsRows) {
        onLevelRowsReady();
        return;
    }
    try {
        m_db->levelExecute(m_user, *m_learnLang);
    } catch (const DbError& e) {
        stop(failureText(e.message()));
    }
}

void uyelik::onLevelRowsReady()
{
    if (m_left || m_completion != LocalWritten)
        return;
    L::removeAllPopup();
    m_wait = nullptr;
    const int langId = m_learnLang ? m_learnLang->id() : m_user.learninglang;
    m_levelRequest = L::getuserlevels(this, m_user.id, langId,
                                      [this, langId](bool ok, const QString& body) { onLevelReply(ok, body, langId); });
    setCompletion(LevelsRequested);
}

void uyelik::onLevelReply(bool ok, const QString& body, int langId)
{
    if (m_left || m_completion != LevelsRequested)
        return;
    L::removeAllPopup();
    if (ok) {
        QJsonParseError err{};
        const QJsonDocument doc = QJsonDocument::fromJson(body.toUtf8(), &err);
        ok = err.error == QJsonParseError::NoError && doc.isObject();
        if (ok)
            applyLevels(doc.object(), langId);
    }
    pushLevelList();
    // The list opens with the fresh rows; the learner hears why the progress is missing.
    if (!ok)
        L::showBilgi(L::alerts(QStringLiteral("LEVEL_PROGRESS_FAILED")));
}

void uyelik::applyLevels(const QJsonObject& reply, int langId)
{
    if (reply.value(QStringLiteral("status")).toBool() != true)
        return;
    const QJsonArray levels = reply.value(QStringLiteral("data")).toObject().value(QStringLiteral("levels")).toArray();
    for (const QJsonValue& v : levels) {
        // The data layer maps the entry; one that fails its checks is skipped.
        try {
            m_db->senkronizeLevels(v.toObject(), m_user.id, langId);
        } catch (const DbError& err) {
            qWarning().noquote() << "uyelik: level not synchronised:" << err.message();
        }
    }
}

void uyelik::pushLevelList()
{
    if (m_pushed || m_left)
        return;
    m_pushed = true;
    setCompletion(Finished);
    emit pushRequested(levelListUrl());
    L::pushScreen(QStringLiteral("konu_listesi"), m_viewData);
}

void uyelik::returnToStart()
{
    leave();
    emit returnToStartRequested();
    L::backToFirst();
}

void uyelik::backKey()
{
    L::closeAllPopups(this);
    // The navigator's own way back: the start view, which routes again.
    returnToStart();
}

void uyelik::leave()
{
    if (m_left)
        return;
    m_left = true;
    delete m_levelRequest;
    emit leftChanged();
}
