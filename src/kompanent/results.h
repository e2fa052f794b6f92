#pragma once

#include "vuk/ViewData.h"
#include "vuk/vukObject.h"

#include <QAbstractListModel>
#include <QList>
#include <QPointer>
#include <QQuickItem>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

// The words of a level as a list model: one row per word, in the given order.
class WordList : public QAbstractListModel
{
    Q_OBJECT
    QML_ANONYMOUS
    Q_PROPERTY(int count READ rowCount NOTIFY countChanged)

public:
    enum Role { WordRole = Qt::UserRole + 1, LearningWordRole, SuccessPointRole };
    using QAbstractListModel::QAbstractListModel;

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    void setWords(const QList<vukObject>& words);
    QList<vukObject> words() const { return m_words; }
    vukObject at(int row) const { return m_words.value(row); }

signals:
    void countChanged();

private:
    QList<vukObject> m_words;
};

// The panel of the word results: lists the words and opens the word card for
// the word the learner picks. `veriler` and `paketim` are set before it is made.
class results : public QQuickItem
{
    Q_OBJECT
    QML_NAMED_ELEMENT(Results)
    Q_PROPERTY(ViewData* veriler READ veriler WRITE setVeriler NOTIFY verilerChanged)
    Q_PROPERTY(QVariantList paketim READ paketim WRITE setPaketim NOTIFY paketimChanged)
    Q_PROPERTY(WordList* words READ words CONSTANT)
    Q_PROPERTY(int selected READ selected NOTIFY selectedChanged)

public:
    // A level at these points is marked complete when its results are shown.
    // Four per word, on the medal's scale; the exercises give at most 2 a
    // word, so it does not happen through them.
    static constexpr int CompletionPoints = 160;

    explicit results(QQuickItem* parent = nullptr) : QQuickItem(parent) {}

    static QVariantList pack(const QList<vukObject>& words);
    static QList<vukObject> unpack(const QVariantList& list);

    ViewData* veriler() const { return m_veriler; }
    void setVeriler(ViewData* data);
    QVariantList paketim() const { return pack(m_words.words()); }
    void setPaketim(const QVariantList& words);
    WordList* words() { return &m_words; }
    int selected() const { return m_selected; }

    // The list's selection moved to row: opens that word's card; the row
    // already selected opens none.
    Q_INVOKABLE void choose(int row);

signals:
    void verilerChanged();
    void paketimChanged();
    void selectedChanged();

protected:
    void componentComplete() override;

private:
    void completeLevel();

    QPointer<ViewData> m_veriler;
    WordList m_words;
    QList<vukObject> m_given;
    int m_selected = -1;
};
