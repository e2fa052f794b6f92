#pragma once

#include <QHash>
#include <QObject>
#include <QPointer>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QUrl>
#include <QtQml/qqmlregistration.h>

#include <memory>

class ViewData;
class AlertPresenter;
class DbConnection;

// The application: one phone-sized window whose StackView is the screen
// navigator. Screens are pushed by URL with the one navigation object; the
// first screen is the start view, made anew whenever the navigator returns to it.
//
// The navigator is the one imperative place between C++ and the views: C++
// asks for a push or a clear by signal, the window's StackView does it and
// reports its active screen and depth back through the properties below.
// Nothing else in C++ reaches into the window.
//
// A screen that reacts to the device's back key has a function or invokable
// `backKey()`; the window forwards the key to the active screen.
class dorv : public QObject
{
    Q_OBJECT
    QML_NAMED_ELEMENT(App)
    QML_UNCREATABLE("the application object")
    // Reported by the window's StackView (the view writes them, C++ reads).
    Q_PROPERTY(QQuickItem* navigator READ navigator WRITE setNavigator NOTIFY navigatorChanged)
    Q_PROPERTY(QQuickItem* activeScreen READ activeScreen WRITE setActiveScreen NOTIFY activeScreenChanged)
    Q_PROPERTY(int depth READ depth WRITE setDepth NOTIFY depthChanged)

public:
    explicit dorv(QObject* parent = nullptr);
    ~dorv() override;

    static dorv* instance();

    // Loads the window and pushes the first screen. engine: the engine to use
    // (the application makes its own when none is given).
    bool start(QQmlEngine* engine = nullptr);

    QQuickWindow* window() const { return m_window; }
    QQuickItem* navigator() const { return m_navigator; }
    QQmlEngine* engine() const { return m_engine; }

    // Pushes the screen at url with the navigation object; returns the screen.
    QQuickItem* push(const QUrl& url, ViewData* data);
    // Drops every screen and makes a new first screen.
    void backToFirst();
    QQuickItem* activeScreen() const { return m_activeScreen; }
    int depth() const { return m_depth; }
    void setNavigator(QQuickItem* navigator);
    void setActiveScreen(QQuickItem* screen);
    void setDepth(int depth);

    // The view of a screen by its name, e.g. "uyelik".
    static QUrl screenUrl(const QString& name);
    // Tests put a stand-in view in place of a screen.
    void setScreenUrl(const QString& name, const QUrl& url) { m_screenUrls.insert(name, url); }

    // The first screen (the start view unless a test sets another).
    void setFirstScreen(const QUrl& url) { m_firstScreen = url; }
    // View transitions on push (tests switch them off).
    void setAnimated(bool on) { m_animated = on; }

    // Registers the embedded fonts under the family names the screens use:
    // "arabicFont" (Arabic and Hebrew), "gulim" (Korean) and "Roboto"; waits
    // for the script fonts when they are still loading.
    static bool registerFonts();
    // "Roboto" alone: what the first screen shows.
    static bool registerStartFonts();
    // The script fonts on a worker, named when they are in (after the first frame).
    static void loadScriptFontsLater();

public slots:
    // The device's back key: handed to the active screen.
    void backPressed();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

signals:
    void screenPushed(QQuickItem* screen);
    void navigatorChanged();
    void activeScreenChanged();
    void depthChanged();
    // For the window's StackView: push the view at url with the navigation object.
    void pushRequested(const QUrl& url, QObject* viewData, bool immediate);
    // For the window's StackView: drop every screen at once.
    void clearRequested();
    // For the window: hand the back key to the active screen.
    void backKeyRequested();

private:
    std::unique_ptr<QQmlEngine> m_ownEngine;
    QQmlEngine* m_engine = nullptr;
    QPointer<QQuickWindow> m_window;
    QPointer<QQuickItem> m_navigator;
    QPointer<QQuickItem> m_activeScreen;
    int m_depth = 0;
    QUrl m_firstScreen;
    bool m_animated = true;
    bool m_pushedOver = false;
    bool m_resetting = false;
    // The last back key was pressed in a popup, which it closed.
    bool m_backKeyClosesPopup = false;
    std::unique_ptr<AlertPresenter> m_presenter;
    // The UI thread's database connection, kept for the app's life; its
    // learner updates upload the balance.
    std::shared_ptr<DbConnection> m_db;
    QList<QPointer<ViewData>> m_adopted;
    QHash<QString, QUrl> m_screenUrls;
};
