#pragma once

#include "vuk/ViewData.h"
#include "vuk/vukObject.h"

#include <QList>
#include <QString>

// One question of the assessment: its type code, the index of the asked word
// and the words as they were read.
struct SoruSecimi
{
    QString soruType;
    int secilen = 0;
    QList<vukObject> paket;
};

// Picks the assessment's questions so that lower-scored words come first:
// a word is drawn at random, and the first word that scores below it (in
// wordID order) is asked instead when there is one. Reports no events.
class TestOlusturucu
{
public:
    // Reads the level's words at once (DbError when they cannot be read).
    explicit TestOlusturucu(const ViewData& data);
    explicit TestOlusturucu(QList<vukObject> words) : m_words(std::move(words)) {}

    // For "r" a random one of "p", "t", "y" and "f"; any other code stands.
    SoruSecimi sec(const QString& soruTipi) const;

    const QList<vukObject>& words() const { return m_words; }

private:
    QList<vukObject> m_words;
};
