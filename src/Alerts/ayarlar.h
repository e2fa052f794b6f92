#pragma once

#include "PopupDialog.h"
#include "vuk/ViewData.h"

#include <QPointer>
#include <QtQml/qqmlregistration.h>

class Login;
class SqLiteService;
class konu_listesi;
struct ServiceReply;

// The settings dialog over the level list: the learner's facts and
// languages, the right-answer sound, the password of an e-mail account, and
// the ways on to the change of learning language and the reset of all data
// (both the level list's own) and to the contact-support dialog.
//
// The learner is the navigation object's one record: a change of the sound
// switch holds for every screen at once. No password is kept: the typed text
// goes straight into the request, and the view drops its field when the row
// goes back to idle.
class ayarlar : public PopupDialog
{
    Q_OBJECT
    QML_NAMED_ELEMENT(Ayarlar)
    QML_UNCREATABLE("opened by PopupDialog::open")
    Q_PROPERTY(QString _yes READ yesText NOTIFY shownChanged)
    Q_PROPERTY(QString _no READ noText NOTIFY shownChanged)
    Q_PROPERTY(QString userName READ userName NOTIFY userChanged)
    Q_PROPERTY(QString email READ email NOTIFY userChanged)
    Q_PROPERTY(QString userCode READ userCode NOTIFY userChanged)
    Q_PROPERTY(QString mainLanguage READ mainLanguage NOTIFY shownChanged)
    Q_PROPERTY(QString learningLanguage READ learningLanguage NOTIFY shownChanged)
    // alertSounds: on while the right-answer sound plays (isreview 0).
    Q_PROPERTY(bool alertSounds READ alertSounds NOTIFY userChanged)
    // Only an e-mail account has the password row.
    Q_PROPERTY(bool hasPassword READ hasPassword NOTIFY userChanged)
    Q_PROPERTY(bool editingPassword READ editingPassword NOTIFY passwordChanged)
    // A password request is under way: the button waits for its reply.
    Q_PROPERTY(bool passwordBusy READ passwordBusy NOTIFY passwordChanged)

public:
    ~ayarlar() override;

    // Set before it opens: the navigation object, whose learner and learning
    // language the dialog shows and whose learner it changes.
    QPointer<ViewData> veriler;

    QString yesText() const { return m_yes; }
    QString noText() const { return m_no; }
    QString userName() const;
    QString email() const;
    QString userCode() const;
    QString mainLanguage() const { return m_mainName; }
    QString learningLanguage() const { return m_learningName; }
    bool alertSounds() const;
    bool hasPassword() const;
    bool editingPassword() const { return m_editing; }
    bool passwordBusy() const { return m_passRequest != nullptr; }

    // The switch alertSounds was moved to on.
    Q_INVOKABLE void setAlertSounds(bool on);
    // btnChangePassword: opens the row for a new password, or sends what was
    // typed (nothing when empty) and closes the row.
    Q_INVOKABLE void changePasswordPressed(const QString& typed = QString());
    // btnChangeLang, btnContact, btnreset and the close button.
    Q_INVOKABLE void changeLanguage();
    Q_INVOKABLE void contact();
    Q_INVOKABLE void resetAll();
    Q_INVOKABLE void closePressed();

signals:
    void userChanged();
    void passwordChanged();

protected:
    QUrl viewUrl() const override { return QUrl(QStringLiteral("qrc:/Dorv/Alerts/ayarlar.qml")); }
    void prepare() override;
    void afterOpen() override { setScreenOpacity(0.2); }
    void dispose() override;

private:
    friend class PopupDialog;
    ayarlar();
    konu_listesi* levelList() const;
    void passwordReply(const ServiceReply& reply);

    SqLiteService* m_db = nullptr;
    QPointer<QObject> m_passRequest;
    QString m_yes;
    QString m_no;
    QString m_mainName;
    QString m_learningName;
    bool m_editing = false;
};
