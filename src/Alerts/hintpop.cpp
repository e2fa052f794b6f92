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
    m_stageSize = s->size();
    m_page = safeHtml(content ? content->content() : QString());
    m_lblpart = QStringLiteral("işte bir ipucu");
    m_placed = true;
    emit placedChanged();
}

void hintpop::dispose()
{
    // The web view goes with the page.
    m_placed = false;
    m_page.clear();
    emit placedChanged();
}

namespace {
using RE = QRegularExpression;
constexpr auto kOpts = RE::CaseInsensitiveOption | RE::DotMatchesEverythingOption;

// A reference the page may keep: relative (to the content server), or a web
// or data address of a picture. Anything else (file:, javascript:, ...) goes.
bool webReference(QString ref)
{
    ref = ref.trimmed();
    if (ref.startsWith(QLatin1Char('"')) || ref.startsWith(QLatin1Char('\'')))
        ref = ref.mid(1, ref.size() - 2).trimmed();
    // Browsers drop control characters and blanks inside a scheme ("java\tscript:").
    ref.remove(RE(QStringLiteral("[\\x00-\\x20]")));
    static const RE scheme(QStringLiteral("^([a-z][a-z0-9+.-]*):"), RE::CaseInsensitiveOption);
    const auto m = scheme.match(ref);
    if (!m.hasMatch())
        return true; // relative: resolved against the content server
    const QString s = m.captured(1).toLower();
    return s == QLatin1String("http") || s == QLatin1String("https")
        || (s == QLatin1String("data") && ref.mid(5).startsWith(QLatin1String("image/"), Qt::CaseInsensitive)
            && !ref.contains(QLatin1String("svg"), Qt::CaseInsensitive));
}

// Replaces each match of re for which keep(match) is false by its replacement.
QString filter(const QString& s, const RE& re, const std::function<bool(const QRegularExpressionMatch&)>& keep,
               const QString& replacement)
{
    QString out;
    qsizetype last = 0;
    for (auto it = re.globalMatch(s); it.hasNext();) {
        const auto m = it.next();
        out += QStringView(s).mid(last, m.capturedStart() - last);
        out += keep(m) ? m.captured(0) : replacement;
        last = m.capturedEnd();
    }
    out += QStringView(s).mid(last);
    return out;
}
} // namespace

QString hintpop::safeHtml(const QString& html)
{
    QString s = html;
    // Elements that run code or pull in other documents go with their content.
    static const RE paired(
        QStringLiteral("<\\s*(script|iframe|frame|frameset|object|embed|applet|noscript|template|svg|math|form)\\b.*?<\\s*/\\s*\\1\\s*>"),
        kOpts);
    s.remove(paired);
    static const RE single(
        QStringLiteral("<\\s*/?\\s*(script|iframe|frame|frameset|object|embed|applet|noscript|template|svg|math|"
                       "video|audio|track|link|meta|base|form|input|button|textarea|select|portal)\\b[^>]*>"),
        kOpts);
    s.remove(single);
    // Event handlers, and every attribute that navigates or submits.
    static const RE active(
        QStringLiteral("\\s(on[a-z]+|href|action|formaction|xlink:href|ping|data|lowsrc|dynsrc|srcdoc|http-equiv)"
                       "\\s*=\\s*(\"[^\"]*\"|'[^']*'|[^\\s>]*)"),
        kOpts);
    s.remove(active);
    // Pictures keep web addresses only.
    static const RE refs(QStringLiteral("\\s(src|srcset|background|poster)\\s*=\\s*(\"[^\"]*\"|'[^']*'|[^\\s>]*)"), kOpts);
    s = filter(s, refs, [](const QRegularExpressionMatch& m) {
        if (m.captured(1).compare(QLatin1String("srcset"), Qt::CaseInsensitive) != 0)
            return webReference(m.captured(2));
        QString list = m.captured(2);
        list.remove(QLatin1Char('"')).remove(QLatin1Char('\''));
        for (const QString& entry : list.split(QLatin1Char(','), Qt::SkipEmptyParts))
            if (!webReference(entry.trimmed().section(QLatin1Char(' '), 0, 0)))
                return false;
        return true;
    }, QString());
    // Style sheets: web pictures stay; other references load nothing.
    static const RE cssUrl(QStringLiteral("url\\s*\\(([^)]*)\\)"), kOpts);
    s = filter(s, cssUrl, [](const QRegularExpressionMatch& m) { return webReference(m.captured(1)); },
               QStringLiteral("none"));
    static const RE cssImport(QStringLiteral("@import[^;]*;?|expression\\s*\\(|-moz-binding|behavior\\s*:"), kOpts);
    s.remove(cssImport);

    // Our frame first: the page's own styles come later and win.
    static const QString head = QStringLiteral(
        "<meta charset=\"utf-8\">"
        "<meta name=\"viewport\" content=\"width=device-width, initial-scale=1\">"
        "<meta http-equiv=\"Content-Security-Policy\" content=\"default-src 'none'; img-src http: https: data:; "
        "style-src 'unsafe-inline' http: https:; font-src http: https: data:\">"
        "<style>body{font-family:Roboto,sans-serif;font-size:17px;line-height:1.45;color:#263238;margin:12px;}"
        "img{max-width:100%;height:auto;}</style>");
    return head + s;
}
