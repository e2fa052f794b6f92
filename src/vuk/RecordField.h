#pragma once

#include <QString>
#include <QVariant>

// The one shape of a notifying setter of the observable records: a write of a
// different value stores it, emits the field's own change signal (for
// bindings) and then the record's fieldChanged(name, value) (for observers
// of the whole record). A null text and an empty text are different values.
namespace RecordField {

template <class T>
bool same(const T& a, const T& b)
{
    return a == b;
}
inline bool same(const QString& a, const QString& b) { return a == b && a.isNull() == b.isNull(); }

// Stores a different value and emits the field's own change signal; false
// when the value was the same.
template <class Owner, class T>
bool assign(Owner* owner, T& field, const T& value, void (Owner::*changed)())
{
    if (same(field, value))
        return false;
    field = value;
    emit(owner->*changed)();
    return true;
}

template <class Record, class T>
void set(Record* record, T& field, const T& value, void (Record::*changed)(), const char* name)
{
    if (assign(record, field, value, changed))
        emit record->fieldChanged(QString::fromLatin1(name), QVariant::fromValue(value));
}

} // namespace RecordField
