#pragma once

#include <QObject>
#include <QString>

// Tells whether the network is reachable by loading one page: a non-empty
// page that begins with the expected text is "success", whatever its HTTP
// status; anything else (a broken transfer included) "error".
class baglantikontrol : public QObject
{
    Q_OBJECT
public:
    static inline const QString EVENT_SUCCESS = QStringLiteral("success");
    static inline const QString EVENT_ERROR = QStringLiteral("error");

    explicit baglantikontrol(QObject* parent = nullptr);
    void check();

    // Settings: the page to load and the text it must begin with (empty).
    static inline constexpr const char* ExpectKey = "reach/expect";
    static QString address();

signals:
    void success();
    void error();
};
