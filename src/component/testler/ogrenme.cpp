/*
 * Holds the state of a word card and derives from it what the view shows. Setting an item resets
 * the swap and recomputes the font sizes; setting a language only changes direction and font,
 * which are looked up at each read. Two signals split the updates: txtChanged for the large text
 * and sizesChanged for the sizes.
 */
#include "ogrenme.h"

#include "DilYazisi.h"
#include "main/sound/Sescal.h"
#include "platform/SoundDevices.h"

#include <QFileInfo>

ogrenme::ogrenme(QQuickItem* parent) : QQuickItem(parent) {}

void ogrenme::setItem(const vukObject& item)
{
    if (m_item == item)
        return;
    m_item = item;
    // A new word starts in the learning language even if the last card was left swapped. The reset
    // comes before the signals, so listeners read the new text.
    m_ceviri = false;
    emit fieldChanged();
    emit txtChanged();
    resize();
}

void ogrenme::setLearningLang(langObje* lang)
{
    if (m_learning == lang)
        return;
    m_learning = lang;
    emit fieldChanged();
}

void ogrenme::setMainLang(langObje* lang)
{
    if (m_main == lang)
        return;
    m_main = lang;
    emit fieldChanged();
}

// Both languages are held in QPointers, so a destroyed or unset one arrives here as null and
// yields an empty code.
QString ogrenme::sortlang(const langObje* lang) const { return lang ? lang->sortlang() : QString(); }

QUrl ogrenme::resim() const
{
    // A picture that is not there shows nothing.
    const QUrl url = m_item.img.isEmpty() ? QUrl() : Sescal::resolve(m_item.img);
    // Only local files can be checked on disk; a qrc or remote URL passes through unchecked.
    return url.isLocalFile() && !QFileInfo::exists(url.toLocalFile()) ? QUrl() : url;
}

bool ogrenme::txtRtl() const { return DilYazisi::rtl(sortlang(m_learning)); }

QString ogrenme::txtFamily() const { return DilYazisi::family(sortlang(m_learning)); }

bool ogrenme::txttrRtl() const { return DilYazisi::rtl(sortlang(m_main)); }

QString ogrenme::txttrFamily() const { return DilYazisi::family(sortlang(m_main)); }

// Longer texts get a smaller share of the width: 15 UTF-16 units give 0.1, 16 give 0.08. The bands
// have no gaps, so 0.04 is left for 100 and more, and for an empty text.
double ogrenme::txtFactor(qsizetype length)
{
    if (length >= 1 && length <= 15)
        return 0.1;
    if (length >= 16 && length <= 40)
        return 0.08;
    if (length >= 41 && length <= 60)
        return 0.06;
    if (length >= 61 && length <= 99)
        return 0.05;
    return 0.04;
}

double ogrenme::txttrFactor(qsizetype length)
{
    if (length >= 1 && length <= 15)
        return 0.06;
    if (length >= 16 && length <= 40)
        return 0.05;
    return 0.04;
}

void ogrenme::playagain() { new Sescal(m_item.ses, this); }

void ogrenme::translateit()
{
    m_ceviri = !m_ceviri;
    emit txtChanged();
}

void ogrenme::geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry)
{
    QQuickItem::geometryChange(newGeometry, oldGeometry);
    // Sizes depend on the width alone, so a change of height needs no work.
    if (newGeometry.width() != oldGeometry.width())
        resize();
}

void ogrenme::resize()
{
    // The large text keeps the learning word's size after a swap.
    const int txt = DilYazisi::size(txtFactor(m_item.learningword.size()), width());
    // Uses the main word's own length, so the two labels can fall into different bands.
    const int txttr = DilYazisi::size(txttrFactor(m_item.mainword.size()), width());
    if (txt == m_txtSize && txttr == m_txttrSize)
        return;
    m_txtSize = txt;
    m_txttrSize = txttr;
    emit sizesChanged();
}
