#pragma once

#include "vuk/LevelObj.h"
#include "vuk/UserObj.h"
#include "vuk/langObje.h"

#include <QList>
#include <QObject>
#include <QString>

#include <functional>

class DbConnection;

// The next step of a level: its code, the text that announces it and the
// question type ("r"; empty for "finish").
struct NextGame
{
    Q_GADGET
    Q_PROPERTY(QString game MEMBER game)
    Q_PROPERTY(QString successMesage MEMBER successMesage)
    Q_PROPERTY(QString soruTipi MEMBER soruTipi)
public:
    QString game;
    QString successMesage;
    QString soruTipi;
};

// Small shared helpers: the edition, the device's languages, the next step of
// a level, praise texts, level titles, the balance upload and popup removal.
// Stateless; make one where needed. Device facts come from DeviceInfo.
class general
{
public:
    // Looks up a text of a resource bundle in the current locale
    // (bundle "alerts" or "buttons", key). Installed by the application.
    using TextLookup = std::function<QString(const QString& bundle, const QString& key)>;
    static void setTextLookup(TextLookup lookup);
    static QString text(const QString& bundle, const QString& key);

    NextGame findNextGame(const LevelObj& level) const;
    // Primary subtag of the first preferred language ("en" for en-GB).
    QString getDeviceLang() const;
    // A language's name for the learner: its Turkish name when the device
    // language is "tr", else its English name.
    QString langName(const langObje& lang) const;
    // The guess of the learner's main language: the last langs row whose
    // sortlang is the device language, else the second row.
    langObje* getMainLang(QObject* parent = nullptr) const;
    // The level's title in the system language (tr, en, de), else empty.
    QString getLangTitle(const LevelObj& level) const;
    QString moral() const;
    // "l" when the application identifier holds "palvenzo", else "e".
    QString getApp() const;
    // Sends the learner's coins and points (bakiyeguncelle); does not wait.
    void updateUser(const UserObj& user) const;
    // Removes every open popup, whatever its id; no close events.
    void removeAllPopup() const;
    static QList<QObject*> getAllPopups(QObject* root = nullptr, bool visibleOnly = false);

    // Uploads the balance (updateUser above) after every learner update made
    // through the connection, while context lives. The app wires its thread's.
    static QMetaObject::Connection uploadBalances(DbConnection* connection, QObject* context);
};
