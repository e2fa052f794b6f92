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
// A screen that reacts to the device's back key has a slot or invokable
// `backKey()`; the navigator forwards the key to the active screen.
class dorv : public QObject
{
    Q_OBJECT
    QML_NAMED_ELEMENT(App)
    QML_UNCREATABLE("the application object")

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
    QQuickItem* activeScreen() const;
    int depth() const;

    // The view of a screen by its name, e.g. "uyelik".
    static QUrl screenUrl(const QString& name);
    // Tests put a stand-in view in place of a screen.
    void setScreenUrl(const QString& name, const QUrl& url) { m_screenUrls.insert(name, url); }

    // The first screen (the start view unless a test sets another).
    void setFirstScreen(const QUrl& url) { m_firstScreen = url; }
    // View transitions on push (tests switch them off).
    void setAnimated(bool on) { m_animated = on; }

    // Registers the embedded fonts under the family names the screens use:
    // "arabicFont" (Arabic and Hebrew), "gulim" (Korean) and "Roboto".
    static bool registerFonts();

public slots:
    // The device's back key: handed to the active screen.
    void backPressed();

private slots:
    void onDepthChanged();

signals:
    void screenPushed(QQuickItem* screen);

private:
    std::unique_ptr<QQmlEngine> m_ownEngine;
    QQmlEngine* m_engine = nullptr;
    QPointer<QQuickWindow> m_window;
    QPointer<QQuickItem> m_navigator;
    QUrl m_firstScreen;
    bool m_animated = true;
    bool m_pushedOver = false;
    bool m_resetting = false;
    std::unique_ptr<AlertPresenter> m_presenter;
    // The UI thread's database connection, kept for the app's life; its
    // learner updates upload the balance.
    std::shared_ptr<DbConnection> m_db;
    QList<QPointer<ViewData>> m_adopted;
    QHash<QString, QUrl> m_screenUrls;
};
