#include "WordKart.h"

#include "listrendir/resultRender.h"
#include "main/sound/Sescal.h"
#include "platform/SoundDevices.h"

#include <cmath>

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

QRectF WordKart::placeFor(const QSizeF& s) const
{
    const qreal w = s.width() * 0.8;
    const qreal h = s.height() * 0.8;
    return {(s.width() - w) / 2, (s.height() - h) / 2, w, h};
}

void WordKart::show(const vukObject& item)
{
    m_item = item;
    m_main = false;
    PopupDialog::show();
    emit cardChanged();
}

QUrl WordKart::imaj() const { return resultRender::fileUrl(m_item.img); }

QString WordKart::fontFamily() const
{
    const langObje* lang = veriler ? (m_main ? veriler->mainl() : veriler->learnl()) : nullptr;
    return familyFor(lang ? lang->sortlang() : QString());
}

void WordKart::turn()
{
    m_main = !m_main;
    emit cardChanged();
}

void WordKart::replay() { new Sescal(m_item.ses); }
