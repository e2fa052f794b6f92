#include "konu_listesi.h"

#include "ScreenSummary.h"

void konu_listesi::setViewData(ViewData* data)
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

QString konu_listesi::summary() const { return ScreenSummary::describe(QStringLiteral("konu_listesi"), m_data); }
