/*
 * Serves the level records to the grid, one per row under three roles, and owns them. setLevels()
 * swaps the whole set inside a model reset, while refresh() announces a change in a single row.
 */
#include "LevelListModel.h"

LevelListModel::LevelListModel(QObject* parent) : QAbstractListModel(parent) {}

LevelListModel::~LevelListModel() { qDeleteAll(m_rows); }

int LevelListModel::rowCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : count(); }

QVariant LevelListModel::data(const QModelIndex& index, int role) const
{
    LevelObj* l = index.isValid() ? at(index.row()) : nullptr;
    if (!l)
        return {};
    switch (role) {
    case LevelRole:
        return QVariant::fromValue(l);
    case LevelNoRole:
        return l->levelno();
    case IsOpenRole:
        return l->isopen();
    default:
        return {};
    }
}

QHash<int, QByteArray> LevelListModel::roleNames() const
{
    return {{LevelRole, "level"}, {LevelNoRole, "levelno"}, {IsOpenRole, "isopen"}};
}

void LevelListModel::setLevels(const QList<LevelObj*>& levels)
{
    beginResetModel();
    const QList<LevelObj*> old = m_rows;
    m_rows = levels;
    // A parent also keeps the QML engine from taking ownership of a record that at() returns to
    // it.
    for (LevelObj* l : std::as_const(m_rows))
        l->setParent(this);
    endResetModel();
    // Every earlier record is deleted, so the new list must not reuse any of them.
    for (LevelObj* l : old)
        l->deleteLater(); // delegates may still hold them this turn
    emit countChanged();
}

LevelObj* LevelListModel::at(int row) const { return row >= 0 && row < count() ? m_rows.at(row) : nullptr; }

int LevelListModel::rowOfLevel(int levelno) const
{
    // Level n stands at n - 1 unless rows are missing: the number decides.
    const int row = levelno - 1;
    if (const LevelObj* l = at(row); l && l->levelno() == levelno)
        return row;
    // With only levels 1 and 3 present, level 3 is not at row 2, and this scan finds it at row 1.
    for (int i = 0; i < count(); ++i)
        if (at(i)->levelno() == levelno)
            return i;
    return -1;
}

void LevelListModel::refresh(int row)
{
    if (at(row))
        emit dataChanged(index(row), index(row));
}
