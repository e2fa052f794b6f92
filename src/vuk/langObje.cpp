#include "langObje.h"

langObje::langObje(QObject* parent) : QObject(parent) {}

langObje* langObje::clone(QObject* parent) const
{
    auto* r = new langObje(parent);
    r->copyFrom(*this);
    return r;
}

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

void langObje::setId(int v)
{
    if (m_id == v)
        return;
    m_id = v;
    emit idChanged();
    emit fieldChanged(QStringLiteral("id"), QVariant::fromValue(v));
}

void langObje::setShow(const QString& v)
{
    if (m_show == v && m_show.isNull() == v.isNull())
        return;
    m_show = v;
    emit showChanged();
    emit fieldChanged(QStringLiteral("show"), QVariant::fromValue(v));
}

void langObje::setHam(const QString& v)
{
    if (m_ham == v && m_ham.isNull() == v.isNull())
        return;
    m_ham = v;
    emit hamChanged();
    emit fieldChanged(QStringLiteral("ham"), QVariant::fromValue(v));
}

void langObje::setEng(const QString& v)
{
    if (m_eng == v && m_eng.isNull() == v.isNull())
        return;
    m_eng = v;
    emit engChanged();
    emit fieldChanged(QStringLiteral("eng"), QVariant::fromValue(v));
}

void langObje::setLevelcount(int v)
{
    if (m_levelcount == v)
        return;
    m_levelcount = v;
    emit levelcountChanged();
    emit fieldChanged(QStringLiteral("levelcount"), QVariant::fromValue(v));
}

void langObje::setSortlang(const QString& v)
{
    if (m_sortlang == v && m_sortlang.isNull() == v.isNull())
        return;
    m_sortlang = v;
    emit sortlangChanged();
    emit fieldChanged(QStringLiteral("sortlang"), QVariant::fromValue(v));
}

void langObje::setClass_id(int v)
{
    if (m_class_id == v)
        return;
    m_class_id = v;
    emit class_idChanged();
    emit fieldChanged(QStringLiteral("class_id"), QVariant::fromValue(v));
}

void langObje::setIsactive(int v)
{
    if (m_isactive == v)
        return;
    m_isactive = v;
    emit isactiveChanged();
    emit fieldChanged(QStringLiteral("isactive"), QVariant::fromValue(v));
}
