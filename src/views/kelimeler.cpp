#include "kelimeler.h"

#include "ScreenPush.h"
#include "kompanent/results.h"
#include "main/veritabani/SqLiteService.h"
#include "main/yardim/general.h"

#include <memory>

void kelimeler::setViewData(ViewData* data)
{
    if (data == m_data)
        return;
    m_data = data;
    emit viewDataChanged();
    if (isComponentComplete() && !m_started)
        load();
}

void kelimeler::componentComplete()
{
    QQuickItem::componentComplete();
    load();
}

void kelimeler::load()
{
    if (m_started || !m_data)
        return;
    m_started = true;
    try {
        SqLiteService db;
        if (m_data->levelobje()) {
            std::unique_ptr<LevelObj> level(db.getLevel(*m_data->levelobje()));
            if (level)
                m_title = general().getLangTitle(*level);
        }
        m_words = results::pack(db.getWordsResult(*m_data));
    } catch (const DbError& e) {
        // No words to list: the list stays empty.
        qWarning().noquote() << "word results: not read:" << e.message();
    }
    m_loaded = true;
    emit loaded();
}

void kelimeler::backButton()
{
    if (m_left)
        return;
    m_left = ScreenPush::to(QStringLiteral("egzersizler"), m_data);
}
