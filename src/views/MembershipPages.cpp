/*
 * Holds a list model of at most two rows: the current page last and, before it, the page still
 * sliding out. show() clears any leaving row, marks the old last row as leaving and appends the
 * new one, so the last row is not a leaving one. dropLeaving() then removes the marked row.
 */
#include "MembershipPages.h"

MembershipPages::MembershipPages(QObject* parent) : QAbstractListModel(parent) {}

int MembershipPages::rowCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : int(m_rows.size()); }

QVariant MembershipPages::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() >= m_rows.size())
        return {};
    const Row& r = m_rows.at(index.row());
    switch (role) {
    case UrlRole:
        return r.url;
    case SerialRole:
        return r.serial;
    case PlaceRole:
        return r.place;
    case LeavingRole:
        return r.leaving;
    default:
        return {};
    }
}

QHash<int, QByteArray> MembershipPages::roleNames() const
{
    return {{UrlRole, "pageUrl"}, {SerialRole, "serial"}, {PlaceRole, "place"}, {LeavingRole, "leaving"}};
}

int MembershipPages::show(const QUrl& url, Place place)
{
    // A slide still running ends now, so its outgoing page goes first.
    dropLeaving();
    if (!m_rows.isEmpty()) {
        const int last = int(m_rows.size()) - 1;
        // With serial 1 on screen, the next show() leaves 1 marked as leaving and appends 2.
        m_rows[last].leaving = true;
        const QModelIndex i = index(last);
        emit dataChanged(i, i, {LeavingRole});
    }
    const int row = int(m_rows.size());
    beginInsertRows({}, row, row);
    // Serials start at 1 and only count up, so none equals the -1 that currentSerial() gives for
    // an empty list.
    m_rows.append({url, m_next++, place});
    endInsertRows();
    return m_rows.constLast().serial;
}

void MembershipPages::dropLeaving()
{
    // Runs backwards so that a removal does not shift the rows still to be checked.
    for (int i = int(m_rows.size()) - 1; i >= 0; --i) {
        if (!m_rows.at(i).leaving)
            continue;
        beginRemoveRows({}, i, i);
        m_rows.removeAt(i);
        endRemoveRows();
    }
}
