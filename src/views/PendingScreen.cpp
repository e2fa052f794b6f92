/*
 * Shows a text summary of the navigation object and keeps it current. When that object is
 * replaced, the constructor's handler moves its subscriptions to the new one; later field changes
 * and a new screen name also announce a fresh summary.
 */
#include "PendingScreen.h"

#include "ScreenSummary.h"

#include <QHash>

PendingScreen::PendingScreen(QQuickItem* parent) : Screen(parent)
{
    // The summary follows the navigation object's fields as they change.
    connect(this, &Screen::viewDataChanged, this, [this] {
        // The old object may live on, so its connections are cut; otherwise its changes would
        // still refresh this summary.
        if (m_watched)
            disconnect(m_watched, nullptr, this, nullptr);
        m_watched = viewData();
        if (m_watched)
            ScreenSummary::watch(m_watched, this, [this] { emit summaryChanged(); });
        emit summaryChanged();
    });
}

void PendingScreen::setScreenName(const QString& name)
{
    if (name == m_name)
        return;
    m_name = name;
    emit screenNameChanged();
    emit summaryChanged();
}

QString PendingScreen::summary() const
{
    QString text = ScreenSummary::describe(m_name, viewData());
    // ScreenSummary::describe() does not list soruTipi, so it is added here when set.
    if (viewData() && !viewData()->soruTipi().isEmpty())
        text += QStringLiteral("\nsoruTipi: ") + viewData()->soruTipi();
    return text;
}

QString PendingScreen::stepKey() const
{
    static const QHash<QString, QString> keys{
        {QStringLiteral("videoizle"), QStringLiteral("VIDEO")},        {QStringLiteral("ogretici"), QStringLiteral("LETS_BEGIN")},
        {QStringLiteral("konusma"), QStringLiteral("SPEAK")},          {QStringLiteral("dinleme"), QStringLiteral("LISTENING_TEST")},
        {QStringLiteral("okuma"), QStringLiteral("READING_TEST")},     {QStringLiteral("yazma"), QStringLiteral("WRITING_TEST")},
        {QStringLiteral("degerlendirme"), QStringLiteral("MAKE_TEST")}};
    // A name outside the table gives an empty key.
    return keys.value(m_name);
}

void PendingScreen::backKey()
{
    leaveTo(QStringLiteral("egzersizler"));
}
