#pragma once

#include "vuk/UserObj.h"
#include "vuk/ViewData.h"
#include "vuk/langObje.h"

#include <QJsonObject>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QUrl>
#include <QtQml/qqmlregistration.h>

#include <functional>

class Login;
class PopupDialog;
class SqLiteService;

// One class of an account: the class id and its learning language.
struct AccountClass
{
    int sinifId = 0;
    int ogrenimDili = 0;
};

// The answer of one web service command, read once for every page.
struct ServiceReply
{
    enum Outcome {
        NoAnswer,   // the request failed (IO error, time-out)
        Unreadable, // an answer that is no JSON object
        Answered    // body holds the JSON object
    };
    Outcome outcome = NoAnswer;
    QJsonObject body;

    bool answered() const { return outcome == Answered; }
    QJsonObject data() const { return body.value(QStringLiteral("data")).toObject(); }

    static ServiceReply read(bool ok, const QByteArray& text);
    // A JSON number or numeric text; anything else is 0.
    static int number(const QJsonValue& v);
    // An account code as the service sends it (number or text).
    static QString code(const QJsonValue& v);
    // The classes of data.classes, in reply order.
    static QList<AccountClass> classesOf(const QJsonObject& data);
    // email, sex, user, usercode, id, puan, langcoin of a customer object;
    // the account's password in it is never read.
    static void fillFromCustomer(UserObj& user, const QJsonObject& customer);
    // A new account of a register or checksocial reply: its id ("userid", 0
    // when missing), its code ("usercode") and the starting coins. False when
    // the reply holds no account id (the record is left as it was).
    static bool takeNewAccount(UserObj& user, const QJsonObject& body);
};

// One visit of the membership screen: the learner record that the pages fill
// in, the way from page to page, and the completion that makes the learner
// local and opens the course (the choice of road, then the level list). The screen owns it and hands it to every
// page; pages reach the rest of the app only through it or through the
// services they own.
class OnboardingFlow : public QObject
{
    Q_OBJECT
    QML_NAMED_ELEMENT(OnboardingFlow)
    QML_UNCREATABLE("owned by the membership screen")
    Q_PROPERTY(UserObj user READ user NOTIFY userChanged)
    Q_PROPERTY(Completion completion READ completion NOTIFY completionChanged)
    Q_PROPERTY(bool handedOver READ handedOver NOTIFY completionChanged)
    Q_PROPERTY(bool left READ isLeft NOTIFY leftChanged)

public:
    enum Completion {
        NotStarted,
        LocalWritten,    // learner active and stored, level rows under way
        LevelsRequested, // rows exist, progress requested from the server
        Finished,        // the course pushed (the choice of road)
        Stopped          // a local step failed; the learner stays on the page
    };
    Q_ENUM(Completion)

    // The coins of a new account.
    static constexpr int startingCoins = 200;

    using Reply = std::function<void(const ServiceReply& reply)>;
    using Answer = std::function<void(bool commit)>;

    explicit OnboardingFlow(QObject* parent = nullptr);
    ~OnboardingFlow() override;

    ViewData* viewData() const { return m_viewData; }
    void setViewData(ViewData* data) { m_viewData = data; }

    // The learner being built.
    const UserObj& user() const { return m_user; }
    void setUser(const UserObj& user);

    // Shows a new page ("SelectMainLang") with the slide.
    void goTo(const QString& page);
    // Returns the navigator to its first screen, the start view.
    void returnToStart();
    // The screen was left: late replies do nothing.
    void leave();
    bool isLeft() const { return m_left; }

    // Ends onboarding with the current learner: callers have set id,
    // mainlang and learninglang.
    void goToNextPage();
    Completion completion() const { return m_completion; }
    // A completion is under way or done: no page starts another.
    bool handedOver() const;

    // The learner's users row is written, the learning language made active,
    // and onboarding completes (when the record has an id). False when the
    // record could not be stored: the learner has been told.
    bool handOver(const UserObj& user);

    // Talking to the learner, over the active screen.
    static QString alerts(const QString& key);
    static QString buttons(const QString& key);
    void tell(const QString& message, Answer onClose = {});      // information
    void ask(const QString& message, Answer onClose);            // yes / no
    void alert(const QString& message);                          // OK alert
    QPointer<PopupDialog> openWait(const QString& message);      // please wait
    static void closeWait(QPointer<PopupDialog>& wait);
    // The account's reply cannot be used.
    void tellAccountError();
    // The service did not answer.
    void tellNoAnswer();

    // One new web client for one command, owned by ctx; done runs once,
    // later, never after ctx is gone. Deleting the returned client drops the reply.
    static Login* send(QObject* ctx, const std::function<void(Login&)>& command, Reply done);

signals:
    void userChanged();
    void completionChanged();
    void leftChanged();
    // For the screen: show this page.
    void pageRequested(const QString& page);
    // For the screen: the navigator goes back to its first screen.
    void returnToStartRequested();
    // The course's first screen, the choice of road, is pushed with viewData.
    void pushRequested(const QUrl& url);

private:
    void onLevelRowsReady();
    void onLevelReply(const ServiceReply& reply, int langId);
    // The progress of the learner in langId; entries for anyone else are skipped.
    void applyLevels(const QJsonObject& reply, int langId);
    void pushLevelList();
    void stop(const QString& why, const QString& detail = {});
    void setCompletion(Completion c);

    QPointer<ViewData> m_viewData;
    UserObj m_user;
    SqLiteService* m_db = nullptr;
    QPointer<langObje> m_learnLang;
    QPointer<Login> m_levelRequest;
    QPointer<PopupDialog> m_wait;
    Completion m_completion = NotStarted;
    bool m_left = false;
    bool m_pushed = false;
};
