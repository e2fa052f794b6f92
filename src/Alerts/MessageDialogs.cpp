#include "bilgi.h"
#include "evethayir.h"
#include "tamam.h"

#include "platform/ResourceManager.h"

namespace {
// Centred across, the top edge at 0.3 of the dialog's own height.
QRectF messagePlace(const QSizeF& screen, qreal fw, qreal fh)
{
    const qreal w = fw * screen.width();
    const qreal h = fh * screen.height();
    return QRectF((screen.width() - w) / 2, 0.3 * h, w, h);
}
QString buttons(const char* key)
{
    return ResourceManager::instance()->getString(QStringLiteral("buttons"), QLatin1String(key));
}
}

QRectF bilgi::placeFor(const QSizeF& s) const { return messagePlace(s, 0.85, 0.5); }
void bilgi::prepare() { m_yes = buttons("OK"); }

QRectF evethayir::placeFor(const QSizeF& s) const { return messagePlace(s, 0.85, 0.5); }
void evethayir::prepare()
{
    m_yes = buttons("YES");
    m_no = buttons("NO");
}

QRectF tamam::placeFor(const QSizeF& s) const { return messagePlace(s, 0.7, 0.4); }
