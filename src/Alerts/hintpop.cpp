#include "hintpop.h"

#include "platform/ResourceManager.h"
#include "platform/Timers.h"

#include <QRegularExpression>

void hintpop::prepare()
{
    m_yes = ResourceManager::instance()->getString(QStringLiteral("buttons"), QStringLiteral("OK"));
}

void hintpop::beforeOpen()
{
    // Not dimmed: a screen another dialog had dimmed is shown in full.
    setScreenOpacity(1);
    Timers::singleShot(10, this, [this] {
        if (isOpen())
            place();
    });
}

void hintpop::place()
{
    QQuickItem* s = stage();
    if (!s)
        return;
    const qreal w = s->width();
    const qreal h = s->height();
    m_webRect = QRect(int(0.025 * w), int(0.1 * h), int(0.9 * w), int(0.78 * h));
    m_barHeight = int(0.1 * h);
    m_page = safeHtml(content ? content->content() : QString());
    m_lblpart = QStringLiteral("işte bir ipucu");
    m_placed = true;
    emit placedChanged();
}

void hintpop::dispose()
{
    // The page area goes with the popup.
    m_placed = false;
    m_page.clear();
    emit placedChanged();
}

QString hintpop::safeHtml(const QString& html)
{
    using RE = QRegularExpression;
    const auto opts = RE::CaseInsensitiveOption | RE::DotMatchesEverythingOption;
    QString s = html;
    // Elements that run code or pull in other documents go with their content.
    static const RE paired(
        QStringLiteral("<\\s*(script|iframe|frame|frameset|object|embed|applet|noscript|template|svg|math)\\b.*?<\\s*/\\s*\\1\\s*>"),
        opts);
    s.remove(paired);
    static const RE single(
        QStringLiteral("<\\s*/?\\s*(script|iframe|frame|frameset|object|embed|applet|noscript|template|svg|math|img|picture|source|video|audio|track|link|meta|base|form|input|button|textarea|select)\\b[^>]*>"),
        opts);
    s.remove(single);
    // Event handlers and every attribute that references another resource.
    static const RE attrs(
        QStringLiteral("\\s(on[a-z]+|src|srcset|href|background|action|formaction|poster|data|xlink:href|lowsrc|dynsrc)\\s*=\\s*(\"[^\"]*\"|'[^']*'|[^\\s>]*)"),
        opts);
    s.remove(attrs);
    // The page keeps its style sheet; CSS references (url(...), @import) load nothing.
    static const RE cssUrl(QStringLiteral("url\\s*\\([^)]*\\)|@import"), opts);
    s.replace(cssUrl, QStringLiteral("none"));
    return s;
}
