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

} // namespace RecordMapper
