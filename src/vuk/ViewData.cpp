#include "ViewData.h"

ViewData::ViewData(QObject* parent) : QObject(parent) {}

void ViewData::adopt(QObject* o)
{
    if (o && !o->parent())
        o->setParent(this);
}

template <class R>
void ViewData::setRecord(QPointer<R>& field, R* value, void (ViewData::*changed)())
{
    adopt(value);
    if (field == value)
        return;
    field = value;
    emit(this->*changed)();
}

void ViewData::setMainl(langObje* l) { setRecord(m_mainl, l, &ViewData::mainlChanged); }

void ViewData::setLearnl(langObje* l) { setRecord(m_learnl, l, &ViewData::learnlChanged); }

void ViewData::setLevelobje(LevelObj* l) { setRecord(m_levelobje, l, &ViewData::levelobjeChanged); }
