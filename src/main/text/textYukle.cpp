/*
 * Reads a file of form-encoded variables and keeps the value of one of them. The constructor only
 * stores the path and queues read(), which needs a running event loop; read() passes the bytes to
 * formValue(), which splits them into pairs and decodes these with formDecode().
 */
#include "textYukle.h"

#include <QFile>
#include <QTimer>
#include <QUrl>

namespace {
int hexValue(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

// Form decoding: "+" is a blank, "%XY" a byte; a "%" without two hex digits
// stays as it is (QByteArray::fromPercentEncoding would make a byte of it).
QString formDecode(const QByteArray& part)
{
    QByteArray out;
    out.reserve(part.size());
    for (qsizetype i = 0; i < part.size(); ++i) {
        const char c = part.at(i);
        if (c == '+') {
            out.append(' ');
        } else if (c == '%' && i + 2 < part.size() && hexValue(part.at(i + 1)) >= 0 && hexValue(part.at(i + 2)) >= 0) {
            out.append(char(hexValue(part.at(i + 1)) * 16 + hexValue(part.at(i + 2))));
            i += 2;
        } else {
            out.append(c);
        }
    }
    // Converted only once all bytes are gathered, since one letter may span several escapes:
    // "%C3%A7" is a single character.
    return QString::fromUtf8(out);
}
} // namespace

textYukle::textYukle(const QString& address, QObject* parent) : QObject(parent)
{
    const QUrl url(address);
    m_path = url.isLocalFile() ? url.toLocalFile() : address;
    QTimer::singleShot(0, this, &textYukle::read);
}

std::optional<QString> textYukle::formValue(const QByteArray& encoded, const QByteArray& name)
{
    QByteArray text = encoded;
    // A byte order mark would otherwise become part of the first name, which would then not match.
    if (text.startsWith("\xEF\xBB\xBF"))
        text.remove(0, 3);
    while (text.endsWith('\n') || text.endsWith('\r'))
        text.chop(1);
    const QString wanted = QString::fromUtf8(name);
    // Split before decoding, so an encoded "%26" inside a value does not end it.
    for (const QByteArray& pair : text.split('&')) {
        const qsizetype eq = pair.indexOf('=');
        const QByteArray key = eq < 0 ? pair : pair.left(eq);
        if (formDecode(key) != wanted)
            continue;
        // The first match wins. A name without "=" counts as present with an empty value, unlike
        // nullopt for a missing name.
        return eq < 0 ? QString() : formDecode(pair.mid(eq + 1));
    }
    return std::nullopt;
}

void textYukle::read()
{
    QFile f(m_path);
    if (!f.open(QIODevice::ReadOnly)) {
        emit error();
        return;
    }
    m_data = formValue(f.readAll(), "yabanci");
    emit success();
}
