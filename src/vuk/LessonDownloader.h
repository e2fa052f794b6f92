#pragma once

#include "langObje.h"

#include <QObject>
#include <QPointer>
#include <QString>
#include <QtQml/qqmlregistration.h>

class LevelObj;
class ViewData;
class Yukleyici;

// Fetches a level's archives one after the other: the learning language's
// sounds of the level, the level's pictures, then the word lists of the main
// and of the learning language when the level's own list file is missing.
// "success" once, when all of the level's content is on disk; "error" once,
// when an archive fails or the content is still incomplete after the fetch.
class LessonDownloader : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the level card")
    // Progress of the archive under way (0 to 100, from 0 again for each
    // archive) and the label that names it: the please-wait dialog binds them.
    Q_PROPERTY(double progress READ progress NOTIFY progressChanged)
    Q_PROPERTY(QString txtdownloadingInfo READ txtdownloadingInfo NOTIFY txtdownloadingInfoChanged)

public:
    enum Archive { Sounds, Pictures, MainTexts, LearningTexts, ArchiveCount };
    Q_ENUM(Archive)

    // Reads the learner's main language and the level's learning language;
    // a language without a row throws DbError to the maker.
    LessonDownloader(LevelObj* level, ViewData* data, QObject* parent = nullptr);

    double progress() const { return m_progress; }
    QString txtdownloadingInfo() const { return m_info; }

    Q_INVOKABLE void indirici(int levelNo);

    // Where an archive unpacks, what marks it present, and where it is fetched
    // from (below the content base), for a level.
    QString targetFolder(Archive a) const;
    QString presencePath(Archive a, int levelNo) const;
    QString address(Archive a, int levelNo) const;
    bool isPresent(Archive a, int levelNo) const;
    // All four of the level's marks are on disk.
    bool complete(int levelNo) const;

    static QString tag(Archive a);
    static QString label(Archive a);

    const langObje& mainLanguage() const { return m_main; }
    const langObje& learningLanguage() const { return m_learning; }

signals:
    void success();
    void error();
    void progressChanged();
    void txtdownloadingInfoChanged();

private:
    void startNext();
    void start(Archive a);
    void finish();
    void fail();
    QString contentRoot() const;
    void setProgress(double value);
    void setInfo(const QString& text);

    QPointer<ViewData> m_data;
    QString m_mainFile;
    QString m_mainFolder;
    QString m_mainLink;
    langObje m_main;
    langObje m_learning;
    int m_levelNo = 0;
    bool m_marks[ArchiveCount] = {false, false, false, false};
    bool m_running = false;
    bool m_ended = false;
    QPointer<Yukleyici> m_current;
    double m_progress = 0;
    QString m_info;
};
