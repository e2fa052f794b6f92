/*
 * Lets the learner pick a learning language and reports the pick through the close event. In list
 * mode a tap ends the dialog at once; in add mode it first asks the service to add the language,
 * and a readable reply ends it. m_done marks the end: once set, taps, toggles and late replies do
 * nothing. The static choose() fills in the languages and account while the dialog is being
 * opened, and turns the listener's answer into a call of proceed().
 */
#include "dilsec.h"

#include "Alerts/bilgi.h"
#include "component/membership/OnboardingFlow.h"
#include "main/services/Login.h"
#include "main/veritabani/SqLiteService.h"
#include "platform/NetworkState.h"

dilsec::dilsec() = default;

// The rows read for add mode belong to the chooser; those in langList stay the caller's.
dilsec::~dilsec() { qDeleteAll(m_unregistered); }

dilsec* dilsec::choose(const QList<langObje*>& langs, const std::optional<UserObj>& user,
                       std::function<bool(bool, langObje*)> onClose)
{
    dilsec* chooser = PopupDialog::open<dilsec>(QString(), [&](dilsec& c) {
        c.setLangList(langs);
        if (user)
            c.setUser(*user);
    });
    if (!chooser)
        return nullptr;
    QPointer<dilsec> self(chooser);
    // onClose has to answer during the signal: choose(lang) tests m_proceeded as soon as finish()
    // returns.
    connect(chooser, &PopupDialog::closed, chooser, [self, onClose](bool commit, const QVariant& data) {
        if (self && onClose && onClose(commit, data.value<langObje*>()))
            self->proceed();
    });
    return chooser;
}

void dilsec::setLangList(const QList<langObje*>& langs)
{
    langList = langs;
    emit listChanged();
}

void dilsec::setUser(const UserObj& user)
{
    m_user = user;
    emit userChanged();
}

QList<QObject*> dilsec::shownLangs() const
{
    QList<QObject*> out;
    for (langObje* l : m_addMode ? m_unregistered : langList)
        out.append(l);
    return out;
}

QString dilsec::title() const
{
    return OnboardingFlow::buttons(m_addMode ? QStringLiteral("TITLE_WANT_LEARNING_LANGUAGES")
                                : QStringLiteral("TITLE_LEARNING_LANGUAGES"));
}

QString dilsec::toggleLabel() const
{
    return OnboardingFlow::buttons(m_addMode ? QStringLiteral("TITLE_LEARNING_LANGUAGES")
                                : QStringLiteral("TITLE_ADD_NEW_LANGUAGE"));
}

void dilsec::toggle()
{
    if (!isOpen() || m_done)
        return;
    if (!m_addMode && !canAdd())
        return;
    if (!m_addMode) {
        if (!m_db)
            m_db = new SqLiteService(this);
        qDeleteAll(m_unregistered);
        // Cleared before the read, so that a DbError leaves an empty list rather than pointers to
        // deleted rows.
        m_unregistered.clear();
        try {
            m_unregistered = m_db->getUnRegisteredLangs();
        } catch (const DbError& e) {
            qWarning().noquote() << "dilsec: languages not readable:" << e.message();
        }
    }
    m_addMode = !m_addMode;
    emit listChanged();
}

void dilsec::tap(int index)
{
    if (!isOpen() || m_done || busy())
        return;
    const QList<langObje*>& list = m_addMode ? m_unregistered : langList;
    if (index < 0 || index >= list.size())
        return;
    langObje* lang = list.at(index);
    m_last = lang;
    if (!m_addMode) {
        choose(lang);
        return;
    }
    const NetworkState* net = NetworkState::instance();
    if (!net->connected() && !net->wifi()) {
        PopupDialog::open<bilgi>(OnboardingFlow::alerts(QStringLiteral("NETWORK_ERROR")));
        return;
    }
    // toggle() still works during a request, and entering add mode again deletes these rows;
    // addReply() then gets null and stops.
    QPointer<langObje> chosen = lang;
    QPointer<dilsec> self(this);
    const UserObj account = user();
    const int langId = lang->id();
    m_request = OnboardingFlow::send(this, [&](Login& l) { l.addNewDemo(account, langId); },
                                     [self, chosen](const ServiceReply& r) {
                                         if (self)
                                             self->addReply(chosen, r);
                                     });
    emit busyChanged();
}

void dilsec::addReply(langObje* lang, const ServiceReply& reply)
{
    m_request = nullptr;
    emit busyChanged();
    // A failed request or an unreadable reply leaves the chooser open in add mode.
    if (m_done || !isOpen() || !lang || !reply.answered())
        return;
    // Set before the close event, so the listener receives the row with its new class.
    lang->setClass_id(ServiceReply::number(reply.data().value(QStringLiteral("class_id"))));
    choose(lang);
}

void dilsec::choose(langObje* lang)
{
    m_done = true;
    m_proceeded = false;
    // Taken before finish(), whose listeners may change the active view.
    QPointer<QQuickItem> screen = activeView();
    finish(true, QVariant::fromValue(lang), false);
    // Nobody went on: the screen must not stay hidden.
    if (!m_proceeded && screen)
        screen->setOpacity(1);
}

void dilsec::closePicture()
{
    if (!isOpen() || m_done)
        return;
    m_done = true;
    // Commit is false, yet the last tapped row goes along, for example one whose adding failed;
    // without a tap the data is empty.
    finish(false, m_last ? QVariant::fromValue(m_last.data()) : QVariant(), true);
}

void dilsec::dispose()
{
    m_done = true;
    delete m_request;
}
