#include "uyelik.h"

#include "ScreenSummary.h"

void uyelik::setViewData(ViewData* data)
{
    if (data == m_data)
        return;
    if (m_data)
        disconnect(m_data, nullptr, this, nullptr);
    m_data = data;
    if (m_data)
        connect(m_data, &ViewData::changed, this, &uyelik::viewDataChanged);
    emit viewDataChanged();
}

QString uyelik::summary() const { return ScreenSummary::describe(QStringLiteral("uyelik"), m_data); }
