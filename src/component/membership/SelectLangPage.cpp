#include "SelectLangPage.h"

#include "OnboardingLinks.h"
#include "main/veritabani/SqLiteService.h"
#include "views/uyelik.h"

namespace L = OnboardingLinks;

SelectLangPage::SelectLangPage(QQuickItem* parent) : QQuickItem(parent), m_db(new SqLiteService(this)) {}

void SelectLangPage::setMainPage(QQuickItem* page)
{
    if (m_main == page)
        return;
    m_main = page;
    emit mainPageChanged();
}

uyelik* SelectLangPage::screen() const { return qobject_cast<uyelik*>(m_main.data()); }

QList<QObject*> SelectLangPage::langObjects() const
{
    QList<QObject*> out;
    for (langObje* l : m_langs)
        out.append(l);
    return out;
}

void SelectLangPage::componentComplete()
{
    QQuickItem::componentComplete();
    QList<langObje*> all;
    try {
        all = m_db->getLangs(this);
    } catch (const DbError& e) {
        qWarning().noquote() << "language page: languages not readable:" << e.message();
    }
    m_langs = filter(all);
    for (langObje* l : all)
        if (!m_langs.contains(l))
            l->deleteLater();
    m_turkish = wantsTurkish();
    emit langsChanged();
}

void SelectLangPage::select(int index)
{
    // Only the first selection counts; the back button makes a fresh page.
    if (!m_listEnabled)
        return;
    m_listEnabled = false;
    emit listEnabledChanged();
    if (index < 0 || index >= m_langs.size()) {
        L::showTamam(L::alerts(noSelectionKey()));
        return;
    }
    chosen(m_langs.at(index));
}
