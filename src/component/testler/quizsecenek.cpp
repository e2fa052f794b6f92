/*
 * Keeps one answer row's state: a font size that follows text length and widget width, and the
 * mark left by judging, which disables the row for good.
 */
#include "quizsecenek.h"

#include "DilYazisi.h"

quizsecenek::quizsecenek(int number, const QString& text, QObject* parent)
    : QObject(parent), m_number(number), m_text(text)
{
}

double quizsecenek::fontFactor(qsizetype length)
{
    // Lengths are UTF-16 units: 70 gives 0.06, 71 gives 0.05.
    if (length >= 1 && length <= 70)
        return 0.06;
    if (length >= 71 && length <= 119)
        return 0.05;
    return 0.03; // empty, or 120 and more
}

void quizsecenek::setWidgetWidth(double width)
{
    const int size = DilYazisi::size(fontFactor(m_text.size()), width);
    if (size == m_fontSize)
        return;
    m_fontSize = size;
    emit fontSizeChanged();
}

void quizsecenek::judge(bool right, const QString& sizeClass)
{
    m_enabled = false;
    // Just one of the two styles is set; the other stays empty.
    if (right)
        m_stil = QStringLiteral("true ") + sizeClass;
    else
        m_rowStil = QStringLiteral("false ") + sizeClass;
    emit changed();
}
