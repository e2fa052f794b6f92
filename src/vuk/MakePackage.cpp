#include "MakePackage.h"

#include "ViewData.h"
#include "main/text/textYukle.h"
#include "main/veritabani/SqLiteService.h"

#include <QDir>
#include <QTimer>
#include <QUrl>
#include <memory>

MakePackage::MakePackage(ViewData* data, QObject* parent) : QObject(parent)
{
    m_user = data->user();
    m_mainFile = data->mainFile();
    m_level = data->lessonNo();
    if (data->learnl())
        learnl.copyFrom(*data->learnl());
    SqLiteService db;
    std::unique_ptr<langObje> main(db.getLangByID(m_user.mainlang));
    mainl.copyFrom(*main);
    QTimer::singleShot(0, this, &MakePackage::readMain);
}

QString MakePackage::wordlevel() const
{
    return SqLiteService::wordKey(mainl.sortlang(), learnl.sortlang(), m_level);
}

QString MakePackage::listFile(const langObje& lang) const
{
    return QDir(m_mainFile).filePath(QStringLiteral("videvirazo/textler/%1/%2.txt").arg(lang.ham()).arg(m_level));
}

void MakePackage::readMain()
{
    m_mainText = new textYukle(listFile(mainl), this);
    connect(m_mainText, &textYukle::success, this, &MakePackage::readLearning);
    connect(m_mainText, &textYukle::error, this, [this] { fail(QStringLiteral("main word list unreadable")); });
}

void MakePackage::readLearning()
{
    m_learnText = new textYukle(listFile(learnl), this);
    connect(m_learnText, &textYukle::success, this, [this] {
        if (paketYap(WordCount)) {
            m_ended = true;
            emit success();
        }
    });
    connect(m_learnText, &textYukle::error, this, [this] { fail(QStringLiteral("learning word list unreadable")); });
}

QList<vukObject> MakePackage::buildWords(const QString& mainList, const QString& learningList, int count) const
{
    const QStringList mainWords = mainList.split(QLatin1Char('@'));
    const QStringList learningWords = learningList.split(QLatin1Char('@'));
    if (mainWords.size() < count || learningWords.size() < count)
        return {};
    const QString root = QDir(m_mainFile).filePath(QStringLiteral("videvirazo"));
    QList<vukObject> words;
    for (int n = 1; n <= count; ++n) {
        vukObject w;
        w.userid = m_user.id;
        w.wordID = n;
        w.mainword = mainWords.at(n - 1);
        w.learningword = learningWords.at(n - 1);
        w.img = QUrl::fromLocalFile(QStringLiteral("%1/resimler/%2/%3.jpg").arg(root).arg(m_level).arg(n)).toString();
        w.ses = QUrl::fromLocalFile(QStringLiteral("%1/sesler/%2/%3/%4.mp3").arg(root, learnl.ham()).arg(m_level).arg(n))
                    .toString();
        w.successpoint = 0;
        w.wordlevel = wordlevel();
        words.append(w);
    }
    return words;
}

bool MakePackage::paketYap(int count)
{
    if (!m_mainText || !m_learnText || !m_mainText->hasData() || !m_learnText->hasData()) {
        fail(QStringLiteral("a word list has no yabanci"));
        return false;
    }
    const QList<vukObject> words = buildWords(m_mainText->getData(), m_learnText->getData(), count);
    if (words.isEmpty()) {
        fail(QStringLiteral("a word list has fewer than %1 entries").arg(count));
        return false;
    }
    try {
        SqLiteService db;
        // The rows may have been built meanwhile (a second menu, the placement test).
        ViewData key;
        key.setUser(m_user);
        key.setLessonNo(m_level);
        key.setLearnl(learnl.clone());
        if (db.getWordsResult(key).isEmpty())
            db.insertVukObject(words);
    } catch (const DbError& e) {
        fail(e.message());
        return false;
    }
    emit complate();
    return true;
}

void MakePackage::fail(const QString& why)
{
    if (m_ended)
        return;
    m_ended = true;
    m_lastError = why;
    emit error();
}
