#pragma once

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

// One option row of the reading question: its number, its text and what a
// tap left on it. Made and judged by PopQuiz; the view is Quizsecenek.qml.
class quizsecenek : public QObject
{
    Q_OBJECT
    QML_NAMED_ELEMENT(QuizsecenekData)
    QML_UNCREATABLE("made by PopQuiz")
    Q_PROPERTY(QString number READ number CONSTANT)
    Q_PROPERTY(QString text READ text CONSTANT)
    Q_PROPERTY(bool enabled READ enabled NOTIFY changed)
    // Style classes of the text label ("true title") and of the whole row ("false title").
    Q_PROPERTY(QString stil READ stil NOTIFY changed)
    Q_PROPERTY(QString rowStil READ rowStil NOTIFY changed)
    Q_PROPERTY(int fontSize READ fontSize NOTIFY fontSizeChanged)

public:
    quizsecenek(int number, const QString& text, QObject* parent = nullptr);

    QString number() const { return QString::number(m_number); }
    QString text() const { return m_text; }
    bool enabled() const { return m_enabled; }
    QString stil() const { return m_stil; }
    QString rowStil() const { return m_rowStil; }
    int fontSize() const { return m_fontSize; }

    // The text's size from its own length, as a fraction of the widget's width.
    static double fontFactor(qsizetype length);
    void setWidgetWidth(double width);

    // A tap: the row reacts no more; right shows on the text, wrong on the row.
    void judge(bool right, const QString& sizeClass);

signals:
    void changed();
    void fontSizeChanged();

private:
    int m_number;
    QString m_text;
    bool m_enabled = true;
    QString m_stil;
    QString m_rowStil;
    int m_fontSize = 0;
};
