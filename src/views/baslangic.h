#pragma once

#include "vuk/ViewData.h"

#include <QPointer>
#include <QQuickItem>
#include <QUrl>
#include <QtQml/qqmlregistration.h>

class SqLiteService;

// The start view: shows nothing. Each time it is made it prepares the storage
// folder tree, makes sure the database file is there (copying the shipped one
// on first start), sets the interface locale, and pushes the membership screen
// or the level list with a new navigation object.
class baslangic : public QQuickItem
{
    Q_OBJECT
    QML_NAMED_ELEMENT(Baslangic)
    Q_PROPERTY(ViewData* viewData READ viewData WRITE setViewData NOTIFY viewDataChanged)
    Q_PROPERTY(QString title READ title CONSTANT)

public:
    explicit baslangic(QQuickItem* parent = nullptr);
    ~baslangic() override;

    static QString dbName() { return QStringLiteral("verazodoza.va"); }
    // The copy in progress is written here and renamed when complete.
    static QString partialName() { return QStringLiteral("verazodoza.va.part"); }

    ViewData* viewData() const { return m_data; }
    void setViewData(ViewData* data);
    QString title() const { return QStringLiteral("startLearn"); }

    // The routing case taken (1, 2 or 3), 0 while none.
    int routeCase() const { return m_case; }
    // The bundle key of what the learner was told when no screen could be pushed.
    QString failure() const { return m_failure; }
    // True when this start found the database damaged and installed a fresh copy.
    bool restored() const { return m_restored; }

    // The content server's base address (a setting, ending in "/").
    static QString contentBase();

signals:
    void viewDataChanged();
    // The screen chosen and pushed (after the creation sequence returned).
    void routed(int routeCase, const QUrl& screen);
    // Start-up can push no screen; key is the "alerts" text shown.
    void failed(const QString& key);

protected:
    void componentComplete() override;

private:
    void createSequence();
    void copyShippedDatabase();
    void databaseStep();
    // A damaged database file is kept aside and a fresh copy installed; true when it was.
    bool setDamagedFileAside();
    void setLocaleFromDevice();
    void initFacebook();
    void route(ViewData* data, int routeCase, const QUrl& screen);
    void fail(const QString& key);

    QPointer<ViewData> m_data;
    SqLiteService* m_db = nullptr;
    int m_case = 0;
    bool m_restored = false; // the damaged file was set aside on this start
    QString m_failure;
};
