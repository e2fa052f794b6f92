#pragma once

#include "Alerts/PopupDialog.h"
#include "vuk/LessonDownloader.h"
#include "vuk/LevelObj.h"
#include "vuk/ViewData.h"
#include "vuk/langObje.h"

#include <QByteArray>
#include <QPointer>
#include <QtQml/qqmlregistration.h>

// The level card over the level list: refreshes the level's contents rows
// from the web service, makes sure the level's sounds, pictures and both
// languages' word lists are in the storage folder, fetching them when they
// are missing, and closes with the commit flag once they are there (the list
// then opens the exercise menu). When they are missing and cannot be fetched
// it says so and closes without it, so no exercise menu opens on a level
// without words. It closes once: later reports change nothing.
class lessonCart : public PopupDialog
{
    Q_OBJECT
    QML_NAMED_ELEMENT(LessonCart)
    QML_UNCREATABLE("opened by PopupDialog::open")
    Q_PROPERTY(LevelObj* level READ level NOTIFY shownChanged)
    // txtLevel, txtLesson, lblLang
    Q_PROPERTY(QString levelText READ levelText NOTIFY shownChanged)
    Q_PROPERTY(QString lessonText READ lessonText NOTIFY shownChanged)
    Q_PROPERTY(QString langText READ langText NOTIFY shownChanged)
    // rngLoad (0 to 100, again from 0 for each archive) and txtDownload.
    Q_PROPERTY(double progress READ progress NOTIFY progressChanged)
    Q_PROPERTY(QString downloadInfo READ downloadInfo NOTIFY downloadInfoChanged)
    Q_PROPERTY(bool progressShown READ progressShown NOTIFY stateChanged)
    // btnLoad and btnUpdate.
    Q_PROPERTY(bool loadShown READ loadShown NOTIFY stateChanged)
    Q_PROPERTY(bool loadEnabled READ loadEnabled NOTIFY stateChanged)
    Q_PROPERTY(bool updateShown READ updateShown NOTIFY stateChanged)
    Q_PROPERTY(bool updateEnabled READ updateEnabled NOTIFY stateChanged)
    Q_PROPERTY(bool fetching READ fetching NOTIFY stateChanged)

public:
    // Set before it opens: the navigation object of the screen below and the
    // level the learner tapped (the card keeps a copy).
    QPointer<ViewData> veriler;
    void setLevel(const LevelObj* level);

    LevelObj* level() const { return m_level; }
    QString levelText() const { return m_levelText; }
    QString lessonText() const { return m_lessonText; }
    QString langText() const { return m_langText; }
    double progress() const { return m_progress; }
    QString downloadInfo() const { return m_info; }
    bool progressShown() const { return m_progressShown; }
    bool loadShown() const { return m_loadShown; }
    bool loadEnabled() const { return m_loadEnabled && !m_done; }
    bool updateShown() const { return m_updateShown; }
    bool updateEnabled() const { return m_updateEnabled && !m_done; }
    bool fetching() const { return m_downloader != nullptr; }
    // The fetch under way (tests look at its reports).
    LessonDownloader* downloader() const { return m_downloader; }

    // The view has the card on screen: the presence check decides.
    Q_INVOKABLE void created();
    // btnLoad: fetch the level's content.
    Q_INVOKABLE void loadLevelVariables();
    // btnUpdate: delete the level's content and word rows, then fetch again;
    // the learner's word scores are kept in the level's row meanwhile.
    Q_INVOKABLE void updatePressed();

    // Whether the level's content is in the storage folder: its sounds and
    // pictures folders and both languages' word lists of the level.
    bool lessonExistsOnRealPath() const;

    // Stores the contents of a getcontent reply: new rows are added, rows
    // with a new date_modified rewritten (their progress reset), others left.
    // An entry whose name would make a path is not stored. Returns the
    // entries stored.
    static int storeContents(const QByteArray& body);

signals:
    void progressChanged();
    void downloadInfoChanged();
    void stateChanged();

protected:
    QUrl viewUrl() const override { return QUrl(QStringLiteral("qrc:/Dorv/component/lessons/lessonCart.qml")); }
    void prepare() override;
    void afterOpen() override;
    void dispose() override;

private:
    friend class PopupDialog;
    lessonCart() = default;

    void contentControl();
    void fetched();
    // Content missing and not to be had: tell the learner, then close without commit.
    void cannotFetch(const char* alertKey);
    // Content present: the level becomes the learner's active one, then commit.
    void commit();
    bool deleteRealFiles() const;
    void keepScores();
    QStringList contentPaths() const;
    void setState(bool progressShown, bool loadShown, bool loadEnabled, bool updateShown, bool updateEnabled);
    void setProgress(double value);
    void setInfo(const QString& text);

    QPointer<LevelObj> m_level;
    UserObj m_user;
    langObje m_main;     // the learner's main language
    langObje m_learning; // the level's learning language
    bool m_languagesRead = false;
    QString m_levelText, m_lessonText, m_langText;
    QPointer<LessonDownloader> m_downloader;
    double m_progress = 0;
    QString m_info;
    bool m_progressShown = false;
    bool m_loadShown = true;
    bool m_loadEnabled = true;
    bool m_updateShown = true;
    bool m_updateEnabled = true;
    bool m_decided = false;
    bool m_done = false;
};
