/*
 * Holds object pointers in display order and tells the views about each change. It does not own
 * the objects: take() and clear() only drop the pointers, so deleting is left to the caller.
 */
#include "NesneModel.h"

NesneModel::NesneModel(QObject* parent) : QAbstractListModel(parent) {}

int NesneModel::rowCount(const QModelIndex& parent) const
{
    // The list is flat: a valid parent is a row, and rows have no children.
    return parent.isValid() ? 0 : int(m_items.size());
}

QVariant NesneModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() >= m_items.size() || role != NesneRole)
        return {};
    return QVariant::fromValue(m_items.at(index.row()));
}

QHash<int, QByteArray> NesneModel::roleNames() const { return {{NesneRole, "nesne"}}; }

int NesneModel::indexOf(const QObject* item) const
{
    for (int i = 0; i < m_items.size(); ++i)
        if (m_items.at(i) == item)
            return i;
    return -1;
}

void NesneModel::append(QObject* item)
{
    const int row = int(m_items.size());
    // The new row is both first and last of the inserted range; with 3 items it is row 3.
    beginInsertRows({}, row, row);
    m_items.append(item);
    endInsertRows();
    emit countChanged();
}

QObject* NesneModel::take(int row)
{
    if (row < 0 || row >= m_items.size())
        return nullptr;
    beginRemoveRows({}, row, row);
    QObject* item = m_items.takeAt(row);
    endRemoveRows();
    emit countChanged();
    return item;
}

void NesneModel::clear()
{
    // Clearing an empty list resets nothing and sends no signal.
    if (m_items.isEmpty())
        return;
    beginResetModel();
    m_items.clear();
    endResetModel();
    emit countChanged();
}
