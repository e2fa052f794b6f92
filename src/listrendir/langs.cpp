#include "langs.h"

#include "langsrender.h"

langs::langs(QQuickItem* parent) : QQuickItem(parent) {}

void langs::setLang(langObje* lang)
{
    if (m_lang == lang)
        return;
    if (m_lang)
        disconnect(m_lang, nullptr, this, nullptr);
    m_lang = lang;
    if (m_lang)
        connect(m_lang, &langObje::fieldChanged, this, &langs::changed);
    emit changed();
}

void langs::setTurkish(bool on)
{
    if (m_turkish == on)
        return;
    m_turkish = on;
    emit changed();
}

QString langs::label() const { return langsrender::nameOf(m_lang, m_turkish); }

QUrl langs::icon() const { return m_lang ? langsrender::iconFor(m_lang->id()) : QUrl(); }

QString langs::mark() const { return langsrender::markOf(m_lang); }

QString langs::markFont() const { return langsrender::fontOf(m_lang); }
