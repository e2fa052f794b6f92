#pragma once

#include "UserObj.h"
#include "langObje.h"
#include "vukObject.h"

#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QtQml/qqmlregistration.h>

class ViewData;
class textYukle;

// Builds a level's 40 word rows from the word-list files of the main and of
// the learning language, read one after the other. Starts when made (once the
// caller has had the chance to listen): "complate" when the rows are stored,
// then "success"; "error" with no rows stored when a list cannot be read, has
// no `yabanci` or fewer than 40 entries, or the insert fails. When the level's
// rows exist already nothing is added and it reports as if it had built them.
class MakePackage : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the exercise menu")

public:
    static constexpr int WordCount = 40;

    // Reads the learner's main language; a missing row throws DbError to the maker.
    explicit MakePackage(ViewData* data, QObject* parent = nullptr);

    langObje mainl;
    langObje learnl;

    // Builds and stores `count` records from the two lists read; false on failure.
    bool paketYap(int count);

    // The records paketYap stores, built from two `yabanci` values (empty when
    // either has fewer than count entries).
    QList<vukObject> buildWords(const QString& mainList, const QString& learningList, int count) const;
    QString wordlevel() const;
    QString lastError() const { return m_lastError; }

signals:
    void complate();
    void success();
    void error();

private:
    QString listFile(const langObje& lang) const;
    void readMain();
    void readLearning();
    void fail(const QString& why);

    UserObj m_user;
    QString m_mainFile;
    int m_level = 0;
    QPointer<textYukle> m_mainText;
    QPointer<textYukle> m_learnText;
    QString m_lastError;
    bool m_ended = false;
};
