/*
 * Holds the card's words and picture and signals the view to read them again. A new width or a
 * card change also emits sizeChanged, because fontSize() follows both the width and the learning
 * word.
 */
#include "speakcart.h"

#include "kompanent/WordKart.h"

#include <QFileInfo>

speakcart::speakcart(QQuickItem* parent) : QQuickItem(parent)
{
    connect(this, &QQuickItem::widthChanged, this, &speakcart::sizeChanged);
    connect(this, &speakcart::cardChanged, this, &speakcart::sizeChanged);
}

QString speakcart::fontFamily() const { return WordKart::familyFor(m_sortlang); }

int speakcart::fontSize() const { return WordKart::sizeFor(m_learning, width()); }

void speakcart::translate()
{
    m_translated = !m_translated;
    emit cardChanged();
}

QUrl speakcart::picture() const
{
    // Checked at each read, and only for local files; other URLs pass unchanged.
    return m_picture.isLocalFile() && !QFileInfo::exists(m_picture.toLocalFile()) ? QUrl() : m_picture;
}

void speakcart::setPicture(const QUrl& url)
{
    if (url == m_picture)
        return;
    m_picture = url;
    emit cardChanged();
}
