#include "loginMain.h"

#include "main/services/Login.h"
#include "main/sound/Sescal.h"
#include "platform/QtSoundPlayer.h"
#include "platform/Timers.h"
#include "vuk/FacebookHelper.h"
#include "vuk/googleHelper.h"

namespace {
// Listens for the one outcome of a sign-in: the helper's user, or a failure.
template <class Helper>
void listenOnce(Helper* helper, QObject* ctx, std::function<void(const UserObj&)> ok, std::function<void()> fail)
{
    auto links = std::make_shared<QList<QMetaObject::Connection>>();
    auto drop = [links] {
        for (const auto& c : std::as_const(*links))
            QObject::disconnect(c);
    };
    *links << QObject::connect(helper, &Helper::success, ctx, [helper, ok, fail, drop] {
        drop();
        if (const auto user = helper->getUser())
            ok(*user);
        else
            fail();
    });
    *links << QObject::connect(helper, &Helper::error, ctx, [fail, drop] {
        drop();
        fail();
    });
}
} // namespace

loginMain::loginMain(QQuickItem* parent) : MembershipPage(parent)
{
    m_limit.setSingleShot(true);
    connect(&m_limit, &QTimer::timeout, this, &loginMain::endAttempt);
}

loginMain::~loginMain() = default;

void loginMain::componentComplete()
{
    MembershipPage::componentComplete();
    m_facebook = new FacebookHelper(this);
    m_facebook->logEvent(QStringLiteral("level_atlandi"));
}

void loginMain::signInWithFacebook() { startProvider(true); }
void loginMain::signInWithGoogle() { startProvider(false); }

void loginMain::endAttempt()
{
    // Whatever is still under way is dropped: its late answers are stale.
    ++m_attempt;
    m_limit.stop();
    // Either may be the sender of the signal that ended the attempt.
    for (QObject* o : {m_google.data(), m_request.data()}) {
        if (o) {
            o->disconnect(this);
            o->deleteLater();
        }
    }
    m_google.clear();
    m_request.clear();
    if (m_facebookUnderWay) {
        // A Facebook sign-in that never came back: a new helper, the old one's browser round dropped.
        m_facebookUnderWay = false;
        m_facebook->disconnect(this);
        m_facebook->deleteLater();
        m_facebook = new FacebookHelper(this);
    }
    if (m_busy) {
        m_busy = false;
        emit busyChanged();
    }
}

void loginMain::startProvider(bool facebook)
{
    if (!canAct() || m_movedOn)
        return;
    // A second tap starts the sign-in again; the first one's answers are dropped.
    endAttempt();
    const int attempt = m_attempt;
    m_busy = true;
    emit busyChanged();
    m_limit.start(Timers::scaled(signInLimitMs));
    QPointer<loginMain> self(this);
    auto ok = [self, attempt](const UserObj& user) {
        if (!self || self->m_attempt != attempt)
            return;
        self->m_facebookUnderWay = false;
        self->providerSignedIn(attempt, user);
    };
    auto fail = [self, attempt] {
        if (!self || self->m_attempt != attempt)
            return;
        self->m_facebookUnderWay = false;
        self->endAttempt();
    };
    auto begin = [self, facebook, ok, fail] {
        if (!self)
            return;
        if (facebook) {
            self->m_facebookUnderWay = true;
            listenOnce(self->m_facebook, self, ok, fail);
            self->m_facebook->toLogin();
        } else {
            auto* google = new googleHelper(self);
            self->m_google = google;
            listenOnce(google, self, ok, fail);
            google->signIn();
        }
    };
    // The sign-in starts when the click has been heard (or could not play).
    auto* click = new Sescal(QStringLiteral("sesler/click.mp3"), this);
    connect(click, &Sescal::tamamlandi, this, [self, attempt, begin] {
        if (self && self->m_attempt == attempt)
            begin();
    });
    connect(click, &Sescal::error, this, [self, attempt, begin](const QString&) {
        if (self && self->m_attempt == attempt)
            begin();
    });
}

void loginMain::providerSignedIn(int attempt, const UserObj& provided)
{
    QPointer<loginMain> self(this);
    m_request = OnboardingFlow::send(this, [&](Login& l) { l.checkSocial(provided); },
                                     [self, attempt, provided](const ServiceReply& r) {
                                         if (self && self->m_attempt == attempt)
                                             self->replied(provided, r);
                                     });
}

void loginMain::replied(const UserObj& provided, const ServiceReply& reply)
{
    m_request = nullptr;
    endAttempt();
    if (!takeReply(reply))
        return;
    UserObj user = provided;
    user.password.clear();
    const QJsonObject& body = reply.body;

    if (body.value(QStringLiteral("action")).toString() == QLatin1String("login")) {
        const QJsonObject data = reply.data();
        const QJsonObject customer = data.value(QStringLiteral("customer")).toObject();
        const QList<AccountClass> classes = ServiceReply::classesOf(data);
        openWait(OnboardingFlow::alerts(QStringLiteral("WAIT_PLS")));
        ServiceReply::fillFromCustomer(user, customer);
        // An error reply read as success must not become a learner.
        if (user.id == 0) {
            tellAccountError();
            return;
        }
        if (classes.isEmpty()) {
            flow()->setUser(user);
            moveOn(QStringLiteral("SelectMainLang"));
            closeWait();
            return;
        }
        user.status = classes.first().sinifId;
        user.mainlang = ServiceReply::number(customer.value(QStringLiteral("mainlang")));
        flow()->setUser(user);
        if (classes.size() == 1)
            completeWithClass(user, classes.first()); // the completion removes the wait
        else
            offerClasses(user, classes);
        return;
    }

    // A new account: it needs the service's id to exist at all.
    if (!ServiceReply::takeNewAccount(user, body)) {
        tellAccountError();
        return;
    }
    flow()->setUser(user);
    moveOn(QStringLiteral("SelectMainLang"));
}

void loginMain::moveOn(const QString& page)
{
    m_movedOn = true;
    endAttempt();
    flow()->goTo(page);
}

void loginMain::startRegistration()
{
    // The other roads stay open while a provider sign-in is under way.
    if (!canAct() || m_movedOn)
        return;
    new Sescal(QStringLiteral("sesler/click.mp3"), this);
    moveOn(QStringLiteral("SelectMainLang"));
}

void loginMain::openEmailSignIn()
{
    if (!canAct() || m_movedOn)
        return;
    new Sescal(QStringLiteral("sesler/click.mp3"), this);
    moveOn(QStringLiteral("SignInManuel"));
}
