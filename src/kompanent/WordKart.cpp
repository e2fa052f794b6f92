/*
 * Shows one word as a two-sided card. showCard() hands over the word and the navigation object,
 * turn() flips m_main, and the text, its font family and its size are derived from that flag at
 * each read.
 */
#include "WordKart.h"

#include "listrendir/resultRender.h"
#include "main/sound/Sescal.h"
#include "platform/SoundDevices.h"

#include <cmath>

// Longer texts get a smaller share of the width: 20 characters on a card 300 wide take 0.10, so
// sizeFor() gives 30.
qreal WordKart::factorFor(qsizetype n)
{
    if (n >= 1 && n <= 15)
        return 0.15;
    if (n >= 16 && n <= 40)
        return 0.10;
    if (n >= 41 && n <= 60)
        return 0.08;
    if (n >= 61 && n <= 99)
        return 0.06;
    return 0.05; // empty, or 100 and more
}

int WordKart::sizeFor(const QString& text, qreal width)
{
    // Rounded a hair before cutting, so 300 x 0.15 gives 45 and not 44.
    return int(std::floor(width * factorFor(text.size()) + 1e-9));
}

QString WordKart::familyFor(const QString& sortlang)
{
    return sortlang == QLatin1String("kr") ? QStringLiteral("gulim") : QStringLiteral("arabicFont");
}

WordKart* WordKart::showCard(const vukObject& item, ViewData* veriler)
{
    // The learning side first.
    return PopupDialog::open<WordKart>(QString(), [&](WordKart& card) {
        card.veriler = veriler;
        card.m_item = item;
    });
}

QUrl WordKart::imaj() const { return resultRender::fileUrl(m_item.img); }

QString WordKart::fontFamily() const
{
    // Without veriler or a language the code is empty, and familyFor() then answers "arabicFont".
    const langObje* lang = veriler ? (m_main ? veriler->mainl() : veriler->learnl()) : nullptr;
    return familyFor(lang ? lang->sortlang() : QString());
}

void WordKart::turn()
{
    m_main = !m_main;
    emit cardChanged();
}

void WordKart::replay() { new Sescal(m_item.ses); }
