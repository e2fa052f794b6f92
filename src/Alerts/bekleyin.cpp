#include "bekleyin.h"

QRectF bekleyin::placeFor(const QSizeF& s) const
{
    const qreal w = 0.5 * s.width();
    const qreal h = 0.2 * s.height();
    return QRectF((s.width() - w) / 2, (s.height() - h) / 2, w, h);
}

QObject* bekleyin::rngLoad() const
{
    return view() ? view()->property("rngLoad").value<QObject*>() : nullptr;
}
