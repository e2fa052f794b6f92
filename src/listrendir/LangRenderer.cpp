#include "LangRenderer.h"

#include <QHash>

LangRenderer::LangRenderer(QQuickItem* parent) : QQuickItem(parent) {}

void LangRenderer::setLang(langObje* lang)
{
    if (m_lang == lang)
        return;
    if (m_lang)
        disconnect(m_lang, nullptr, this, nullptr);
    m_lang = lang;
    if (m_lang)
        connect(m_lang, &langObje::fieldChanged, this, &LangRenderer::langChanged);
    emit langChanged();
}

namespace {
// By the languages' sortlang.
const QHash<QString, QString>& marks()
{
    static const QHash<QString, QString> m{
        {QStringLiteral("tr"), QStringLiteral("Tr")},   {QStringLiteral("en"), QStringLiteral("En")},
        {QStringLiteral("dt"), QStringLiteral("Nl")},   {QStringLiteral("fr"), QStringLiteral("Fr")},
        {QStringLiteral("es"), QStringLiteral("Es")},   {QStringLiteral("it"), QStringLiteral("It")},
        {QStringLiteral("rs"), QStringLiteral("Ру")},   {QStringLiteral("ar"), QStringLiteral("عر")},
        {QStringLiteral("iw"), QStringLiteral("עב")},   {QStringLiteral("kr"), QStringLiteral("한")},
        {QStringLiteral("ja"), QStringLiteral("日本")}, {QStringLiteral("zh"), QStringLiteral("中文")},
        {QStringLiteral("pt"), QStringLiteral("Pt")},   {QStringLiteral("nl"), QStringLiteral("Nl")},
        {QStringLiteral("lh"), QStringLiteral("Pl")},   {QStringLiteral("el"), QStringLiteral("Ελ")},
        {QStringLiteral("sv"), QStringLiteral("Sv")},   {QStringLiteral("hi"), QStringLiteral("हि")},
        {QStringLiteral("az"), QStringLiteral("Az")},   {QStringLiteral("de"), QStringLiteral("De")},
    };
    return m;
}
} // namespace

QString LangRenderer::markOf(const langObje* lang)
{
    if (!lang)
        return {};
    const QString code = lang->sortlang().toLower();
    return marks().value(code, code.left(1).toUpper() + code.mid(1, 1));
}

QString LangRenderer::fontOf(const langObje* lang)
{
    const QString code = lang ? lang->sortlang().toLower() : QString();
    if (code == QLatin1String("ar") || code == QLatin1String("iw"))
        return QStringLiteral("arabicFont");
    // The Korean family also carries the Chinese characters and kana.
    if (code == QLatin1String("kr") || code == QLatin1String("ja") || code == QLatin1String("zh"))
        return QStringLiteral("gulim");
    return QStringLiteral("Roboto");
}
