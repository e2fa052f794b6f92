#include "ViewData.h"

ViewData::ViewData(QObject* parent) : QObject(parent) {}

void ViewData::adopt(QObject* o)
{
    if (o && !o->parent())
        o->setParent(this);
}

void ViewData::setUser(const UserObj& u)
{
    user = u;
    emit changed();
}

void ViewData::setMainl(langObje* l)
{
    adopt(l);
    m_mainl = l;
    emit changed();
}

void ViewData::setLearnl(langObje* l)
{
    adopt(l);
    m_learnl = l;
    emit changed();
}

void ViewData::setLevelobje(LevelObj* l)
{
    adopt(l);
    m_levelobje = l;
    emit changed();
}
