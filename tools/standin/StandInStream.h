#pragma once

#include <QByteArray>
#include <QHttpServerResponder>
#include <QList>
#include <QObject>

#include <functional>
#include <memory>

// Writes reply bodies in chunks as the socket drains, so the stand-in never
// holds a large body whole: files of any size, and endless floods for the
// clients' caps. Owned by its server; holds each responder until its
// connection closes.
class StandInStream : public QObject
{
    Q_OBJECT
public:
    using Produce = std::function<QByteArray(qint64 offset, qint64 max)>;

    explicit StandInStream(QObject* parent = nullptr);
    ~StandInStream() override;

    // Headers already written; sends total bytes from produce (an empty chunk
    // ends early), then closes the connection when closeAtEnd.
    void send(QHttpServerResponder&& responder, qint64 total, Produce produce, bool closeAtEnd);

    // The status line and headers for a body of length bytes (-1: unannounced,
    // the body runs until the connection closes).
    static void writeHead(QHttpServerResponder& responder, QHttpServerResponder::StatusCode status,
                          const QByteArray& mime, qint64 length);

private:
    QList<std::shared_ptr<QHttpServerResponder>> m_open;
};
