#pragma once

#include "platform/AppEvents.h"
#include "platform/OAuthSignIn.h"

#include <QList>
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
