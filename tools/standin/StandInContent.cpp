#include "StandInContent.h"

#include "StandInServer.h"
#include "StandInStream.h"

#include <quazip/quazip.h>
#include <quazip/quazipfile.h>
#include <quazip/quazipnewinfo.h>

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHttpServer>
#include <QSqlQuery>
#include <QVariantMap>
#include <QHttpServerRequest>
#include <QHttpServerResponder>
#include <QTcpSocket>
#include <QPointer>
#include <QTimer>
#include <QUrl>

#ifndef DORV_DEMO_CONTENT_DIR
#define DORV_DEMO_CONTENT_DIR ""
#endif

namespace {

using Status = QHttpServerResponder::StatusCode;

QByteArray mimeOf(const QString& path)
{
    if (path.endsWith(QLatin1String(".zip")))
        return "application/zip";
    if (path.endsWith(QLatin1String(".mp4")))
        return "video/mp4";
    return "application/octet-stream";
}

// A small archive with one good entry and one that climbs out of its folder.
QByteArray climbingZip()
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    QuaZip zip(&buffer);
    zip.open(QuaZip::mdCreate);
    const std::pair<const char*, const char*> entries[] = {
        {"inside.txt", "inside"},
        {"../outside.txt", "outside"},
    };
    for (const auto& [name, text] : entries) {
        QuaZipFile f(&zip);
        f.open(QIODevice::WriteOnly, QuaZipNewInfo(QString::fromLatin1(name)));
        f.write(text);
        f.close();
    }
    zip.close();
    return bytes;
}

// One entry of 64 MiB of zeros: about 64 KiB packed.
QByteArray bombZip()
{
    static const QByteArray bytes = [] {
        QByteArray out;
        QBuffer buffer(&out);
        QuaZip zip(&buffer);
        zip.open(QuaZip::mdCreate);
        QuaZipFile f(&zip);
        f.open(QIODevice::WriteOnly, QuaZipNewInfo(QStringLiteral("1/1.jpg")), nullptr, 0, Z_DEFLATED, 9);
        const QByteArray zeros(1024 * 1024, '\0');
        for (int i = 0; i < 64; ++i)
            f.write(zeros);
        f.close();
        zip.close();
        return out;
    }();
    return bytes;
}

QByteArray htmlPage(const char* title)
{
    return QByteArray("<!DOCTYPE html><html><head><title>") + title + "</title></head><body><h1>" + title
        + "</h1></body></html>\n";
}

} // namespace

StandInContent::StandInContent(QObject* parent)
    : QObject(parent), m_stream(new StandInStream(this)), m_contentFolder(defaultContentFolder()),
      m_videoFolder(defaultContentFolder() + QStringLiteral("/videos"))
{
}

StandInContent::~StandInContent() = default;

QString StandInContent::defaultContentFolder()
{
    const QString env = qEnvironmentVariable("DORV_DEMO_CONTENT");
    return env.isEmpty() ? QStringLiteral(DORV_DEMO_CONTENT_DIR) : env;
}

void StandInContent::setContentFolder(const QString& folder) { m_contentFolder = folder; }
void StandInContent::setVideoFolder(const QString& folder) { m_videoFolder = folder; }

void StandInContent::setFault(Fault fault, const QString& pathPart)
{
    for (auto& f : m_faults) {
        if (f.first == pathPart) {
            f.second = fault;
            return;
        }
    }
    m_faults.append({pathPart, fault});
}

void StandInContent::clearFaults() { m_faults.clear(); }

StandInContent::Fault StandInContent::faultFor(const QString& path) const
{
    Fault chosen = Fault::None;
    for (const auto& [part, fault] : m_faults) {
        if (fault != Fault::None && path.contains(part))
            chosen = fault; // the last matching rule wins
    }
    return chosen;
}

void StandInContent::install(QHttpServer& http)
{
    http.route(QStringLiteral("/mobile/<arg>"),
               [this](const QUrl& rest, const QHttpServerRequest&, QHttpServerResponder&& responder) {
                   const QString relative = QStringLiteral("mobile/") + rest.path();
                   serve(m_contentFolder, relative, relative, std::move(responder));
               });
    // Where a redirect within this server lands: the same files, no faults.
    http.route(QStringLiteral("/moved/<arg>"),
               [this](const QUrl& rest, const QHttpServerRequest&, QHttpServerResponder&& responder) {
                   const QString relative = rest.path();
                   m_requests.append(QStringLiteral("moved/") + relative);
                   const bool video = relative.startsWith(QLatin1String("videos/"));
                   streamFile(video ? m_videoFolder : m_contentFolder, video ? relative.mid(7) : relative,
                              std::move(responder));
               });
    http.route(QStringLiteral("/videos/<arg>"),
               [this](const QUrl& rest, const QHttpServerRequest&, QHttpServerResponder&& responder) {
                   serve(m_videoFolder, rest.path(), QStringLiteral("videos/") + rest.path(), std::move(responder));
               });
}

void StandInContent::serve(const QString& folder, const QString& relative, const QString& logged,
                           QHttpServerResponder&& responder)
{
    m_requests.append(logged);
    const Fault fault = faultFor(logged);
    if (fault == Fault::NotFound) {
        responder.write(htmlPage("404 Not Found"), "text/html", Status::NotFound);
        return;
    }
    if (fault == Fault::NotZip) {
        responder.write(htmlPage("Maintenance"), "text/html", Status::Ok);
        return;
    }
    if (fault == Fault::BadEntry) {
        responder.write(climbingZip(), "application/zip", Status::Ok);
        return;
    }
    if (fault == Fault::Bomb) {
        responder.write(bombZip(), "application/zip", Status::Ok);
        return;
    }
    if (fault == Fault::Redirect) {
        responder.writeStatusLine(Status::Found);
        responder.writeHeader("Location", (m_redirectTarget + logged).toUtf8());
        responder.writeHeader("Content-Length", "0");
        responder.writeBody(QByteArray());
        return;
    }
    if (fault == Fault::Flood) {
        StandInStream::writeHead(responder, Status::Ok, "application/zip", -1);
        m_stream->send(std::move(responder), m_floodBytes,
                       [](qint64, qint64 max) { return QByteArray(int(max), 'z'); }, true);
        return;
    }
    if (fault == Fault::None) {
        streamFile(folder, relative, std::move(responder));
        return;
    }

    const QString root = QDir::cleanPath(folder);
    const QString path = QDir::cleanPath(root + QLatin1Char('/') + relative);
    QFile file(path);
    if (!path.startsWith(root + QLatin1Char('/')) || !QFileInfo(path).isFile() || !file.open(QIODevice::ReadOnly)) {
        responder.write(htmlPage("404 Not Found"), "text/html", Status::NotFound);
        return;
    }
    const QByteArray body = file.readAll();

    if (fault == Fault::Slow) {
        auto held = std::make_shared<QHttpServerResponder>(std::move(responder));
        StandInStream::writeHead(*held, Status::Ok, mimeOf(path), body.size());
        auto* pace = new QTimer(this);
        auto sent = std::make_shared<qint64>(0);
        // The connection may go (the client gave up) while the timer runs.
        const QPointer<QTcpSocket> socket = held->socket();
        connect(pace, &QTimer::timeout, this, [held, socket, body, sent, pace, chunk = m_slowChunk] {
            if (!socket || socket->state() != QAbstractSocket::ConnectedState || *sent >= body.size()) {
                pace->deleteLater();
                pace->stop();
                return;
            }
            const qint64 n = std::min(chunk, body.size() - *sent);
            held->writeBody(body.constData() + *sent, n);
            *sent += n;
        });
        pace->start(m_slowPauseMs);
        return;
    }
    if (fault == Fault::Stall || fault == Fault::Truncated) {
        auto held = std::make_shared<QHttpServerResponder>(std::move(responder));
        held->writeStatusLine(Status::Ok);
        held->writeHeader("Content-Type", mimeOf(path));
        held->writeHeader("Content-Length", QByteArray::number(body.size()));
        held->writeBody(body.left(body.size() / 2));
        if (fault == Fault::Truncated)
            held->socket()->disconnectFromHost();
        else
            m_stalled.push_back(held); // kept open, silent, until the stand-in goes
        return;
    }
    responder.write(body, mimeOf(path), fault == Fault::ErrorStatus ? Status::InternalServerError : Status::Ok);
}

void StandInContent::streamFile(const QString& folder, const QString& relative, QHttpServerResponder&& responder)
{
    const QString root = QDir::cleanPath(folder);
    const QString path = QDir::cleanPath(root + QLatin1Char('/') + relative);
    auto file = std::make_shared<QFile>(path);
    if (!path.startsWith(root + QLatin1Char('/')) || !QFileInfo(path).isFile() || !file->open(QIODevice::ReadOnly)) {
        responder.write(htmlPage("404 Not Found"), "text/html", Status::NotFound);
        return;
    }
    StandInStream::writeHead(responder, Status::Ok, mimeOf(path), file->size());
    m_stream->send(std::move(responder), file->size(), [file](qint64, qint64 max) { return file->read(max); }, true);
}

StandInContent* installContentRoutes(StandInServer& server)
{
    auto* content = new StandInContent(&server);
    content->install(server.http());
    return content;
}

StandInContent* contentRoutesOf(StandInServer& server)
{
    return server.findChild<StandInContent*>();
}

void seedDemoVideo(StandInServer& server)
{
    const QString url = server.baseUrl() + QStringLiteral("videos/level1.mp4");
    QSqlQuery q(server.db());
    q.prepare(QStringLiteral("UPDATE contents SET url = ? WHERE content_type = 'v' AND name = 'level1' AND level = 1 "
                             "AND main_language_id = 1 AND learning_language_id = 2"));
    q.addBindValue(url);
    if (q.exec() && q.numRowsAffected() > 0)
        return;
    server.addContent({{QStringLiteral("content_type"), QStringLiteral("v")},
                       {QStringLiteral("name"), QStringLiteral("level1")},
                       {QStringLiteral("url"), url},
                       {QStringLiteral("part"), 0},
                       {QStringLiteral("level"), 1},
                       {QStringLiteral("main_language_id"), 1},
                       {QStringLiteral("learning_language_id"), 2}});
}

void seedDemoHints(StandInServer& server)
{
    static const char* const pages[] = {
        "<h2>Bölüm 1: a / an</h2><p>Ünlü bir sesle başlayan kelimeden önce <b>an</b>, öbürlerinden önce "
        "<b>a</b> gelir: <b>an apple</b>, <b>a book</b>.</p>",
        "<h2>Bölüm 2: this / that</h2><p>Yakındaki için <b>this</b>, uzaktaki için <b>that</b>: "
        "<b>this cup</b>, <b>that house</b>.</p>",
    };
    for (int part = 1; part <= 2; ++part) {
        QSqlQuery q(server.db());
        q.prepare(QStringLiteral("SELECT 1 FROM contents WHERE content_type = 'h' AND level = 2 AND part = ? "
                                 "AND main_language_id = 1 AND learning_language_id = 2"));
        q.addBindValue(part);
        if (q.exec() && q.next())
            continue;
        server.addContent({{QStringLiteral("content_type"), QStringLiteral("h")},
                           {QStringLiteral("name"), QStringLiteral("hint%1").arg(part)},
                           {QStringLiteral("content"), QString::fromUtf8(pages[part - 1])},
                           {QStringLiteral("part"), part},
                           {QStringLiteral("level"), 2},
                           {QStringLiteral("main_language_id"), 1},
                           {QStringLiteral("learning_language_id"), 2}});
    }
}
