#pragma once

#include "Screen.h"
#include "LevelListModel.h"

#include <QPointer>
#include <QStringList>
#include <QtQml/qqmlregistration.h>

class LevelSync;
class Login;
class SqLiteService;
class bekleyin;

// The level list, the home screen: the levels of the learning language with
// the learner's progress. Holds the state and the flow; its view lays out the
// grid, the header and the view menu and forwards taps and keys.
//
// It starts when the navigator has pushed it; once another screen is pushed
// over it, it is left: replies and timers that come later change nothing.
class konu_listesi : public Screen
{
    Q_OBJECT
    QML_NAMED_ELEMENT(Konu_listesi)
    // lbllang: the learning language's name in the device's language.
    Q_PROPERTY(QString langLabel READ langLabel NOTIFY langLabelChanged)
    // sdcKonular's rows.
    Q_PROPERTY(LevelListModel* levels READ levels CONSTANT)
    Q_PROPERTY(int selectedIndex READ selectedIndex NOTIFY selectedIndexChanged)

public:
    explicit konu_listesi(QQuickItem* parent = nullptr);
    ~konu_listesi() override;

    QString langLabel() const;
    LevelListModel* levels() const { return m_levels; }
    int selectedIndex() const { return m_selected; }

    // Reads the learner's rows into the grid (and marks the installation as
    // synchronised when markLoaded).
    void createLessons(bool markLoaded = true);
    // The change of learning language (the menu's changeLang, the settings dialog).
    Q_INVOKABLE void dildegistir();
    // A tap on the grid's row.
    Q_INVOKABLE void tapLevel(int row);
    // The header's settings picture.
    Q_INVOKABLE void openSettings();
    // The menu's reset all: asks, then deletes the local data.
    Q_INVOKABLE void resetAll();
    Q_INVOKABLE void backKey();
    // The view added a row of the grid to the display.
    Q_INVOKABLE void rowShown();

    // Deletes the database file and the content folder below storage, each
    // only when there, following no link. Returns the paths that stay.
    static QStringList removeLocalData(const QString& storage);

signals:
    void langLabelChanged();
    void selectedIndexChanged();
    // The view scrolls the grid so that the row is visible.
    void positionRequested(int row);
    // A read of the rows reached the grid.
    void built();
    // The placement arrival has opened the level and told the learner.
    void placementShown(int level);

private:
    void start() override;
    void shown() override;
    void pushedOver() override;
    void create();
    void leave();
    void select(int row);
    void placementScroll(int level);
    void scrollToActive();
    void placementOpen(int level);
    void placementMessage(int level);
    void classesForChange(bool ok, const QString& body);
    void openChooser(const QList<langObje*>& langs);
    void languageChosen(const langObje& chosen);
    void pushListFor(langObje* lang);
    void wipe();
    template <class F>
    void later(int ms, F&& step);

    QPointer<ViewData> m_watched;
    LevelListModel* m_levels;
    SqLiteService* m_db = nullptr;
    LevelSync* m_sync = nullptr;
    QPointer<bekleyin> m_wait;
    QPointer<bekleyin> m_changeWait;
    QPointer<Login> m_classes;
    QPointer<SqLiteService> m_rowsDb;
    int m_selected = -1;
    bool m_awaitingRow = false;
};
