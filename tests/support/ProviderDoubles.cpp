#include "ProviderDoubles.h"

#include <QNetworkReply>
#include <QNetworkRequest>

FollowingBrowser::FollowingBrowser() { BrowserOpener::setInstance(this); }

FollowingBrowser::~FollowingBrowser() { BrowserOpener::setInstance(nullptr); }

void FollowingBrowser::open(const QUrl& url)
{
    // Recorded before the ignore check, so pages that are not followed are listed too.
    opened << url;
    if (ignore)
        return;
    QNetworkRequest req(url);
    // Follows redirects except from https to http; a plain http endpoint can therefore redirect to
    // an http loopback address.
    req.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::NoLessSafeRedirectPolicy);
    QNetworkReply* reply = m_nam.get(req);
    QObject::connect(reply, &QNetworkReply::finished, reply, &QObject::deleteLater);
}

RecordingAppEvents::RecordingAppEvents() { AppEvents::setInstance(this); }

RecordingAppEvents::~RecordingAppEvents() { AppEvents::setInstance(nullptr); }

void RecordingAppEvents::logEvent(const QString& name, const QVariant& value, const QVariantMap& params)
{
    events << Event{name, value, params};
}

QStringList RecordingAppEvents::names() const
{
    QStringList out;
    for (const Event& e : events)
        out << e.name;
    return out;
}

RecordingRatingPrompts::RecordingRatingPrompts()
{
    // The factory captures this, hence its removal in the destructor. Prompts are left to their
    // parent, and made only observes them.
    RatingPrompt::setFactory([this](QObject* parent) {
        auto* p = new RecordingRatingPrompt(parent);
        made << p;
        return p;
    });
}

RecordingRatingPrompts::~RecordingRatingPrompts() { RatingPrompt::setFactory({}); }

FixedNetworkState::FixedNetworkState(bool connected, bool wifi) : isConnected(connected), onWifi(wifi)
{
    NetworkState::setInstance(this);
}

FixedNetworkState::~FixedNetworkState() { NetworkState::setInstance(nullptr); }
