/*
 * Brings a level's content to disk by fetching up to four archives in sequence. indirici() clears
 * the marks and calls startNext(), which picks the first unmarked archive and hands it to start();
 * each unpacked archive sets its mark and calls startNext() again. When none is left, finish()
 * checks the disk and reports success or failure. An archive that fails ends the run at once.
 * m_running refuses a second run while one is under way, and m_ended keeps a run to one closing
 * signal.
 */
#include "LessonDownloader.h"

#include "LevelObj.h"
#include "ViewData.h"
#include "main/services/Yukleyici.h"
#include "main/veritabani/SqLiteService.h"

#include <QDir>
#include <QFileInfo>
#include <memory>

// The paths and both language rows are copied here, so later changes to the navigation object or
// the database do not affect this downloader. The rows from the database are owned by the
// unique_ptrs and freed when the constructor ends.
LessonDownloader::LessonDownloader(LevelObj* level, ViewData* data, QObject* parent)
    : QObject(parent), m_data(data)
{
    m_mainFile = data->mainFile();
    m_mainFolder = data->mainFolder();
    m_mainLink = data->mainLink();
    SqLiteService db;
    std::unique_ptr<langObje> main(db.getLangByID(data->user().mainlang));
    std::unique_ptr<langObje> learning(db.getLangByID(level->learninglangid()));
    m_main.copyFrom(*main);
    m_learning.copyFrom(*learning);
    m_levelNo = level->levelno();
}

QString LessonDownloader::tag(Archive a)
{
    switch (a) {
    case Sounds: return QStringLiteral("ses");
    case Pictures: return QStringLiteral("resim");
    case MainTexts: return QStringLiteral("mainntxt");
    case LearningTexts: return QStringLiteral("learntxt");
    default: return {};
    }
}

QString LessonDownloader::label(Archive a)
{
    switch (a) {
    case Sounds: return QStringLiteral("Sound Files Downloading");
    case Pictures: return QStringLiteral("Image Files Downloading");
    case MainTexts: return QStringLiteral("Main Language Files Downloading");
    case LearningTexts: return QStringLiteral("Learning Language Files Downloading");
    default: return {};
    }
}

QString LessonDownloader::contentRoot() const
{
    return QDir(m_mainFile).filePath(m_mainFolder);
}

QString LessonDownloader::targetFolder(Archive a) const
{
    const QString root = contentRoot();
    switch (a) {
    case Sounds: return root + QStringLiteral("/sesler/") + m_learning.ham();
    case Pictures: return root + QStringLiteral("/resimler");
    default: return root + QStringLiteral("/textler");
    }
}

// With ham() giving "en", level 3 is marked by the folder sesler/en/3 for sounds, the folder
// resimler/3 for pictures and the file textler/en/3.txt for a word list, all below the content
// root.
QString LessonDownloader::presencePath(Archive a, int levelNo) const
{
    const QString n = QString::number(levelNo);
    switch (a) {
    case Sounds: return targetFolder(a) + QLatin1Char('/') + n;
    case Pictures: return targetFolder(a) + QLatin1Char('/') + n;
    case MainTexts: return targetFolder(a) + QLatin1Char('/') + m_main.ham() + QLatin1Char('/') + n + QStringLiteral(".txt");
    default: return targetFolder(a) + QLatin1Char('/') + m_learning.ham() + QLatin1Char('/') + n + QStringLiteral(".txt");
    }
}

// The word list addresses carry no level number: one archive serves the whole language, while
// sounds and pictures have one for each level.
QString LessonDownloader::address(Archive a, int levelNo) const
{
    const QString n = QString::number(levelNo);
    switch (a) {
    case Sounds: return QStringLiteral("mobile/sesler/") + m_learning.ham() + QLatin1Char('/') + n + QStringLiteral(".zip");
    case Pictures: return QStringLiteral("mobile/resimler/") + n + QStringLiteral(".zip");
    case MainTexts: return QStringLiteral("mobile/textler/") + m_main.ham() + QStringLiteral(".zip");
    default: return QStringLiteral("mobile/textler/") + m_learning.ham() + QStringLiteral(".zip");
    }
}

bool LessonDownloader::isPresent(Archive a, int levelNo) const
{
    const QFileInfo fi(presencePath(a, levelNo));
    // The kind must match too: a plain file named like the sound folder does not count as present.
    return (a == Sounds || a == Pictures) ? fi.isDir() : fi.isFile();
}

bool LessonDownloader::complete(int levelNo) const
{
    for (int i = 0; i < ArchiveCount; ++i)
        if (!isPresent(Archive(i), levelNo))
            return false;
    return true;
}

void LessonDownloader::indirici(int levelNo)
{
    if (m_running)
        return; // one archive in flight at a time
    m_levelNo = levelNo;
    m_ended = false;
    m_running = true;
    // The level's sounds and pictures always come; a language's word lists
    // serve all its levels, so they come only when the level's list is missing.
    for (bool& m : m_marks)
        m = false;
    startNext();
}

// The search begins at the first archive each time and relies on the marks to move on. The disk is
// looked at only when a word list's turn comes, so if both languages share one ham(), the list
// fetched for the first also satisfies the second.
void LessonDownloader::startNext()
{
    for (int i = 0; i < ArchiveCount; ++i) {
        const auto a = Archive(i);
        if (m_marks[a])
            continue;
        if ((a == MainTexts || a == LearningTexts) && isPresent(a, m_levelNo)) {
            m_marks[a] = true;
            continue;
        }
        start(a);
        return;
    }
    finish();
}

void LessonDownloader::start(Archive a)
{
    auto* y = new Yukleyici(targetFolder(a), this);
    m_current = y;
    y->name = tag(a);
    // Start from 0 again, or the bar would show the previous archive's value until the first
    // report.
    setProgress(0);
    setInfo(label(a));
    connect(y, &Yukleyici::progressChanged, this, [this, y] { setProgress(y->progress()); });
    connect(y, &Yukleyici::zipsuccess, this, [this, y, a] {
        // Deleted later because its own signal is still being delivered.
        y->deleteLater();
        // Must be set before startNext(), which would otherwise fetch the same archive again.
        m_marks[a] = true;
        // The level is named on the navigation object once an archive of it has landed.
        if (m_data)
            m_data->setLessonNo(m_levelNo);
        startNext();
    });
    connect(y, &Yukleyici::ziperror, this, [this, y] {
        y->deleteLater();
        fail();
    });
    connect(y, &Yukleyici::error, this, [this, y] {
        y->deleteLater();
        fail();
    });
    // Started last, once the signals are connected, so no report is missed.
    y->indir(m_mainLink + address(a, m_levelNo));
}

void LessonDownloader::finish()
{
    // Cleared before any signal goes out, so a slot may call indirici() again.
    m_running = false;
    // The marks only say that an archive was fetched or its list was found; the disk decides. A
    // language archive without this level's list, for example, ends here as an error.
    if (!complete(m_levelNo)) {
        // An archive that did not bring what marks it: the level stays incomplete.
        fail();
        return;
    }
    if (m_ended)
        return;
    m_ended = true;
    emit success();
}

void LessonDownloader::fail()
{
    m_running = false;
    // A second failure report from the same run is swallowed here.
    if (m_ended)
        return;
    m_ended = true;
    emit error();
}

void LessonDownloader::setProgress(double value)
{
    if (value == m_progress)
        return;
    m_progress = value;
    emit progressChanged();
}

void LessonDownloader::setInfo(const QString& text)
{
    if (text == m_info)
        return;
    m_info = text;
    emit txtdownloadingInfoChanged();
}
