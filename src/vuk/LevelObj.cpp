/*
 * Holds one level's record as a QObject whose fields change through setters. Each setter passes
 * the member, the new value, the matching change signal and the field's name to RecordField::set,
 * so the handling of a change lives in one place. copyFrom() uses the same setters to take over
 * another level's values, and clone() builds a new object and fills it with copyFrom(). A new
 * field therefore needs its setter here and a line in copyFrom().
 */
#include "LevelObj.h"

#include "RecordField.h"

LevelObj::LevelObj(QObject* parent) : QObject(parent) {}

// A QObject cannot be copied by its copy constructor, so a new object is made and filled. The
// given parent owns it; with a null parent the caller must delete it.
LevelObj* LevelObj::clone(QObject* parent) const
{
    auto* r = new LevelObj(parent);
    r->copyFrom(*this);
    return r;
}

// Goes through the setters instead of assigning the members, so the target's changes take the same
// route as single edits. A field left out here would silently keep its old value in the target, or
// its default in a clone. The parent and the signal connections are not copied.
void LevelObj::copyFrom(const LevelObj& o)
{
    // The id is copied as well, so the copy carries the same identity as its source. Fields are
    // set one by one; until the last line the target holds a mix of new and old values.
    setId(o.m_id);
    setLevelno(o.m_levelno);
    setTitle(o.m_title);
    setEn(o.m_en);
    setDe(o.m_de);
    setColor(o.m_color);
    setLangid(o.m_langid);
    setUserid(o.m_userid);
    setLevelid(o.m_levelid);
    setLearninglangid(o.m_learninglangid);
    setIsopen(o.m_isopen);
    setIscomplate(o.m_iscomplate);
    setIsactive(o.m_isactive);
    setLevelpoint(o.m_levelpoint);
    setIsdownloaded(o.m_isdownloaded);
    setActivegame(o.m_activegame);
    setRecord(o.m_record);
    setVideo(o.m_video);
    setOku(o.m_oku);
    setDinle(o.m_dinle);
    setYaz(o.m_yaz);
    setKonus(o.m_konus);
    setKesfet(o.m_kesfet);
    setLastpart(o.m_lastpart);
    setWordstatics(o.m_wordstatics);
    setDate_added(o.m_date_added);
    setDate_updated(o.m_date_updated);
}
// In each setter the member, the signal and the name must belong together. The name is plain text,
// so the compiler does not notice a wrong one.
void LevelObj::setId(int v) { RecordField::set(this, m_id, v, &LevelObj::idChanged, "id"); }
void LevelObj::setLevelno(int v) { RecordField::set(this, m_levelno, v, &LevelObj::levelnoChanged, "levelno"); }
void LevelObj::setTitle(const QString& v) { RecordField::set(this, m_title, v, &LevelObj::titleChanged, "title"); }
void LevelObj::setEn(const QString& v) { RecordField::set(this, m_en, v, &LevelObj::enChanged, "en"); }
void LevelObj::setDe(const QString& v) { RecordField::set(this, m_de, v, &LevelObj::deChanged, "de"); }
void LevelObj::setColor(const QString& v) { RecordField::set(this, m_color, v, &LevelObj::colorChanged, "color"); }
void LevelObj::setLangid(int v) { RecordField::set(this, m_langid, v, &LevelObj::langidChanged, "langid"); }
void LevelObj::setUserid(int v) { RecordField::set(this, m_userid, v, &LevelObj::useridChanged, "userid"); }
void LevelObj::setLevelid(int v) { RecordField::set(this, m_levelid, v, &LevelObj::levelidChanged, "levelid"); }
void LevelObj::setLearninglangid(int v) { RecordField::set(this, m_learninglangid, v, &LevelObj::learninglangidChanged, "learninglangid"); }
// The is... fields are ints, not bools, as their setters show.
void LevelObj::setIsopen(int v) { RecordField::set(this, m_isopen, v, &LevelObj::isopenChanged, "isopen"); }
void LevelObj::setIscomplate(int v) { RecordField::set(this, m_iscomplate, v, &LevelObj::iscomplateChanged, "iscomplate"); }
void LevelObj::setIsactive(int v) { RecordField::set(this, m_isactive, v, &LevelObj::isactiveChanged, "isactive"); }
void LevelObj::setLevelpoint(int v) { RecordField::set(this, m_levelpoint, v, &LevelObj::levelpointChanged, "levelpoint"); }
void LevelObj::setIsdownloaded(int v) { RecordField::set(this, m_isdownloaded, v, &LevelObj::isdownloadedChanged, "isdownloaded"); }
// Text, unlike the numeric fields around it.
void LevelObj::setActivegame(const QString& v) { RecordField::set(this, m_activegame, v, &LevelObj::activegameChanged, "activegame"); }
void LevelObj::setRecord(int v) { RecordField::set(this, m_record, v, &LevelObj::recordChanged, "record"); }
void LevelObj::setVideo(int v) { RecordField::set(this, m_video, v, &LevelObj::videoChanged, "video"); }
void LevelObj::setOku(int v) { RecordField::set(this, m_oku, v, &LevelObj::okuChanged, "oku"); }
void LevelObj::setDinle(int v) { RecordField::set(this, m_dinle, v, &LevelObj::dinleChanged, "dinle"); }
// The writing exercise passes the address of this setter and of its getter to its base class, so
// changing either signature affects that code too.
void LevelObj::setYaz(int v) { RecordField::set(this, m_yaz, v, &LevelObj::yazChanged, "yaz"); }
void LevelObj::setKonus(int v) { RecordField::set(this, m_konus, v, &LevelObj::konusChanged, "konus"); }
void LevelObj::setKesfet(int v) { RecordField::set(this, m_kesfet, v, &LevelObj::kesfetChanged, "kesfet"); }
void LevelObj::setLastpart(int v) { RecordField::set(this, m_lastpart, v, &LevelObj::lastpartChanged, "lastpart"); }
void LevelObj::setWordstatics(const QString& v) { RecordField::set(this, m_wordstatics, v, &LevelObj::wordstaticsChanged, "wordstatics"); }
// Dates are handed on as text; nothing here parses them or checks their format.
void LevelObj::setDate_added(const QString& v) { RecordField::set(this, m_date_added, v, &LevelObj::date_addedChanged, "date_added"); }
void LevelObj::setDate_updated(const QString& v) { RecordField::set(this, m_date_updated, v, &LevelObj::date_updatedChanged, "date_updated"); }
