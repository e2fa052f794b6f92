#include "PendingScreen.h"

#include "ScreenPush.h"
#include "ScreenSummary.h"

#include <QHash>

void PendingScreen::setViewData(ViewData* data)
{
    if (data == m_data)
        return;
    if (m_data)
        disconnect(m_data, nullptr, this, nullptr);
    m_data = data;
    if (m_data)
        ScreenSummary::watch(m_data, this, [this] { emit viewDataChanged(); });
    emit viewDataChanged();
}

void PendingScreen::setScreenName(const QString& name)
{
    if (name == m_name)
        return;
    m_name = name;
    emit screenNameChanged();
    emit viewDataChanged();
}

QString PendingScreen::summary() const
{
    QString text = ScreenSummary::describe(m_name, m_data);
    if (m_data && !m_data->soruTipi().isEmpty())
        text += QStringLiteral("\nsoruTipi: ") + m_data->soruTipi();
    return text;
}

QString PendingScreen::stepKey() const
{
    static const QHash<QString, QString> keys{
        {QStringLiteral("videoizle"), QStringLiteral("VIDEO")},        {QStringLiteral("ogretici"), QStringLiteral("LETS_BEGIN")},
        {QStringLiteral("konusma"), QStringLiteral("SPEAK")},          {QStringLiteral("dinleme"), QStringLiteral("LISTENING_TEST")},
        {QStringLiteral("okuma"), QStringLiteral("READING_TEST")},     {QStringLiteral("yazma"), QStringLiteral("WRITING_TEST")},
        {QStringLiteral("degerlendirme"), QStringLiteral("MAKE_TEST")}};
    return keys.value(m_name);
}

void PendingScreen::backKey()
{
    if (!m_left)
        m_left = ScreenPush::to(QStringLiteral("egzersizler"), m_data);
}
