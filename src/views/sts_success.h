#pragma once

#include "Screen.h"

#include <QString>
#include <QtQml/qqmlregistration.h>

// The placement result: the band and the starting level of the part the test
// ended in. The starting level becomes the learner's active level and the
// part goes to the web service when the screen is made; Continue hands the
// level to the level list, which opens it.
class sts_success : public Screen
{
    Q_OBJECT
    QML_NAMED_ELEMENT(Sts_success)
    Q_PROPERTY(QString band READ band NOTIFY shownChanged)
    Q_PROPERTY(int level READ level NOTIFY shownChanged)
    // The learning language's name in the device's language.
    Q_PROPERTY(QString langName READ langName NOTIFY shownChanged)
    Q_PROPERTY(bool finished READ hasLeft NOTIFY leftChanged)

public:
    explicit sts_success(QQuickItem* parent = nullptr);

    // "A-1" to "C-2" for parts 1 to 16; empty outside.
    static QString bandOf(int part);
    // The starting level of a part (1 to 16); 0 outside.
    static int levelOf(int part);

    QString band() const { return m_band; }
    int level() const { return m_level; }
    QString langName() const { return m_langName; }

    // btnContinue: the level list, which opens the starting level.
    Q_INVOKABLE void continueTapped();
    // The device's back key: open popups without an id go; the screen stays.
    Q_INVOKABLE void backKey();

signals:
    void shownChanged();

protected:
    void start() override;

private:
    QString m_band;
    QString m_langName;
    int m_level = 0;
};
