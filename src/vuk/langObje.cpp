/*
 * Routes every write of a language record through RecordField::set, handing it the member, the new
 * value, the field's own signal and its name. Copying uses the same setters, so listeners on the
 * target hear of the fields that differ.
 */
#include "langObje.h"

#include "RecordField.h"

langObje::langObje(QObject* parent) : QObject(parent) {}

langObje* langObje::clone(QObject* parent) const
{
    auto* r = new langObje(parent);
    r->copyFrom(*this);
    return r;
}

// Fields are written one by one, id first, so a slot run by an early signal can still read old
// values in the later fields.
void langObje::copyFrom(const langObje& o)
{
    setId(o.m_id);
    setShow(o.m_show);
    setHam(o.m_ham);
    setEng(o.m_eng);
    setLevelcount(o.m_levelcount);
    setSortlang(o.m_sortlang);
    setClass_id(o.m_class_id);
    setIsactive(o.m_isactive);
}
void langObje::setId(int v) { RecordField::set(this, m_id, v, &langObje::idChanged, "id"); }
void langObje::setShow(const QString& v) { RecordField::set(this, m_show, v, &langObje::showChanged, "show"); }
void langObje::setHam(const QString& v) { RecordField::set(this, m_ham, v, &langObje::hamChanged, "ham"); }
void langObje::setEng(const QString& v) { RecordField::set(this, m_eng, v, &langObje::engChanged, "eng"); }
void langObje::setLevelcount(int v) { RecordField::set(this, m_levelcount, v, &langObje::levelcountChanged, "levelcount"); }
void langObje::setSortlang(const QString& v) { RecordField::set(this, m_sortlang, v, &langObje::sortlangChanged, "sortlang"); }
void langObje::setClass_id(int v) { RecordField::set(this, m_class_id, v, &langObje::class_idChanged, "class_id"); }
void langObje::setIsactive(int v) { RecordField::set(this, m_isactive, v, &langObje::isactiveChanged, "isactive"); }
