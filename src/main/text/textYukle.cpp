#include "textYukle.h"

#include <QFile>
#include <QTimer>
#include <QUrl>

namespace {
QString formDecode(QByteArray part)
{
    part.replace('+', ' ');
    return QString::fromUtf8(QByteArray::fromPercentEncoding(part));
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
    if (text.startsWith("\xEF\xBB\xBF"))
        text.remove(0, 3);
    while (text.endsWith('\n') || text.endsWith('\r'))
        text.chop(1);
    const QString wanted = QString::fromUtf8(name);
    for (const QByteArray& pair : text.split('&')) {
        const qsizetype eq = pair.indexOf('=');
        const QByteArray key = eq < 0 ? pair : pair.left(eq);
        if (formDecode(key) != wanted)
            continue;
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
