#include "PendingScreen.h"

#include "ScreenPush.h"
#include "ScreenSummary.h"

void PendingScreen::setViewData(ViewData* data)
{
    if (data == m_data)
        return;
    if (m_data)
        disconnect(m_data, nullptr, this, nullptr);
    m_data = data;
    if (m_data)
        connect(m_data, &ViewData::changed, this, &PendingScreen::viewDataChanged);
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
    if (m_data && !m_data->soruTipi.isEmpty())
        text += QStringLiteral("\nsoruTipi: ") + m_data->soruTipi;
    return text;
}

void PendingScreen::backKey() { ScreenPush::to(QStringLiteral("egzersizler"), m_data); }
