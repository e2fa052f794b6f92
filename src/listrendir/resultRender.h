#pragma once

#include "vuk/vukObject.h"

#include <QQuickItem>
#include <QString>
#include <QUrl>
#include <QtQml/qqmlregistration.h>

// One row of the word results: the word's picture, its learning-language text
// and the medal mark.
class resultRender : public QQuickItem
{
    Q_OBJECT
    QML_NAMED_ELEMENT(ResultRender)
    Q_PROPERTY(vukObject word READ word WRITE setWord NOTIFY wordChanged)
    Q_PROPERTY(QUrl iconSource READ iconSource NOTIFY wordChanged)
    Q_PROPERTY(QString label READ label CONSTANT)
    Q_PROPERTY(QString message READ message NOTIFY wordChanged)
    Q_PROPERTY(QUrl decoration READ decoration NOTIFY wordChanged)

public:
    static constexpr int MedalScore = 4;

    explicit resultRender(QQuickItem* parent = nullptr) : QQuickItem(parent) {}

    // "assets/status/medal.png" for a score of exactly 4, else "assets/status/nomedal.png".
    static QString decorationFor(int successpoint);
    // A word's picture path as an address; none when the file is missing.
    static QUrl fileUrl(const QString& path);

    vukObject word() const { return m_word; }
    void setWord(const vukObject& w);
    QUrl iconSource() const { return fileUrl(m_word.img); }
    QString label() const { return {}; }
    QString message() const { return m_word.learningword; }
    QUrl decoration() const;

signals:
    void wordChanged();

private:
    vukObject m_word;
};
