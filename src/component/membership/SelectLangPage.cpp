/*
 * Loads the language rows when the page completes, lets the subclass filter them, and passes a
 * valid selection to the subclass through chosen(). The list locks on the first selection and
 * takes another only after enableList().
 */
#include "SelectLangPage.h"

#include "OnboardingFlow.h"
#include "main/veritabani/SqLiteService.h"

SelectLangPage::SelectLangPage(QQuickItem* parent) : OnboardingPage(parent) {}

QList<QObject*> SelectLangPage::langObjects() const
{
    QList<QObject*> out;
    for (langObje* l : m_langs)
        out.append(l);
    return out;
}

void SelectLangPage::componentComplete()
{
    OnboardingPage::componentComplete();
    QList<langObje*> all;
    try {
        // On a DbError the list stays empty, so the page still completes, without tiles.
        all = db()->getLangs(this);
    } catch (const DbError& e) {
        qWarning().noquote() << "language page: languages not readable:" << e.message();
    }
    m_langs = filter(all);
    // Rows that filter() left out are not kept in m_langs, so they are released here.
    for (langObje* l : all)
        if (!m_langs.contains(l))
            l->deleteLater();
    m_turkish = wantsTurkish();
    emit langsChanged();
}

void SelectLangPage::select(int index)
{
    // Only the first selection counts; the back button makes a fresh page.
    if (!m_listEnabled || !canAct())
        return;
    m_listEnabled = false;
    emit listEnabledChanged();
    if (index < 0 || index >= m_langs.size()) {
        flow()->alert(OnboardingFlow::alerts(noSelectionKey()));
        return;
    }
    chosen(m_langs.at(index));
}

void SelectLangPage::setBusy(bool on)
{
    if (m_busy == on)
        return;
    m_busy = on;
    emit busyChanged();
}

void SelectLangPage::enableList()
{
    if (m_listEnabled)
        return;
    m_listEnabled = true;
    emit listEnabledChanged();
}
