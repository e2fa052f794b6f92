#include "ayarlar.h"

#include "Alerts/bilgi.h"
#include "Alerts/writeus.h"
#include "component/membership/OnboardingFlow.h"
#include "main/services/Login.h"
#include "main/veritabani/SqLiteService.h"
#include "main/yardim/general.h"
#include "views/konu_listesi.h"

#include <memory>

ayarlar::ayarlar() = default;

ayarlar::~ayarlar() = default;

void ayarlar::prepare()
{
    m_yes = OnboardingFlow::buttons(QStringLiteral("OK"));
    m_no = OnboardingFlow::buttons(QStringLiteral("NO"));
    m_db = new SqLiteService(this);
    if (!veriler)
        return;
    connect(veriler, &ViewData::userChanged, this, &ayarlar::userChanged);
    // Language names follow the device's language: Turkish names on a Turkish device.
    const bool turkish = general().getDeviceLang() == QLatin1String("tr");
    const auto name = [turkish](const langObje& l) { return turkish ? l.show() : l.eng(); };
    if (const langObje* learning = veriler->learnl())
        m_learningName = name(*learning);
    try {
        std::unique_ptr<langObje> main(m_db->getLangByID(veriler->user().mainlang));
        m_mainName = name(*main);
    } catch (const DbError& e) {
        qWarning().noquote() << "settings: main language not read:" << e.message();
    }
}

QString ayarlar::userName() const { return veriler ? veriler->user().user : QString(); }

QString ayarlar::email() const { return veriler ? veriler->user().email : QString(); }

QString ayarlar::userCode() const { return veriler ? veriler->user().usercode : QString(); }

bool ayarlar::alertSounds() const { return veriler && veriler->user().isreview == 0; }

bool ayarlar::hasPassword() const { return veriler && veriler->user().usertype == QLatin1String("form"); }

konu_listesi* ayarlar::levelList() const { return qobject_cast<konu_listesi*>(activeView()); }

void ayarlar::setAlertSounds(bool on)
{
    if (!isOpen() || !veriler || on == alertSounds())
        return;
    const int before = veriler->user().isreview;
    veriler->editUser([on](UserObj& u) { u.isreview = on ? 0 : 1; });
    try {
        // Stores the row; the connection's update sends the coins and points.
        m_db->updateUser(veriler->user());
    } catch (const DbError& e) {
        qWarning().noquote() << "settings: sound switch not stored:" << e.message();
        // The switch shows what is stored.
        veriler->editUser([before](UserObj& u) { u.isreview = before; });
    }
}

void ayarlar::changePasswordPressed(const QString& typed)
{
    // One request at a time: a second tap waits for the reply of the first.
    if (!isOpen() || !hasPassword() || passwordBusy())
        return;
    if (!m_editing) {
        m_editing = true;
        emit passwordChanged();
        return;
    }
    m_editing = false;
    if (!typed.isEmpty() && veriler) {
        const int userId = veriler->user().id;
        QPointer<ayarlar> self(this);
        m_passRequest = OnboardingFlow::send(this, [&](Login& l) { l.changePassword(userId, typed); },
                                             [self](const ServiceReply& r) {
                                                 if (self)
                                                     self->passwordReply(r);
                                             });
    }
    emit passwordChanged();
}

void ayarlar::passwordReply(const ServiceReply& reply)
{
    m_passRequest = nullptr;
    emit passwordChanged();
    // No answer: nothing to tell; the row is idle already.
    if (reply.outcome == ServiceReply::NoAnswer)
        return;
    // The reply's copy of the password (data.pass) is never read.
    const bool changed = reply.answered() && reply.data().value(QStringLiteral("status")).toBool();
    PopupDialog::open<bilgi>(OnboardingFlow::buttons(changed ? QStringLiteral("PASSWORD_CHANGED")
                                                             : QStringLiteral("NEW_PASSWORD_ALERT")));
}

void ayarlar::changeLanguage()
{
    if (!isOpen())
        return;
    // The chooser the list opens sets the screen's opacity itself.
    if (konu_listesi* list = levelList())
        list->dildegistir();
    finish(false, {}, false);
}

void ayarlar::contact()
{
    if (!isOpen() || !veriler)
        return;
    const UserObj user = veriler->user();
    QPointer<langObje> learning = veriler->learnl();
    PopupDialog::open<writeus>({}, [&](writeus& w) {
        w.usr = user;
        w.learninglang = learning;
    });
}

void ayarlar::resetAll()
{
    // The list asks, deletes and routes to the start view; this dialog goes with the list.
    if (!isOpen())
        return;
    if (konu_listesi* list = levelList())
        list->resetAll();
}

void ayarlar::closePressed() { finish(false, {}, true); }

void ayarlar::dispose()
{
    m_editing = false;
    delete m_passRequest;
}
