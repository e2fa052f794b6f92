#pragma once

#include <QAbstractListModel>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QtQml/qqmlregistration.h>

// A list of the objects a widget shows (option rows, picture tiles, letter
// tiles), in display order. Each row's one role, "nesne", is the object; its
// own properties carry the row's state, so delegates bind to them.
class NesneModel : public QAbstractListModel
{
    Q_OBJECT
    QML_ANONYMOUS
    Q_PROPERTY(int count READ count NOTIFY countChanged)

public:
    enum Roles { NesneRole = Qt::UserRole + 1 };

    explicit NesneModel(QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    int count() const { return int(m_items.size()); }
    QObject* at(int row) const { return m_items.value(row); }
    int indexOf(const QObject* item) const;
    template <class T>
    QList<T*> items() const
    {
        QList<T*> out;
        for (QObject* o : m_items)
            out.append(static_cast<T*>(o));
        return out;
    }

    void append(QObject* item);
    // Removes the row; the object stays alive (its owner keeps it).
    QObject* take(int row);
    void clear();

signals:
    void countChanged();

private:
    QList<QObject*> m_items;
};
