#pragma once

#include <QQuickItem>
#include <QUrl>
#include <QtQml/qqmlregistration.h>

// The speaking screen's word card: picture and learning word; the translate
// button switches the text to the main word and back. Sizes and fonts follow
// the word card's rule.
class speakcart : public QQuickItem
{
    Q_OBJECT
    QML_NAMED_ELEMENT(SpeakCart)
    Q_PROPERTY(QString learningword MEMBER m_learning NOTIFY cardChanged)
    Q_PROPERTY(QString mainword MEMBER m_mainword NOTIFY cardChanged)
    Q_PROPERTY(QUrl picture READ picture WRITE setPicture NOTIFY cardChanged)
    Q_PROPERTY(QString sortlang MEMBER m_sortlang NOTIFY cardChanged)
    Q_PROPERTY(QString txt READ txt NOTIFY cardChanged)
    Q_PROPERTY(QString fontFamily READ fontFamily NOTIFY cardChanged)
    Q_PROPERTY(int fontSize READ fontSize NOTIFY sizeChanged)

public:
    explicit speakcart(QQuickItem* parent = nullptr);
    QString txt() const { return m_translated ? m_mainword : m_learning; }
    QString fontFamily() const;
    // Set by the learning word's length, whichever side shows.
    int fontSize() const;
    // A missing picture file shows nothing rather than failing to load.
    QUrl picture() const;
    void setPicture(const QUrl& url);
    Q_INVOKABLE void translate();

signals:
    void cardChanged();
    void sizeChanged();

private:
    QString m_learning, m_mainword, m_sortlang;
    QUrl m_picture;
    bool m_translated = false;
};
