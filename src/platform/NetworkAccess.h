#pragma once

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QString>
#include <QUrl>

#include <functional>

// The one way to the network. Every client (web commands, archives, videos,
// translation, reachability, the identity providers) sends through the
// manager of its thread, so they share one policy:
// - addresses: https anywhere, plain http only to this machine; anything else
//   (another scheme, file:, http to another host) fails before a request;
// - a POST reaches the server at most once: a connection that drops after the
//   server read it is an error, never a second request;
// - commands follow no redirect; other requests follow one only on the same
//   host and never from https to http;
// - replies are capped: a command or text reply at a few MiB, a download (a
//   file the caller streams to disk) at the download cap. Past the cap the
//   transfer is aborted and refusal() says why.
// Tests put a Layer between the clients and the network to count, alter or
// fail requests.
namespace NetworkAccess {

// What a request is; set on the request with KindAttribute (Reply by default).
enum Kind { Reply = 0, Command = 1, Download = 2 };
inline constexpr QNetworkRequest::Attribute KindAttribute = QNetworkRequest::Attribute(QNetworkRequest::User + 71);

// Settings (bytes) and their defaults.
inline constexpr const char* ReplyCapKey = "network/replyCapBytes";
inline constexpr const char* DownloadCapKey = "network/downloadCapBytes";
inline constexpr qint64 DefaultReplyCap = 4 * 1024 * 1024;
inline constexpr qint64 DefaultDownloadCap = 512LL * 1024 * 1024;
qint64 replyCap();
qint64 downloadCap();

// This thread's manager (made on first use, gone with the thread).
QNetworkAccessManager* manager();

// https anywhere; plain http only to a loopback host.
bool isAllowed(const QUrl& url);

// Whether a GET from origin may follow a redirect to target: same host, an
// allowed address, never from https to http. Commands follow none.
bool mayFollow(const QUrl& origin, const QUrl& target);

// A form POST of a web command.
QNetworkReply* postCommand(QNetworkRequest request, const QByteArray& body);
// A GET of a text reply (Reply) or of a body the caller streams (Download).
QNetworkReply* get(QNetworkRequest request, Kind kind = Reply);

// Why the seam stopped a reply (refused address, redirect not followed, over
// the cap); empty when it did not.
QString refusal(const QNetworkReply* reply);

// Sits between the clients and the network. network() sends the request on.
class Layer
{
public:
    using Network = std::function<QNetworkReply*(QNetworkAccessManager::Operation, const QNetworkRequest&, QIODevice*)>;
    virtual ~Layer() = default;
    virtual QNetworkReply* createRequest(QNetworkAccessManager::Operation op, const QNetworkRequest& request,
                                         QIODevice* body, const Network& network) = 0;
};
// Does not take ownership; nullptr removes it. For every thread's manager.
void setLayer(Layer* layer);

} // namespace NetworkAccess
