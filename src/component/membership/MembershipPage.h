#pragma once

#include "OnboardingFlow.h"
#include "OnboardingPage.h"
#include "vuk/UserObj.h"

#include <QList>
#include <QPointer>
#include <QtQml/qqmlregistration.h>

class PopupDialog;

// What the sign-in pages share: the please-wait dialog of a request, and the
// known-account road (one class straight on, several through the chooser).
class MembershipPage : public OnboardingPage
{
    Q_OBJECT
    QML_ANONYMOUS
    Q_PROPERTY(bool waiting READ waiting NOTIFY waitingChanged)

public:
    explicit MembershipPage(QQuickItem* parent = nullptr);

    bool waiting() const { return !m_wait.isNull(); }

signals:
    void waitingChanged();

protected:
    void openWait(const QString& message);
    void closeWait();
    // The start of every reply: the wait goes; true when the page may still
    // act and the reply can be read (no answer has been told to the learner).
    bool takeReply(const ServiceReply& reply);
    // Tells the learner that the account's reply cannot be used.
    void tellAccountError();

    // One class: its language row gets the class id and the account is handed
    // over. False when it could not (the learner has been told, the wait is gone).
    bool completeWithClass(UserObj user, const AccountClass& cls);
    // Several classes: every row gets its class id in reply order, then the
    // chooser opens. False when a language is unknown (learner told).
    bool offerClasses(const UserObj& user, const QList<AccountClass>& classes);

private:
    // True when the choice led on to the completion.
    bool chooserAnswered(bool commit, int langId);

    QPointer<PopupDialog> m_wait;
    QList<AccountClass> m_classes;
};
