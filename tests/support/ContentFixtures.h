#pragma once

#include "StandInContent.h"
#include "StandInServer.h"

#include <QByteArray>
#include <QHttpServer>
#include <QList>
#include <QMap>
#include <QObject>
#include <QString>
#include <QStringList>

// Archives and folder snapshots for the content download tests.
namespace ContentFixtures {

struct ZipEntry
{
    QString name;
    QByteArray data;
    enum Kind { File, Folder, Link } kind = File;
    bool stored = false; // not compressed
};

// A zip archive in memory with the entries in the given order.
QByteArray makeZip(const QList<ZipEntry>& entries);
bool writeFile(const QString& path, const QByteArray& data);

// Every file and folder below root: relative path -> content ("<dir>" for folders).
QMap<QString, QByteArray> snapshot(const QString& root);

// A word list in the files' format: yabanci=<entries joined by "@", form-encoded>.
QByteArray wordList(const QStringList& entries, bool trailingAt = false);

// The stand-in server on 127.0.0.1 with its content routes at hand.
class ContentServer
{
public:
    ContentServer();
    StandInServer& server() { return m_server; }
    StandInContent& content() { return *m_content; }
    QString baseUrl() const { return m_server.baseUrl(); } // ends in "/"

private:
    StandInServer m_server;
    StandInContent* m_content;
};

// Stands in for a progress bar or a label: keeps every value written.
class Recorder : public QObject
{
    Q_OBJECT
    Q_PROPERTY(double value READ value WRITE setValue)
    Q_PROPERTY(QString text READ text WRITE setText)
public:
    QList<double> values;
    QStringList texts;
    double value() const { return values.isEmpty() ? 0 : values.last(); }
    void setValue(double v) { values << v; }
    QString text() const { return texts.isEmpty() ? QString() : texts.last(); }
    void setText(const QString& t) { texts << t; }
};

} // namespace ContentFixtures
