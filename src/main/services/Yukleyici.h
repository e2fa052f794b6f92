#pragma once

#include <QNetworkAccessManager>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QtQml/qqmlregistration.h>

class QNetworkReply;

// Fetches one archive, saves it as "file.zip" in its target folder and unpacks
// it there. "success" once the archive is saved, then "zipsuccess" (unpacked,
// archive deleted) or "ziperror" (also for an error page in its place);
// "error" when the fetch fails or times out. Each run ends in exactly one of
// "zipsuccess", "ziperror" and "error", and a failed run leaves the target as
// it was.
class Yukleyici : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by its caller")
    // The progress control: its "value" is set from 0 to 100.
    Q_PROPERTY(QObject* range READ range WRITE setRange NOTIFY rangeChanged)
    Q_PROPERTY(QString name MEMBER name NOTIFY nameChanged)

public:
    explicit Yukleyici(const QString& targetFolder, QObject* parent = nullptr);

    QString name;

    QObject* range() const { return m_range; }
    void setRange(QObject* control);
    QString targetFolder() const { return m_target; }
    QString lastError() const { return m_lastError; }

    Q_INVOKABLE void indir(const QString& address);

signals:
    void success();
    void zipsuccess();
    void ziperror();
    void error();
    void rangeChanged();
    void nameChanged();

private:
    void onFinished();
    void failFetch(const QString& why);
    void removeCreatedFolders();

    QString m_target;
    QNetworkAccessManager m_net;
    QPointer<QObject> m_range;
    QObject* m_ownRange;
    QPointer<QNetworkReply> m_reply;
    QString m_existingAncestor;
    QString m_lastError;
    bool m_done = false;
};
