#include "contentObje.h"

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

void contentObje::setContent_id(int v)
{
    if (m_content_id == v)
        return;
    m_content_id = v;
    emit content_idChanged();
    emit fieldChanged(QStringLiteral("content_id"), QVariant::fromValue(v));
}

void contentObje::setLevel_id(int v)
{
    if (m_level_id == v)
        return;
    m_level_id = v;
    emit level_idChanged();
    emit fieldChanged(QStringLiteral("level_id"), QVariant::fromValue(v));
}

void contentObje::setMain_language_id(int v)
{
    if (m_main_language_id == v)
        return;
    m_main_language_id = v;
    emit main_language_idChanged();
    emit fieldChanged(QStringLiteral("main_language_id"), QVariant::fromValue(v));
}

void contentObje::setLearning_language_id(int v)
{
    if (m_learning_language_id == v)
        return;
    m_learning_language_id = v;
    emit learning_language_idChanged();
    emit fieldChanged(QStringLiteral("learning_language_id"), QVariant::fromValue(v));
}

void contentObje::setUrl(const QString& v)
{
    if (m_url == v && m_url.isNull() == v.isNull())
        return;
    m_url = v;
    emit urlChanged();
    emit fieldChanged(QStringLiteral("url"), QVariant::fromValue(v));
}

void contentObje::setName(const QString& v)
{
    if (m_name == v && m_name.isNull() == v.isNull())
        return;
    m_name = v;
    emit nameChanged();
    emit fieldChanged(QStringLiteral("name"), QVariant::fromValue(v));
}

void contentObje::setContent(const QString& v)
{
    if (m_content == v && m_content.isNull() == v.isNull())
        return;
    m_content = v;
    emit contentChanged();
    emit fieldChanged(QStringLiteral("content"), QVariant::fromValue(v));
}

void contentObje::setPart(int v)
{
    if (m_part == v)
        return;
    m_part = v;
    emit partChanged();
    emit fieldChanged(QStringLiteral("part"), QVariant::fromValue(v));
}

void contentObje::setImage(const QString& v)
{
    if (m_image == v && m_image.isNull() == v.isNull())
        return;
    m_image = v;
    emit imageChanged();
    emit fieldChanged(QStringLiteral("image"), QVariant::fromValue(v));
}

void contentObje::setType(const QString& v)
{
    if (m_type == v && m_type.isNull() == v.isNull())
        return;
    m_type = v;
    emit typeChanged();
    emit fieldChanged(QStringLiteral("type"), QVariant::fromValue(v));
}

void contentObje::setDuraction(int v)
{
    if (m_duraction == v)
        return;
    m_duraction = v;
    emit duractionChanged();
    emit fieldChanged(QStringLiteral("duraction"), QVariant::fromValue(v));
}

void contentObje::setIscomplate(int v)
{
    if (m_iscomplate == v)
        return;
    m_iscomplate = v;
    emit iscomplateChanged();
    emit fieldChanged(QStringLiteral("iscomplate"), QVariant::fromValue(v));
}

void contentObje::setDate_added(const QString& v)
{
    if (m_date_added == v && m_date_added.isNull() == v.isNull())
        return;
    m_date_added = v;
    emit date_addedChanged();
    emit fieldChanged(QStringLiteral("date_added"), QVariant::fromValue(v));
}

void contentObje::setDate_modified(const QString& v)
{
    if (m_date_modified == v && m_date_modified.isNull() == v.isNull())
        return;
    m_date_modified = v;
    emit date_modifiedChanged();
    emit fieldChanged(QStringLiteral("date_modified"), QVariant::fromValue(v));
}
