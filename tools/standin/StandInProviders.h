#pragma once

#include <QByteArray>
#include <QHash>
#include <QJsonObject>
#include <QObject>
#include <QStringList>

#include <QUrl>

#include <functional>
#include <memory>

class QHttpServer;
class QHttpServerResponder;
class StandInServer;

// The outside services the app reaches besides the maker's: the two identity
// providers (authorize page that signs a demo account in at once, token
// endpoint, Facebook Graph "me", Google profile), the translation call and a
// reachability page. Tests change the answers through the public fields.
//
// Paths (below the server's base):
//   facebook/dialog/oauth, facebook/oauth/access_token, facebook/me
//   google/auth, google/token, google/userinfo
//   api/v1.5/tr.json/translate, reach/ (page), reach/empty (empty page)
// The app reaches them through its settings: facebook/authorizeUrl,
// facebook/tokenUrl, facebook/graphUrl, google/authorizeUrl, google/tokenUrl,
// google/profileUrl, translate/url (with translate/key = translateKey below)
// and reach/url, each the base followed by the path above.
class StandInProviders : public QObject
{
    Q_OBJECT
public:
    explicit StandInProviders(QObject* parent = nullptr);

    // What Graph "me" and the Google profile answer for the signed-in account.
    QJsonObject facebookAccount;
    QJsonObject googleAccount;
    // When not empty: the body (JSON or not) and status these endpoints answer instead.
    QByteArray graphBody;
    int graphStatus = 200;
    QByteArray profileBody;
    int profileStatus = 200;
    // The authorize page answers "access_denied" (the learner cancelled).
    bool denyAuthorize = false;
    // When not empty: the token endpoint answers this JSON error with status 400.
    QJsonObject tokenError;

    // The translation key the stand-in accepts, and its small dictionary
    // (pair "tr-en" -> text -> translation). Texts not in it are looked up in
    // the word lists of the content folder ("mobile/textler/<ham>.zip", entry
    // n of one language is entry n of the other); unknown texts come back unchanged.
    QString translateKey = QStringLiteral("trnsl.demo-key");
    QHash<QString, QHash<QString, QString>> dictionary;
    // Texts the service answers with several strings (pair -> text -> strings); looked up first.
    QHash<QString, QHash<QString, QStringList>> senses;
    // Translations of these texts (as sent) wait for releaseHeldTranslations().
    QStringList holdTexts;
    // Answers the held translations, oldest first; returns how many.
    int releaseHeldTranslations();
    int heldTranslations() const { return int(m_heldTranslations.size()); }
    void holdTranslation(const QUrl& url, QHttpServerResponder&& responder);
    std::function<QString()> contentFolder;
    // The translation of text from one language code to another by the word lists; empty when none.
    QString fromWordLists(const QString& text, const QString& from, const QString& to);

    QByteArray reachPage = "<!DOCTYPE html><html><body>dorv</body></html>";
    int reachStatus = 200; // the status "reach/" answers its page with

    // "METHOD path?query" of every request (the key is shown as "***").
    QStringList log;

    static StandInProviders* of(QObject* server);

private:
    struct HeldTranslation
    {
        QUrl url;
        std::shared_ptr<QHttpServerResponder> responder;
    };
    QList<HeldTranslation> m_heldTranslations;
    // Per language folder word: level -> entries, read once per content folder.
    QHash<QString, QHash<int, QStringList>> m_lists;
    QString m_listsFolder;
    const QHash<int, QStringList>& lists(const QString& ham);
};

// Adds the routes to the server; the state object is a child of owner.
StandInProviders* installProviderRoutes(QHttpServer& http, QObject* owner);
// On the stand-in server (one line in its constructor); the state belongs to the server.
StandInProviders* installProviderRoutes(StandInServer& server);
// The providers' state of a server that has the routes.
StandInProviders* providerRoutesOf(StandInServer& server);
