#include "StandInStream.h"

#include <QTcpSocket>

namespace {
constexpr qint64 kChunk = 64 * 1024;
constexpr qint64 kQueued = 256 * 1024;
} // namespace

StandInStream::StandInStream(QObject* parent) : QObject(parent) {}

StandInStream::~StandInStream() { m_open.clear(); }

void StandInStream::writeHead(QHttpServerResponder& responder, QHttpServerResponder::StatusCode status,
                              const QByteArray& mime, qint64 length)
{
    responder.writeStatusLine(status);
    responder.writeHeader("Content-Type", mime);
    if (length >= 0)
        responder.writeHeader("Content-Length", QByteArray::number(length));
    else
        responder.writeHeader("Connection", "close");
}

void StandInStream::send(QHttpServerResponder&& responder, qint64 total, Produce produce, bool closeAtEnd)
{
    auto held = std::make_shared<QHttpServerResponder>(std::move(responder));
    QTcpSocket* socket = held->socket();
    if (!socket)
        return;
    m_open.append(held);
    std::weak_ptr<QHttpServerResponder> weak = held;
    auto sent = std::make_shared<qint64>(0);
    auto pump = [weak, socket, sent, total, produce, closeAtEnd] {
        auto r = weak.lock();
        if (!r || socket->state() != QAbstractSocket::ConnectedState)
            return;
        while (*sent < total && socket->bytesToWrite() < kQueued) {
            const QByteArray chunk = produce(*sent, std::min(kChunk, total - *sent));
            if (chunk.isEmpty()) {
                *sent = total;
                break;
            }
            r->writeBody(chunk.constData(), chunk.size());
            *sent += chunk.size();
        }
        if (*sent >= total && closeAtEnd)
            socket->disconnectFromHost();
    };
    connect(socket, &QTcpSocket::bytesWritten, this, pump);
    connect(socket, &QTcpSocket::disconnected, this, [this, weak] {
        if (auto p = weak.lock())
            m_open.removeAll(p);
    });
    pump();
}
