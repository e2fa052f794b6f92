#pragma once

#include "vuk/LevelObj.h"

#include <QAbstractListModel>
#include <QList>
#include <QtQml/qqmlregistration.h>

// The rows of the level grid in level order: the level numbered n at row n - 1.
// Owns its records; a fresh read replaces them all.
class LevelListModel : public QAbstractListModel
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("the level list's rows")
    Q_PROPERTY(int count READ count NOTIFY countChanged)

public:
    enum Roles { LevelRole = Qt::UserRole + 1, LevelNoRole, IsOpenRole };

    explicit LevelListModel(QObject* parent = nullptr);
    ~LevelListModel() override;

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    int count() const { return int(m_rows.size()); }
    // Takes the records (in ascending level order) and drops the earlier ones.
    void setLevels(const QList<LevelObj*>& levels);
    // The record at row, or nullptr.
    Q_INVOKABLE LevelObj* at(int row) const;
    // The row of level number n (n - 1 when no row is missing before it),
    // or -1 when the learner has no row of that number.
    int rowOfLevel(int levelno) const;
    // Tells the grid that the record at row changed.
    void refresh(int row);

signals:
    void countChanged();

private:
    QList<LevelObj*> m_rows;
};
