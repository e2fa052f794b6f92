#pragma once

#include "PopupDialog.h"
#include "bekleyin.h"
#include "vuk/UserObj.h"
#include "vuk/langObje.h"

#include <QPointer>
#include <QtQml/qqmlregistration.h>

struct ServiceReply;

// The contact-support dialog: the learner's message goes to the web service
// with the learner's and the learning language's ids. It closes by itself
// once the service has taken the message and the learner has read so; a
// refusal or a failure leaves it open with the text, to send again.
class writeus : public PopupDialog
{
    Q_OBJECT
    QML_NAMED_ELEMENT(Writeus)
    QML_UNCREATABLE("opened by PopupDialog::open")
    Q_PROPERTY(QString _yes READ yesText NOTIFY shownChanged)
    Q_PROPERTY(QString _no READ noText NOTIFY shownChanged)
    // A message is under way or has been taken: Send waits.
    Q_PROPERTY(bool sending READ sending NOTIFY sendingChanged)

public:
    ~writeus() override;

    // Set before it opens.
    UserObj usr;
    QPointer<langObje> learninglang;

    // The fixed text for an empty message.
    static QString emptyMessageText();

    QString yesText() const { return m_yes; }
    QString noText() const { return m_no; }
    bool sending() const { return m_request != nullptr || m_sent; }

    // btnSend with the text as typed (not trimmed: only an empty text is refused).
    Q_INVOKABLE void send(const QString& message);
    // The back button.
    Q_INVOKABLE void back();

signals:
    void sendingChanged();

protected:
    QUrl viewUrl() const override { return QUrl(QStringLiteral("qrc:/Dorv/Alerts/writeus.qml")); }
    void prepare() override;
    void afterOpen() override { setScreenOpacity(0.2); }
    void dispose() override;

private:
    friend class PopupDialog;
    writeus();
    void reply(const ServiceReply& reply);

    QPointer<QObject> m_request;
    QPointer<bekleyin> m_wait;
    QString m_yes;
    QString m_no;
    bool m_sent = false;
};
