#include "LangRenderer.h"

LangRenderer::LangRenderer(QQuickItem* parent) : QQuickItem(parent) {}

void LangRenderer::setLang(langObje* lang)
{
    if (m_lang == lang)
        return;
    if (m_lang)
        disconnect(m_lang, nullptr, this, nullptr);
    m_lang = lang;
    if (m_lang)
        connect(m_lang, &langObje::fieldChanged, this, &LangRenderer::langChanged);
    emit langChanged();
}
