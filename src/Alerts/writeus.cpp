/*
 * Sends the learner's message to support and keeps the dialog open until the service accepts it.
 * send() puts a wait dialog on top and starts the request; reply() takes the wait dialog down,
 * then either leaves the text for another try or tells of the success and finishes.
 */
#include "writeus.h"

#include "Alerts/bekleyin.h"
#include "Alerts/bilgi.h"
#include "component/membership/OnboardingFlow.h"
#include "main/services/Login.h"

writeus::writeus() = default;

writeus::~writeus()
{
    // The wait dialog is a separate popup, so it is taken down here too, or it could outlast this
    // one.
    if (m_wait)
        m_wait->remove();
}

QString writeus::emptyMessageText() { return QStringLiteral("Lütfen Önce Mesajınızı Girin"); }

void writeus::prepare()
{
    m_yes = OnboardingFlow::buttons(QStringLiteral("OK"));
    m_no = OnboardingFlow::buttons(QStringLiteral("NO"));
}

void writeus::send(const QString& message)
{
    // A second tap while the first message is on its way sends nothing.
    if (!isOpen() || sending())
        return;
    if (message.isEmpty()) {
        PopupDialog::open<bilgi>(emptyMessageText());
        return;
    }
    m_wait = PopupDialog::open<bekleyin>();
    const int userId = usr.id;
    // Without a language object, the id in the user record is sent instead.
    const int langId = learninglang ? learninglang->id() : usr.learninglang;
    QPointer<writeus> self(this);
    m_request = OnboardingFlow::send(this, [&](Login& l) { l.writeUs(userId, langId, message); },
                                     [self](const ServiceReply& r) {
                                         if (self)
                                             self->reply(r);
                                     });
    emit sendingChanged();
}

void writeus::reply(const ServiceReply& r)
{
    m_request = nullptr;
    if (m_wait)
        m_wait->remove();
    // A refusal, an unreadable reply or no answer: the text stays, to send again.
    if (!r.answered() || !r.data().value(QStringLiteral("status")).toBool()) {
        emit sendingChanged();
        return;
    }
    m_sent = true;
    emit sendingChanged();
    finishAfterTelling(OnboardingFlow::alerts(QStringLiteral("SUPPORT_SUCCESS")), false);
}

void writeus::back() { finish(false, {}, true); }

void writeus::dispose()
{
    // A pending request ends with the dialog; with none, deleting null does nothing.
    delete m_request;
    if (m_wait)
        m_wait->remove();
}
