#pragma once

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

// Unpacks one archive into a target folder, all or nothing: every entry name is
// checked first, the entries are written to a staging folder beside the target,
// and only a whole archive is moved into place. On "success" the archive file is
// deleted; on "error" nothing below the target has changed.
class Zip : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the downloader")

public:
    explicit Zip(const QString& targetFolder, QObject* parent = nullptr);

    QString targetFolder() const { return m_target; }
    // Why the last unpacking failed; empty after a success.
    QString lastError() const { return m_lastError; }

    // Unpacks at once; reports success() or error() before it returns.
    Q_INVOKABLE void unziple(const QString& archivePath);

    // Whether an entry name is a plain relative path that stays inside the target.
    static bool isSafeEntryName(const QString& name);

signals:
    void success();
    void error();

private:
    bool unpack(const QString& archivePath);
    bool fail(const QString& why);

    QString m_target;
    QString m_lastError;
};
