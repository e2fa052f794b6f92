/*
 * Reads the open level's title and words from the database and reports to the view through one
 * loaded signal, whether or not the read succeeded.
 */
#include "kelimeler.h"

#include "kompanent/results.h"
#include "main/veritabani/SqLiteService.h"
#include "main/yardim/general.h"

#include <memory>

void kelimeler::start()
{
    try {
        SqLiteService db;
        if (viewData()->levelobje()) {
            std::unique_ptr<LevelObj> level(db.getLevel(*viewData()->levelobje()));
            if (level)
                m_title = general().getLangTitle(*level);
        }
        m_words = results::pack(db.getWordsResult(*viewData()));
    } catch (const DbError& e) {
        // No words to list: the list stays empty.
        qWarning().noquote() << "word results: not read:" << e.message();
    }
    // Set after a failed read too, so isLoaded turns true either way.
    m_loaded = true;
    emit loaded();
}

void kelimeler::backButton()
{
    leaveTo(QStringLiteral("egzersizler"));
}
