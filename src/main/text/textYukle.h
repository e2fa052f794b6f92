#pragma once

#include <QObject>
#include <QString>
#include <optional>
#include <QtQml/qqmlregistration.h>

// Reads one word-list file: url-encoded variables (form encoding) of which only
// `yabanci` is kept. Reads once the caller has had the chance to listen:
// "success" when the file was read, "error" when it cannot be.
class textYukle : public QObject
{
    Q_OBJECT
    QML_NAMED_ELEMENT(TextYukle)
    QML_UNCREATABLE("made by the word package builder")

public:
    // address: a file URL or a local path.
    explicit textYukle(const QString& address, QObject* parent = nullptr);

    // The decoded value of `yabanci` (empty when the file has none).
    Q_INVOKABLE QString getData() const { return m_data.value_or(QString()); }
    bool hasData() const { return m_data.has_value(); }

    // Decodes form-encoded text and gives the value of `name`, if it is there.
    static std::optional<QString> formValue(const QByteArray& encoded, const QByteArray& name);

signals:
    void success();
    void error();

private:
    void read();

    QString m_path;
    std::optional<QString> m_data;
};
