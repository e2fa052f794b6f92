#pragma once

#include <QByteArray>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QUrl>

class QNetworkReply;

// The translation service's "translate" call (API v1.5, JSON). One object
// serves one request; the answer body is handed out unchanged by getData(),
// also when it comes with an error status (the service's refusals are JSON).
class YandexTranslate : public QObject
{
    Q_OBJECT
public:
    static inline const QString EVENT_SUCCESS = QStringLiteral("success");
    static inline const QString EVENT_ERROR = QStringLiteral("error");

    explicit YandexTranslate(QObject* parent = nullptr);
    // A request still under way is aborted: nobody is left to hear it.
    ~YandexTranslate() override;

    // pair: the source and target language codes joined by "-", e.g. "tr-en".
    void search(const QString& text, const QString& pair);
    QString getData() const { return m_data; }

    // The request search() sends (the key is in it: never log this).
    static QUrl requestUrl(const QString& text, const QString& pair);

signals:
    void success();
    void error();

private:
    QString m_data;
    QPointer<QNetworkReply> m_reply;
};
