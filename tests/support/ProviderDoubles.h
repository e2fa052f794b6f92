#pragma once

#include "platform/AppEvents.h"
#include "platform/OAuthSignIn.h"

#include <QList>
#include <QPointer>
#include <QNetworkAccessManager>
#include <QStringList>
#include <QUrl>
#include <QVariantMap>

// A browser that follows the sign-in page with plain HTTP requests, so a
// stand-in authorize endpoint that redirects to the app's loopback address
// completes the sign-in. Installed for its lifetime.
class FollowingBrowser : public BrowserOpener
{
public:
    FollowingBrowser();
    ~FollowingBrowser() override;
    void open(const QUrl& url) override;
    QList<QUrl> opened;
    // Do not follow (the learner leaves the browser page open).
    bool ignore = false;

private:
    QNetworkAccessManager m_nam;
};

// Records every app event. Installed for its lifetime.
class RecordingAppEvents : public AppEvents
{
public:
    struct Event
    {
        QString name;
        QVariant value;
        QVariantMap params;
    };
    RecordingAppEvents();
    ~RecordingAppEvents() override;
    void logEvent(const QString& name, const QVariant& value, const QVariantMap& params) override;
    QList<Event> events;
    QStringList names() const;
};

#include "platform/NetworkState.h"
#include "platform/RatingPrompt.h"

// A rating prompt that records how it was set up; the test plays the learner.
class RecordingRatingPrompt : public RatingPrompt
{
    Q_OBJECT
public:
    using RatingPrompt::RatingPrompt;
    void configure(const RatingPromptOptions& o) override { options = o; ++configured; }
    void startMonitoring() override { ++started; }
    RatingPromptOptions options;
    int configured = 0;
    int started = 0;
};

// Installs RecordingRatingPrompt for every prompt made while alive.
class RecordingRatingPrompts
{
public:
    RecordingRatingPrompts();
    ~RecordingRatingPrompts();
    QList<QPointer<RecordingRatingPrompt>> made;
    RecordingRatingPrompt* last() const { return made.isEmpty() ? nullptr : made.last().data(); }
};

// A fixed network state. Installed for its lifetime.
class FixedNetworkState : public NetworkState
{
public:
    FixedNetworkState(bool connected = true, bool wifi = true);
    ~FixedNetworkState() override;
    bool connected() const override { return isConnected; }
    bool wifi() const override { return isConnected && onWifi; }
    bool isConnected;
    bool onWifi;
};
