#pragma once

#include <QString>
#include <QStringList>

// Punctuation stripping and the longest word. Stateless.
class str_Helper
{
public:
    // The text without "?", ".", "!" and ","; every other character stays.
    QString strTemizle(const QString& text) const;
    // The first of the longest words (length counted before stripping),
    // stripped; "a" when no word is longer than one character.
    QString enUzunKelime(const QStringList& words) const;
};
