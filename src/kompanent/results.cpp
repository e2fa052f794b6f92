/*
 * Lists the words of a finished round and completes the level when its points suffice. The words
 * arrive as a variant list, are unpacked into m_given and reach the WordList model once the
 * component is complete. Completion also stops running sounds and checks the level in the
 * database; choosing a row opens that word's card.
 */
#include "results.h"

#include "WordKart.h"
#include "Alerts/tamam.h"
#include "main/veritabani/SqLiteService.h"
#include "platform/SoundDevices.h"

#include <memory>

int WordList::rowCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : int(m_words.size()); }

QVariant WordList::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() >= m_words.size())
        return {};
    const vukObject& w = m_words.at(index.row());
    switch (role) {
    case WordRole: return QVariant::fromValue(w);
    case LearningWordRole: return w.learningword;
    case SuccessPointRole: return w.successpoint;
    default: return {};
    }
}

QHash<int, QByteArray> WordList::roleNames() const
{
    return {{WordRole, "word"}, {LearningWordRole, "learningword"}, {SuccessPointRole, "successpoint"}};
}

void WordList::setWords(const QList<vukObject>& words)
{
    const bool countChanges = words.size() != m_words.size();
    beginResetModel();
    m_words = words;
    endResetModel();
    // Sent after the reset has ended, so a listener that reads the count gets the new one.
    if (countChanges)
        emit countChanged();
}

QVariantList results::pack(const QList<vukObject>& words)
{
    QVariantList list;
    list.reserve(words.size());
    for (const vukObject& w : words)
        list << QVariant::fromValue(w);
    return list;
}

QList<vukObject> results::unpack(const QVariantList& list)
{
    QList<vukObject> words;
    // Entries that do not hold a vukObject are dropped, so the result can be shorter than the list
    // given.
    for (const QVariant& v : list)
        if (v.canConvert<vukObject>())
            words << v.value<vukObject>();
    return words;
}

void results::setVeriler(ViewData* data)
{
    if (data == m_veriler)
        return;
    m_veriler = data;
    emit verilerChanged();
}

void results::setPaketim(const QVariantList& words)
{
    m_given = unpack(words);
    // Words set earlier wait in m_given until componentComplete() hands them to the model.
    if (isComponentComplete())
        m_words.setWords(m_given);
    emit paketimChanged();
}

void results::componentComplete()
{
    QQuickItem::componentComplete();
    SoundPlayer::stopAll();
    completeLevel();
    m_words.setWords(m_given);
}

void results::completeLevel()
{
    if (!m_veriler || !m_veriler->levelobje())
        return;
    // A database error is only logged, so componentComplete() still goes on to fill the list.
    try {
        SqLiteService db;
        // The points are judged on the level as read from the database, not on the object the
        // navigation data carries.
        std::unique_ptr<LevelObj> level(db.getLevel(*m_veriler->levelobje()));
        if (!level || level->levelpoint() < CompletionPoints)
            return;
        db.makeLevelComplated(*level);
        db.addNextLevel(*level);
        PopupDialog::open<tamam>(QStringLiteral("Tebrikler, Level %1 Başarıyla Tamamlandı. Level %2'nin Klidi Açıldı! ")
                              .arg(level->levelno())
                              .arg(level->levelno() + 1));
    } catch (const DbError& e) {
        qWarning().noquote() << "word results: level not completed:" << e.message();
    }
}

void results::choose(int row)
{
    // The row already selected opens no second card; the range check keeps at(row) valid below.
    if (row == m_selected || row < 0 || row >= m_words.rowCount())
        return;
    m_selected = row;
    emit selectedChanged();
    WordKart::showCard(m_words.at(row), m_veriler);
}
