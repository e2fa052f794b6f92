#pragma once

#include "OnboardingPage.h"
#include "vuk/langObje.h"

#include <QList>
#include <QtQml/qqmlregistration.h>

// What the main- and learning-language pages share: the language tiles and
// the list that takes only its first selection.
class SelectLangPage : public OnboardingPage
{
    Q_OBJECT
    QML_ANONYMOUS
    Q_PROPERTY(QList<QObject*> langs READ langObjects NOTIFY langsChanged)
    Q_PROPERTY(bool turkishNames READ turkishNames NOTIFY langsChanged)
    Q_PROPERTY(bool listEnabled READ listEnabled NOTIFY listEnabledChanged)
    // A request of the choice is under way.
    Q_PROPERTY(bool busy READ busy NOTIFY busyChanged)

public:
    explicit SelectLangPage(QQuickItem* parent = nullptr);

    const QList<langObje*>& langs() const { return m_langs; }
    QList<QObject*> langObjects() const;
    bool turkishNames() const { return m_turkish; }
    bool listEnabled() const { return m_listEnabled; }
    bool busy() const { return m_busy; }

    // The list's selection changed to index (-1: none).
    Q_INVOKABLE void select(int index);
    // btnback
    Q_INVOKABLE virtual void back() = 0;

signals:
    void langsChanged();
    void listEnabledChanged();
    void busyChanged();

protected:
    void componentComplete() override;
    // The rows to show, of every langs row in stored order.
    virtual QList<langObje*> filter(const QList<langObje*>& all) const = 0;
    virtual bool wantsTurkish() const = 0;
    virtual QString noSelectionKey() const = 0;
    virtual void chosen(langObje* lang) = 0;
    void setBusy(bool on);
    // After a choice that could not go on: the tiles take a new one.
    void enableList();

private:
    QList<langObje*> m_langs;
    bool m_turkish = false;
    bool m_listEnabled = true;
    bool m_busy = false;
};
