#include "RecordMapper.h"

namespace RecordMapper {

QVariant convertTo(const QVariant& value, QMetaType type)
{
    QVariant v = value;
    if (v.metaType() != type)
        v.convert(type);
    return v;
}

void fill(QObject* record, const QSqlRecord& row)
{
    const QMetaObject* mo = record->metaObject();
    for (int i = 0; i < row.count(); ++i) {
        if (row.isNull(i))
            continue;
        const int index = mo->indexOfProperty(row.fieldName(i).toUtf8().constData());
        if (index < 0)
            continue;
        const QMetaProperty p = mo->property(index);
        p.write(record, convertTo(row.value(i), p.metaType()));
    }
}

Columns::Columns(const QMetaObject& type, const QSqlRecord& columns)
{
    for (int i = 0; i < columns.count(); ++i) {
        const int index = type.indexOfProperty(columns.fieldName(i).toUtf8().constData());
        if (index >= 0)
            m_columns.append({i, type.property(index)});
    }
}

void Columns::fill(QObject* record, const QSqlQuery& row) const
{
    // Column order holds: of two columns with one name, the later one wins.
    for (const Column& c : m_columns) {
        if (row.isNull(c.index))
            continue;
        c.field.write(record, convertTo(row.value(c.index), c.field.metaType()));
    }
}

} // namespace RecordMapper
