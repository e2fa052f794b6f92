/*
 * Gives each thread one network manager whose createRequest() applies the request policy in a
 * single place. A request with a forbidden address gets a reply that fails by itself; any other
 * has its redirect policy set and its body wrapped, passes through the installed Layer if there is
 * one, and is then watched through its signals. When a watched reply breaks a rule, the reason is
 * stored on it as a property before it is aborted, and refusal() reads it back from there.
 */
#include "NetworkAccess.h"

#include "AppSettings.h"

#include <QCoreApplication>
#include <QHostAddress>
#include <QIODevice>
#include <QLoggingCategory>
#include <QPointer>
#include <QThread>

#include <algorithm>
#include <cstring>

Q_LOGGING_CATEGORY(lcNet, "dorv.net")

namespace {

constexpr const char* kRefusal = "dorvRefusal";

NetworkAccess::Layer* g_layer = nullptr;

// A request body that can be read once: when the HTTP layer wants to send the
// request again on a new connection, it cannot rewind it and fails the reply
// instead (ContentReSendError), so the server never sees it twice.
class OneShotBody : public QIODevice
{
public:
    // Unbuffered, so QIODevice holds no bytes of its own and bytesAvailable() can count from m_pos
    // alone.
    explicit OneShotBody(QByteArray data) : m_data(std::move(data)) { open(QIODevice::ReadOnly | QIODevice::Unbuffered); }
    bool isSequential() const override { return true; }
    bool reset() override { return false; }
    qint64 bytesAvailable() const override { return m_data.size() - m_pos; }
    bool atEnd() const override { return m_pos >= m_data.size(); }
    qint64 length() const { return m_data.size(); }

protected:
    qint64 readData(char* out, qint64 max) override
    {
        // With 10 bytes and max 4, successive calls give 4, 4 and 2, then -1 for the end.
        if (m_pos >= m_data.size())
            return -1;
        const qint64 n = std::min<qint64>(max, m_data.size() - m_pos);
        std::memcpy(out, m_data.constData() + m_pos, size_t(n));
        m_pos += n;
        return n;
    }
    qint64 writeData(const char*, qint64) override { return -1; }

private:
    QByteArray m_data;
    qint64 m_pos = 0;
};

// A reply that never went out: it fails on the event loop, as a network error would.
class RefusedReply : public QNetworkReply
{
public:
    RefusedReply(QNetworkAccessManager::Operation op, const QNetworkRequest& request, const QString& why,
                 QObject* parent)
        : QNetworkReply(parent)
    {
        setRequest(request);
        setUrl(request.url());
        setOperation(op);
        setProperty(kRefusal, why);
        open(QIODevice::ReadOnly | QIODevice::Unbuffered);
        setError(QNetworkReply::ProtocolUnknownError, why);
        // Queued, so the caller has the reply in hand and its slots connected before errorOccurred
        // and finished arrive.
        QMetaObject::invokeMethod(
            this,
            [this] {
                emit errorOccurred(error());
                setFinished(true);
                emit finished();
            },
            Qt::QueuedConnection);
    }
    void abort() override {}
    bool isSequential() const override { return true; }
    qint64 bytesAvailable() const override { return 0; }

protected:
    qint64 readData(char*, qint64) override { return -1; }
};

bool isLoopbackHost(const QString& host)
{
    if (host.compare(QLatin1String("localhost"), Qt::CaseInsensitive) == 0)
        return true;
    // Only a literal address parses; any other host name gives a null address and is turned down
    // without a DNS lookup.
    const QHostAddress address(host);
    return !address.isNull() && address.isLoopback();
}

class Network : public QNetworkAccessManager
{
public:
    Network() { setRedirectPolicy(QNetworkRequest::UserVerifiedRedirectPolicy); }

protected:
    QNetworkReply* createRequest(Operation op, const QNetworkRequest& original, QIODevice* data) override
    {
        QNetworkRequest request = original;
        if (!NetworkAccess::isAllowed(request.url())) {
            const QString why = QStringLiteral("address refused (https, or http to this machine only): ")
                + request.url().scheme() + QStringLiteral("://") + request.url().host();
            qCInfo(lcNet).noquote() << why;
            return new RefusedReply(op, request, why, this);
        }
        const int kind = request.attribute(NetworkAccess::KindAttribute, NetworkAccess::Reply).toInt();
        // A plain post() or put() counts as a command even when its caller set no kind.
        const bool command = kind == NetworkAccess::Command || op == PostOperation || op == PutOperation
            || op == DeleteOperation || op == CustomOperation;
        // Replaces whatever policy the caller set. Manual leaves the 3xx answer as the reply,
        // which watch() then refuses; user-verified holds the redirect until redirectAllowed.
        request.setAttribute(QNetworkRequest::RedirectPolicyAttribute,
                             command ? QNetworkRequest::ManualRedirectPolicy
                                     : QNetworkRequest::UserVerifiedRedirectPolicy);
        OneShotBody* body = nullptr;
        if (data) {
            body = new OneShotBody(data->readAll());
            // A sequential body has no known size, so the length must be given; turning buffering
            // off keeps Qt from making a copy it could rewind and send again.
            request.setHeader(QNetworkRequest::ContentLengthHeader, body->length());
            request.setAttribute(QNetworkRequest::DoNotBufferUploadDataAttribute, true);
            // A fresh connection per command: a kept-alive one the server has
            // closed meanwhile would otherwise fail it.
            request.setRawHeader("Connection", "close");
        }
        // Calls the base class, so a request that a Layer sends on does not come back through this
        // override.
        const NetworkAccess::Layer::Network network = [this](Operation o, const QNetworkRequest& r, QIODevice* d) {
            return QNetworkAccessManager::createRequest(o, r, d);
        };
        QIODevice* outgoing = body ? static_cast<QIODevice*>(body) : data;
        QNetworkReply* reply = g_layer ? g_layer->createRequest(op, request, outgoing, network)
                                       : network(op, request, outgoing);
        // The upload can still read from body after this method returns, so the reply owns it and
        // both go together.
        if (body)
            body->setParent(reply);
        watch(reply, kind == NetworkAccess::Download ? NetworkAccess::downloadCap() : NetworkAccess::replyCap(),
              command, request.url());
        return reply;
    }

private:
    // The first reason stands. It is stored before abort(), which can emit finished at once, so
    // slots on that signal already see refusal().
    static void refuse(QNetworkReply* reply, const QString& why)
    {
        if (!reply->property(kRefusal).toString().isEmpty())
            return;
        qCInfo(lcNet).noquote() << why;
        reply->setProperty(kRefusal, why);
        reply->abort();
    }

    static void watch(QNetworkReply* reply, qint64 cap, bool command, const QUrl& origin)
    {
        if (!reply->property(kRefusal).toString().isEmpty())
            return;
        QObject::connect(reply, &QNetworkReply::metaDataChanged, reply, [reply, cap, command] {
            const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
            if (command && status >= 300 && status < 400) {
                refuse(reply, QStringLiteral("a command follows no redirect (HTTP %1)").arg(status));
                return;
            }
            // An announced length over the cap stops the transfer early: 5 MiB against the default
            // 4 MiB is refused, exactly 4 MiB passes.
            const QVariant length = reply->header(QNetworkRequest::ContentLengthHeader);
            if (length.isValid() && length.toLongLong() > cap)
                refuse(reply, QStringLiteral("reply of %1 bytes is over the cap of %2").arg(length.toLongLong()).arg(cap));
        });
        QObject::connect(reply, &QNetworkReply::downloadProgress, reply, [reply, cap](qint64 received, qint64) {
            // Catches replies that announce no length, or a wrong one, by counting what arrives.
            if (received > cap)
                refuse(reply, QStringLiteral("reply over the cap of %1 bytes").arg(cap));
        });
        QObject::connect(reply, &QNetworkReply::redirected, reply, [reply, origin](const QUrl& to) {
            // origin stays the first address through a chain of redirects, so every hop must keep
            // to that host.
            if (!NetworkAccess::mayFollow(origin, to)) {
                refuse(reply, QStringLiteral("redirect from %1 to %2://%3 not followed")
                                  .arg(origin.host(), to.scheme(), to.host()));
                return;
            }
            emit reply->redirectAllowed();
        });
    }
};

} // namespace

namespace NetworkAccess {

qint64 replyCap() { return AppSettings::value(ReplyCapKey, DefaultReplyCap).toLongLong(); }

qint64 downloadCap() { return AppSettings::value(DownloadCapKey, DefaultDownloadCap).toLongLong(); }

QNetworkAccessManager* manager()
{
    thread_local QPointer<Network> nam;
    // The pointer clears itself when the application deletes its manager, so a later call makes a
    // new one.
    if (!nam) {
        nam = new Network;
        QThread* thread = QThread::currentThread();
        QCoreApplication* app = QCoreApplication::instance();
        // An application may only be parent to objects of its own thread; elsewhere the manager is
        // deleted as its thread finishes, when deferred deletions are still carried out.
        if (app && thread == app->thread())
            nam->setParent(app);
        else
            QObject::connect(thread, &QThread::finished, nam, &QObject::deleteLater, Qt::DirectConnection);
    }
    return nam;
}

bool isAllowed(const QUrl& url)
{
    if (!url.isValid() || url.host().isEmpty())
        return false;
    const QString scheme = url.scheme().toLower();
    if (scheme == QLatin1String("https"))
        return true;
    return scheme == QLatin1String("http") && isLoopbackHost(url.host());
}

bool mayFollow(const QUrl& origin, const QUrl& target)
{
    // Matters for a loopback host: isAllowed() would accept http there, so this test alone stops a
    // redirect from https to http on the same machine.
    const bool downgrade = origin.scheme().compare(QLatin1String("https"), Qt::CaseInsensitive) == 0
        && target.scheme().compare(QLatin1String("https"), Qt::CaseInsensitive) != 0;
    return !downgrade && isAllowed(target) && origin.host().compare(target.host(), Qt::CaseInsensitive) == 0;
}

QNetworkReply* postCommand(QNetworkRequest request, const QByteArray& body)
{
    request.setAttribute(KindAttribute, Command);
    return manager()->post(request, body);
}

QNetworkReply* get(QNetworkRequest request, Kind kind)
{
    request.setAttribute(KindAttribute, kind);
    return manager()->get(request);
}

QString refusal(const QNetworkReply* reply) { return reply ? reply->property(kRefusal).toString() : QString(); }

void setLayer(Layer* layer) { g_layer = layer; }

} // namespace NetworkAccess
