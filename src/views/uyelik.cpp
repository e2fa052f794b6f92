/*
 * Hosts the onboarding pages and keeps the slide state that the view follows. A page request, from
 * the flow or a caller, goes through goTo(), which adds a row to the page list; the view reports
 * back with pageLoaded() and slideFinished(). The row's serial ties each report to its page, so
 * reports about earlier pages are ignored.
 */
#include "uyelik.h"

#include "main/yardim/PopUpUtils.h"
#include "platform/Timers.h"
#include "vuk/FacebookHelper.h"

#include <QFile>

uyelik::uyelik(QQuickItem* parent)
    : QQuickItem(parent), m_flow(new OnboardingFlow(this)), m_pages(new MembershipPages(this))
{
    setFlag(ItemHasContents, false);
    connect(m_flow, &OnboardingFlow::pageRequested, this, [this](const QString& page) { goTo(page); });
}

uyelik::~uyelik() = default;

QUrl uyelik::pageUrl(const QString& page)
{
    if (page.contains(QLatin1Char(':')) || page.contains(QLatin1Char('/')))
        return QUrl(page);
    return QUrl(QStringLiteral("qrc:/Dorv/component/membership/%1.qml").arg(page));
}

int uyelik::slideDuration() const { return Timers::scaled(slideMs); }

void uyelik::setViewData(ViewData* data)
{
    if (m_viewData == data)
        return;
    m_viewData = data;
    m_flow->setViewData(data);
    emit viewDataChanged();
}

void uyelik::componentComplete()
{
    QQuickItem::componentComplete();
    // The screen's Facebook component, so that the pages can log app events.
    new FacebookHelper(this);
    const QUrl first = pageUrl(QStringLiteral("loginMain"));
    // QFile wants a resource path, so the URL's path gets a colon in front:
    // :/Dorv/component/membership/loginMain.qml.
    if (QFile::exists(QLatin1Char(':') + first.path()))
        m_pages->show(first, MembershipPages::First);
}

QQuickItem* uyelik::goTo(const QString& page)
{
    if (m_flow->isLeft())
        return nullptr;
    // True on the first slide only; later pages leave both flags as they are.
    if (m_logoShown || !m_infoOut) {
        m_logoShown = false;
        m_infoOut = true;
        emit slideChanged();
    }
    // The view makes the page while the row is added.
    const int serial = m_pages->show(pageUrl(page), MembershipPages::Slid);
    // The serials match only if pageLoaded() ran during show(). Otherwise the result is null, not
    // the previous page.
    return m_current && m_currentSerial == serial ? m_current.data() : nullptr;
}

void uyelik::pageLoaded(int serial, QQuickItem* page)
{
    if (serial != m_pages->currentSerial() || !page)
        return;
    m_current = page;
    m_currentSerial = serial;
    emit currentPageChanged();
}

void uyelik::slideFinished(int serial)
{
    // When a newer page has been requested meanwhile, its own slide does the clearing.
    if (serial != m_pages->currentSerial())
        return;
    m_pages->dropLeaving();
    if (m_infoShown) {
        m_infoShown = false;
        emit slideChanged();
    }
}

void uyelik::backKey()
{
    PopUpUtils().closeAllPopups(this);
    // The navigator's own way back: the start view, which routes again.
    m_flow->returnToStart();
}

void uyelik::leave() { m_flow->leave(); }
