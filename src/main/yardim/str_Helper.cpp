#include "str_Helper.h"

QString str_Helper::strTemizle(const QString& text) const
{
    QString out;
    out.reserve(text.size());
    for (const QChar c : text)
        if (c != QLatin1Char('?') && c != QLatin1Char('.') && c != QLatin1Char('!') && c != QLatin1Char(','))
            out.append(c);
    return out;
}

QString str_Helper::enUzunKelime(const QStringList& words) const
{
    QString pick = QStringLiteral("a");
    for (const QString& w : words)
        if (w.size() > pick.size())
            pick = w;
    return strTemizle(pick);
}
