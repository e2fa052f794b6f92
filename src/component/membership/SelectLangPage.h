#pragma once

#include "vuk/langObje.h"

#include <QList>
#include <QPointer>
#include <QQuickItem>
#include <QtQml/qqmlregistration.h>

class SqLiteService;
class uyelik;

// What the main- and learning-language pages share: the membership screen,
// their own database object, the language tiles and the list that takes
// only its first selection.
class SelectLangPage : public QQuickItem
{
    Q_OBJECT
    QML_ANONYMOUS
    Q_PROPERTY(QQuickItem* mainPage READ mainPage WRITE setMainPage NOTIFY mainPageChanged)
    Q_PROPERTY(QList<QObject*> langs READ langObjects NOTIFY langsChanged)
    Q_PROPERTY(bool turkishNames READ turkishNames NOTIFY langsChanged)
    Q_PROPERTY(bool listEnabled READ listEnabled NOTIFY listEnabledChanged)

public:
    explicit SelectLangPage(QQuickItem* parent = nullptr);

    QQuickItem* mainPage() const { return m_main; }
    void setMainPage(QQuickItem* page);
    uyelik* screen() const;

    const QList<langObje*>& langs() const { return m_langs; }
    QList<QObject*> langObjects() const;
    bool turkishNames() const { return m_turkish; }
    bool listEnabled() const { return m_listEnabled; }

    // The list's selection changed to index (-1: none).
    Q_INVOKABLE void select(int index);
    // btnback
    Q_INVOKABLE virtual void back() = 0;

signals:
    void mainPageChanged();
    void langsChanged();
    void listEnabledChanged();

protected:
    void componentComplete() override;
    // The rows to show, of every langs row in stored order.
    virtual QList<langObje*> filter(const QList<langObje*>& all) const = 0;
    virtual bool wantsTurkish() const = 0;
    virtual QString noSelectionKey() const = 0;
    virtual void chosen(langObje* lang) = 0;

    SqLiteService* db() const { return m_db; }

private:
    QPointer<QQuickItem> m_main;
    SqLiteService* m_db = nullptr;
    QList<langObje*> m_langs;
    bool m_turkish = false;
    bool m_listEnabled = true;
};
