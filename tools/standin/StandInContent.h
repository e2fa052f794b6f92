#pragma once

#include <QHash>
#include <QObject>
#include <QString>
#include <QStringList>

#include <memory>
#include <vector>

class QHttpServer;
class QHttpServerResponder;
class StandInServer;
class StandInStream;

// The content server of the stand-in: serves the content tree (zip files under
// "mobile/sesler/", "mobile/resimler/", "mobile/textler/", "mobile/sts/") from a
// content folder, and lesson videos under "videos/" from a video folder, with
// faults that can be switched on per path.
class StandInContent : public QObject
{
    Q_OBJECT
public:
    enum class Fault {
        None,
        Stall,     // headers and half the body, then nothing more
        NotFound,  // a 404 HTML page
        Truncated, // announces the whole length, sends half, closes the connection
        BadEntry,  // a zip whose entry climbs out with "../"
        NotZip,    // a 200 HTML page in place of the file
        ErrorStatus, // the real file, sent with a 500 status
        Redirect,  // a 302 to the redirect target followed by the same path
        Flood,     // 200 with an endless body (the flood size), no length announced
        Bomb,      // a small zip whose one entry unpacks to 64 MiB
        Slow,      // the real file, a chunk at a time (see setSlowPace)
    };
    Q_ENUM(Fault)

    explicit StandInContent(QObject* parent = nullptr);
    ~StandInContent() override;

    // The folder holding "mobile/..." (default: the built demo content).
    void setContentFolder(const QString& folder);
    QString contentFolder() const { return m_contentFolder; }
    // The folder of lesson videos, served as "videos/<file>".
    void setVideoFolder(const QString& folder);
    QString videoFolder() const { return m_videoFolder; }

    // The fault for requests whose path (below the base, e.g.
    // "mobile/resimler/1.zip") contains pathPart; empty: every request.
    void setFault(Fault fault, const QString& pathPart = {});
    void clearFaults();

    // Where the Redirect fault sends a request: a base ending in "/" (another
    // server's, or this one's baseUrl() + "moved/", which serves the same files).
    void setRedirectTarget(const QString& base) { m_redirectTarget = base; }
    // Bytes the Flood fault sends before it closes (default 1 GiB).
    void setFloodBytes(qint64 bytes) { m_floodBytes = bytes; }
    // The Slow fault's chunk and the pause after each (default 32 KiB every 40 ms).
    void setSlowPace(qint64 chunkBytes, int pauseMs)
    {
        m_slowChunk = chunkBytes;
        m_slowPauseMs = pauseMs;
    }

    // Paths below the base of every content request, in order.
    QStringList requests() const { return m_requests; }
    void clearRequests() { m_requests.clear(); }

    // Adds the routes to a server.
    void install(QHttpServer& http);

    // The demo content folder built with the project (may not exist).
    static QString defaultContentFolder();

private:
    void streamFile(const QString& folder, const QString& relative, QHttpServerResponder&& responder);
    void serve(const QString& folder, const QString& relative, const QString& logged, QHttpServerResponder&& responder);
    Fault faultFor(const QString& path) const;

    QString m_redirectTarget;
    qint64 m_floodBytes = 1024LL * 1024 * 1024;
    qint64 m_slowChunk = 32 * 1024;
    int m_slowPauseMs = 40;
    StandInStream* m_stream = nullptr;
    QString m_contentFolder;
    QString m_videoFolder;
    QList<std::pair<QString, Fault>> m_faults;
    QStringList m_requests;
    std::vector<std::shared_ptr<QHttpServerResponder>> m_stalled;
};

// Registers the content routes on the stand-in server; the content object
// belongs to the server.
StandInContent* installContentRoutes(StandInServer& server);
// The content object of a server that has them.
StandInContent* contentRoutesOf(StandInServer& server);
// The demo's level 1 video entry (Turkish speakers learning English) in the
// web service's contents, pointing at this server's "videos/level1.mp4";
// added once, its address kept up to date. Call after listen().
void seedDemoVideo(StandInServer& server);
// The demo's hint pages of level 2, parts 1 and 2 (Turkish speakers learning
// English), in the web service's contents; added once.
void seedDemoHints(StandInServer& server);
