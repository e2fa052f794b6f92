#pragma once

#include <QObject>
#include <QString>
#include <QUrl>
#include <QtQml/qqmlregistration.h>

// One picture tile of the listening question: the option word's picture, its
// learning text, its number and the marks a tap left. Made and judged by
// touchcomp; the view is Touchme.qml.
class touchme : public QObject
{
    Q_OBJECT
    QML_NAMED_ELEMENT(TouchmeData)
    QML_UNCREATABLE("made by touchcomp")
    Q_PROPERTY(QString number READ number CONSTANT)
    Q_PROPERTY(QString str READ str CONSTANT)
    Q_PROPERTY(QUrl resim READ resim CONSTANT)
    Q_PROPERTY(bool imgtrue READ imgtrue NOTIFY changed)
    Q_PROPERTY(bool imgwrong READ imgwrong NOTIFY changed)
    // The picture judges taps while this holds; the whole tile while `enabled` does.
    Q_PROPERTY(bool myIMGEnabled READ myIMGEnabled NOTIFY changed)
    Q_PROPERTY(bool enabled READ enabled NOTIFY changed)
    // The slow fade after a wrong tap is running.
    Q_PROPERTY(bool soluyor READ soluyor NOTIFY changed)

public:
    touchme(int number, const QString& str, const QUrl& resim, QObject* parent = nullptr);

    QString number() const { return QString::number(m_number); }
    QString str() const { return m_str; }
    QUrl resim() const { return m_resim; }
    bool imgtrue() const { return m_imgtrue; }
    bool imgwrong() const { return m_imgwrong; }
    bool myIMGEnabled() const { return m_myIMGEnabled; }
    bool enabled() const { return m_enabled; }
    bool soluyor() const { return m_soluyor; }

    void markRight();
    // The wrong mark; the picture judges no more at once, the tile fades.
    void markWrong();
    // The fade ended: the whole tile is disabled.
    void fadeEnded();

signals:
    void changed();

private:
    int m_number;
    QString m_str;
    QUrl m_resim;
    bool m_imgtrue = false;
    bool m_imgwrong = false;
    bool m_myIMGEnabled = true;
    bool m_enabled = true;
    bool m_soluyor = false;
};
