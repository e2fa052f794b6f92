#pragma once

#include <QObject>
#include <QPointer>
#include <QString>
#include <QUrl>

class SoundPlayer;

// Plays one sound once, after stopping every other sound of the application.
// Made with an application-relative path ("sesler/click.mp3") or a file
// address; construction starts everything. It reports "tamamlandi" at the
// end, or "error" when the file cannot be loaded or played, so callers that
// wait for the end always go on. A Sescal is used once and deletes itself
// after it has reported (or was stopped): keep it in a QPointer if needed.
class Sescal : public QObject
{
    Q_OBJECT
public:
    static inline const QString EVENT_SUCCESS = QStringLiteral("tamamlandi");
    static inline const QString EVENT_ERROR = QStringLiteral("error");

    explicit Sescal(const QString& address, QObject* parent = nullptr);
    ~Sescal() override;

    QUrl url() const { return m_url; }
    SoundPlayer* player() const { return m_player; }

    // The file an address names: app-relative paths resolve below the application folder.
    static QUrl resolve(const QString& address);

signals:
    void tamamlandi();
    void error(const QString& message);

private:
    void done();
    QUrl m_url;
    QPointer<SoundPlayer> m_player;
};
