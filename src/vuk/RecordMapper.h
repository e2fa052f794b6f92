#pragma once

#include <QMetaProperty>
#include <QObject>
#include <QList>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QVariant>

#include <type_traits>

// Fills a record from a query row by matching column names to field names.
// A NULL column leaves its field unset; a column without a field is ignored.
namespace RecordMapper {

QVariant convertTo(const QVariant& value, QMetaType type);

// Gadgets only; pointers to QObject records take the overload below.
template <class Gadget>
    requires(!std::is_pointer_v<Gadget>)
void fill(Gadget& record, const QSqlRecord& row)
{
    const QMetaObject& mo = Gadget::staticMetaObject;
    for (int i = 0; i < row.count(); ++i) {
        if (row.isNull(i))
            continue;
        const int index = mo.indexOfProperty(row.fieldName(i).toUtf8().constData());
        if (index < 0)
            continue;
        const QMetaProperty p = mo.property(index);
        p.writeOnGadget(&record, convertTo(row.value(i), p.metaType()));
    }
}

void fill(QObject* record, const QSqlRecord& row);

// The same matching, looked up once for all the rows of a query: a record
// type's fields for the query's columns, filled from its current row.
class Columns
{
public:
    Columns(const QMetaObject& type, const QSqlRecord& columns);
    void fill(QObject* record, const QSqlQuery& row) const;

private:
    struct Column
    {
        int index;
        QMetaProperty field;
    };
    QList<Column> m_columns;
};

template <class Gadget>
Gadget make(const QSqlRecord& row)
{
    Gadget g;
    fill(g, row);
    return g;
}

} // namespace RecordMapper
