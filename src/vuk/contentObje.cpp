#include "contentObje.h"

#include "RecordField.h"

contentObje::contentObje(QObject* parent) : QObject(parent) {}

contentObje* contentObje::clone(QObject* parent) const
{
    auto* r = new contentObje(parent);
    r->copyFrom(*this);
    return r;
}

void contentObje::copyFrom(const contentObje& o)
{
    setContent_id(o.m_content_id);
    setLevel_id(o.m_level_id);
    setMain_language_id(o.m_main_language_id);
    setLearning_language_id(o.m_learning_language_id);
    setUrl(o.m_url);
    setName(o.m_name);
    setContent(o.m_content);
    setPart(o.m_part);
    setImage(o.m_image);
    setType(o.m_type);
    setDuraction(o.m_duraction);
    setIscomplate(o.m_iscomplate);
    setDate_added(o.m_date_added);
    setDate_modified(o.m_date_modified);
}
void contentObje::setContent_id(int v) { RecordField::set(this, m_content_id, v, &contentObje::content_idChanged, "content_id"); }
void contentObje::setLevel_id(int v) { RecordField::set(this, m_level_id, v, &contentObje::level_idChanged, "level_id"); }
void contentObje::setMain_language_id(int v) { RecordField::set(this, m_main_language_id, v, &contentObje::main_language_idChanged, "main_language_id"); }
void contentObje::setLearning_language_id(int v) { RecordField::set(this, m_learning_language_id, v, &contentObje::learning_language_idChanged, "learning_language_id"); }
void contentObje::setUrl(const QString& v) { RecordField::set(this, m_url, v, &contentObje::urlChanged, "url"); }
void contentObje::setName(const QString& v) { RecordField::set(this, m_name, v, &contentObje::nameChanged, "name"); }
void contentObje::setContent(const QString& v) { RecordField::set(this, m_content, v, &contentObje::contentChanged, "content"); }
void contentObje::setPart(int v) { RecordField::set(this, m_part, v, &contentObje::partChanged, "part"); }
void contentObje::setImage(const QString& v) { RecordField::set(this, m_image, v, &contentObje::imageChanged, "image"); }
void contentObje::setType(const QString& v) { RecordField::set(this, m_type, v, &contentObje::typeChanged, "type"); }
void contentObje::setDuraction(int v) { RecordField::set(this, m_duraction, v, &contentObje::duractionChanged, "duraction"); }
void contentObje::setIscomplate(int v) { RecordField::set(this, m_iscomplate, v, &contentObje::iscomplateChanged, "iscomplate"); }
void contentObje::setDate_added(const QString& v) { RecordField::set(this, m_date_added, v, &contentObje::date_addedChanged, "date_added"); }
void contentObje::setDate_modified(const QString& v) { RecordField::set(this, m_date_modified, v, &contentObje::date_modifiedChanged, "date_modified"); }
