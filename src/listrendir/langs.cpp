#include "langs.h"

#include "langsrender.h"

langs::langs(QQuickItem* parent) : LangRenderer(parent)
{
    connect(this, &LangRenderer::langChanged, this, &langs::changed);
}

void langs::setTurkish(bool on)
{
    if (m_turkish == on)
        return;
    m_turkish = on;
    emit changed();
}

QString langs::label() const { return langsrender::nameOf(lang(), m_turkish); }

QUrl langs::icon() const { return lang() ? langsrender::iconFor(lang()->id()) : QUrl(); }
