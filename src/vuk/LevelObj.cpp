#include "LevelObj.h"

LevelObj::LevelObj(QObject* parent) : QObject(parent) {}

LevelObj* LevelObj::clone(QObject* parent) const
{
    auto* r = new LevelObj(parent);
    r->copyFrom(*this);
    return r;
}

void LevelObj::copyFrom(const LevelObj& o)
{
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

void LevelObj::setId(int v)
{
    if (m_id == v)
        return;
    m_id = v;
    emit idChanged();
    emit fieldChanged(QStringLiteral("id"), QVariant::fromValue(v));
}

void LevelObj::setLevelno(int v)
{
    if (m_levelno == v)
        return;
    m_levelno = v;
    emit levelnoChanged();
    emit fieldChanged(QStringLiteral("levelno"), QVariant::fromValue(v));
}

void LevelObj::setTitle(const QString& v)
{
    if (m_title == v && m_title.isNull() == v.isNull())
        return;
    m_title = v;
    emit titleChanged();
    emit fieldChanged(QStringLiteral("title"), QVariant::fromValue(v));
}

void LevelObj::setEn(const QString& v)
{
    if (m_en == v && m_en.isNull() == v.isNull())
        return;
    m_en = v;
    emit enChanged();
    emit fieldChanged(QStringLiteral("en"), QVariant::fromValue(v));
}

void LevelObj::setDe(const QString& v)
{
    if (m_de == v && m_de.isNull() == v.isNull())
        return;
    m_de = v;
    emit deChanged();
    emit fieldChanged(QStringLiteral("de"), QVariant::fromValue(v));
}

void LevelObj::setColor(const QString& v)
{
    if (m_color == v && m_color.isNull() == v.isNull())
        return;
    m_color = v;
    emit colorChanged();
    emit fieldChanged(QStringLiteral("color"), QVariant::fromValue(v));
}

void LevelObj::setLangid(int v)
{
    if (m_langid == v)
        return;
    m_langid = v;
    emit langidChanged();
    emit fieldChanged(QStringLiteral("langid"), QVariant::fromValue(v));
}

void LevelObj::setUserid(int v)
{
    if (m_userid == v)
        return;
    m_userid = v;
    emit useridChanged();
    emit fieldChanged(QStringLiteral("userid"), QVariant::fromValue(v));
}

void LevelObj::setLevelid(int v)
{
    if (m_levelid == v)
        return;
    m_levelid = v;
    emit levelidChanged();
    emit fieldChanged(QStringLiteral("levelid"), QVariant::fromValue(v));
}

void LevelObj::setLearninglangid(int v)
{
    if (m_learninglangid == v)
        return;
    m_learninglangid = v;
    emit learninglangidChanged();
    emit fieldChanged(QStringLiteral("learninglangid"), QVariant::fromValue(v));
}

void LevelObj::setIsopen(int v)
{
    if (m_isopen == v)
        return;
    m_isopen = v;
    emit isopenChanged();
    emit fieldChanged(QStringLiteral("isopen"), QVariant::fromValue(v));
}

void LevelObj::setIscomplate(int v)
{
    if (m_iscomplate == v)
        return;
    m_iscomplate = v;
    emit iscomplateChanged();
    emit fieldChanged(QStringLiteral("iscomplate"), QVariant::fromValue(v));
}

void LevelObj::setIsactive(int v)
{
    if (m_isactive == v)
        return;
    m_isactive = v;
    emit isactiveChanged();
    emit fieldChanged(QStringLiteral("isactive"), QVariant::fromValue(v));
}

void LevelObj::setLevelpoint(int v)
{
    if (m_levelpoint == v)
        return;
    m_levelpoint = v;
    emit levelpointChanged();
    emit fieldChanged(QStringLiteral("levelpoint"), QVariant::fromValue(v));
}

void LevelObj::setIsdownloaded(int v)
{
    if (m_isdownloaded == v)
        return;
    m_isdownloaded = v;
    emit isdownloadedChanged();
    emit fieldChanged(QStringLiteral("isdownloaded"), QVariant::fromValue(v));
}

void LevelObj::setActivegame(const QString& v)
{
    if (m_activegame == v && m_activegame.isNull() == v.isNull())
        return;
    m_activegame = v;
    emit activegameChanged();
    emit fieldChanged(QStringLiteral("activegame"), QVariant::fromValue(v));
}

void LevelObj::setRecord(int v)
{
    if (m_record == v)
        return;
    m_record = v;
    emit recordChanged();
    emit fieldChanged(QStringLiteral("record"), QVariant::fromValue(v));
}

void LevelObj::setVideo(int v)
{
    if (m_video == v)
        return;
    m_video = v;
    emit videoChanged();
    emit fieldChanged(QStringLiteral("video"), QVariant::fromValue(v));
}

void LevelObj::setOku(int v)
{
    if (m_oku == v)
        return;
    m_oku = v;
    emit okuChanged();
    emit fieldChanged(QStringLiteral("oku"), QVariant::fromValue(v));
}

void LevelObj::setDinle(int v)
{
    if (m_dinle == v)
        return;
    m_dinle = v;
    emit dinleChanged();
    emit fieldChanged(QStringLiteral("dinle"), QVariant::fromValue(v));
}

void LevelObj::setYaz(int v)
{
    if (m_yaz == v)
        return;
    m_yaz = v;
    emit yazChanged();
    emit fieldChanged(QStringLiteral("yaz"), QVariant::fromValue(v));
}

void LevelObj::setKonus(int v)
{
    if (m_konus == v)
        return;
    m_konus = v;
    emit konusChanged();
    emit fieldChanged(QStringLiteral("konus"), QVariant::fromValue(v));
}

void LevelObj::setKesfet(int v)
{
    if (m_kesfet == v)
        return;
    m_kesfet = v;
    emit kesfetChanged();
    emit fieldChanged(QStringLiteral("kesfet"), QVariant::fromValue(v));
}

void LevelObj::setLastpart(int v)
{
    if (m_lastpart == v)
        return;
    m_lastpart = v;
    emit lastpartChanged();
    emit fieldChanged(QStringLiteral("lastpart"), QVariant::fromValue(v));
}

void LevelObj::setWordstatics(const QString& v)
{
    if (m_wordstatics == v && m_wordstatics.isNull() == v.isNull())
        return;
    m_wordstatics = v;
    emit wordstaticsChanged();
    emit fieldChanged(QStringLiteral("wordstatics"), QVariant::fromValue(v));
}

void LevelObj::setDate_added(const QString& v)
{
    if (m_date_added == v && m_date_added.isNull() == v.isNull())
        return;
    m_date_added = v;
    emit date_addedChanged();
    emit fieldChanged(QStringLiteral("date_added"), QVariant::fromValue(v));
}

void LevelObj::setDate_updated(const QString& v)
{
    if (m_date_updated == v && m_date_updated.isNull() == v.isNull())
        return;
    m_date_updated = v;
    emit date_updatedChanged();
    emit fieldChanged(QStringLiteral("date_updated"), QVariant::fromValue(v));
}
