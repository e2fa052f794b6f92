#pragma once

#include "vuk/UserObj.h"
#include "vuk/ViewData.h"
#include "vuk/langObje.h"

#include <QPointer>
#include <QQuickItem>
#include <QUrl>
#include <QtQml/qqmlregistration.h>

class QJsonObject;
class QParallelAnimationGroup;
class SqLiteService;

// The membership screen: hosts the onboarding pages one at a time, slides from
// one to the next, keeps the learner record that the pages fill in, and makes
// the learner local in one step (goToNextPage).
class uyelik : public QQuickItem
{
    Q_OBJECT
    QML_NAMED_ELEMENT(Uyelik)
    Q_PROPERTY(ViewData* viewData READ viewData WRITE setViewData NOTIFY viewDataChanged)
    Q_PROPERTY(UserObj user READ userValue WRITE setUser NOTIFY userChanged)
    // Set by the view: the header logo, the information panel, the page area.
    Q_PROPERTY(QQuickItem* logo READ logo WRITE setLogo NOTIFY logoChanged)
    Q_PROPERTY(QQuickItem* infoPanel READ infoPanel WRITE setInfoPanel NOTIFY infoPanelChanged)
    Q_PROPERTY(QQuickItem* wrapper READ wrapper WRITE setWrapper NOTIFY wrapperChanged)
    Q_PROPERTY(QQuickItem* currentPage READ currentPage NOTIFY currentPageChanged)
    Q_PROPERTY(Completion completion READ completion NOTIFY completionChanged)
    Q_PROPERTY(bool screenLeft READ isLeft NOTIFY leftChanged)

public:
    enum Completion {
        NotStarted,
        LocalWritten,    // learner active and stored, level rows under way
        LevelsRequested, // rows exist, progress requested from the server
        Finished,        // level list pushed
        Stopped          // a local step failed; the learner stays on the page
    };
    Q_ENUM(Completion)

    explicit uyelik(QQuickItem* parent = nullptr);
    ~uyelik() override;

    // The view of an onboarding page by name ("SelectMainLang"), or a URL as it is.
    static QUrl pageUrl(const QString& page);
    static QUrl levelListUrl();
    // Length of the page slide in ms before time scaling.
    static constexpr int slideMs = 1000;

    ViewData* viewData() const { return m_viewData; }
    void setViewData(ViewData* data);

    // The learner record every page reads and fills in place.
    UserObj& user() { return m_user; }
    const UserObj& user() const { return m_user; }
    UserObj userValue() const { return m_user; }
    void setUser(const UserObj& user);

    QQuickItem* logo() const { return m_logo; }
    void setLogo(QQuickItem* item);
    QQuickItem* infoPanel() const { return m_infoPanel; }
    void setInfoPanel(QQuickItem* item);
    QQuickItem* wrapper() const { return m_wrapper; }
    void setWrapper(QQuickItem* item);
    QQuickItem* currentPage() const { return m_current; }
    Completion completion() const { return m_completion; }
    // The screen was left (back key, another screen pushed): late replies do nothing.
    bool isLeft() const { return m_left; }

    // Makes the page from its view (mainPage set to this screen) and slides it in.
    Q_INVOKABLE QQuickItem* goTo(const QString& page);
    // Slides in a page made elsewhere; the screen takes it over.
    Q_INVOKABLE void goTo(QQuickItem* page);
    // Ends onboarding with the current learner record; callers have created
    // the learner's users row and set id, mainlang and learninglang.
    Q_INVOKABLE void goToNextPage();
    // Returns the navigator to its first screen, the start view.
    Q_INVOKABLE void returnToStart();
    // Device back key: closes the popups without id; the navigator goes back.
    Q_INVOKABLE void backKey();
    // The navigator took the screen off: nothing more happens here.
    Q_INVOKABLE void leave();

    // Shown to the learner when a step of the completion fails.
    static QString failureText(const QString& what);

signals:
    void viewDataChanged();
    void userChanged();
    void logoChanged();
    void infoPanelChanged();
    void wrapperChanged();
    void currentPageChanged();
    void completionChanged();
    void leftChanged();
    // The level list is pushed (the navigator does it) with viewData.
    void pushRequested(const QUrl& url);
    // The navigator is sent back to its first screen.
    void returnToStartRequested();

protected:
    void componentComplete() override;
    void geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) override;

private:
    void showFirstPage();
    void placeFirstPage();
    QQuickItem* makePage(const QUrl& url);
    void slideIn(QQuickItem* page);
    void onLevelRowsReady();
    void onLevelReply(bool ok, const QString& body, int langId);
    // The progress of the learner in langId; entries for anyone else are skipped.
    void applyLevels(const QJsonObject& reply, int langId);
    void pushLevelList();
    void stop(const QString& why);
    void setCompletion(Completion c);

    QPointer<ViewData> m_viewData;
    UserObj m_user;
    QPointer<QQuickItem> m_logo;
    QPointer<QQuickItem> m_infoPanel;
    QPointer<QQuickItem> m_wrapper;
    QPointer<QQuickItem> m_current;
    QPointer<QQuickItem> m_previous;
    QPointer<QQuickItem> m_first;
    QPointer<QParallelAnimationGroup> m_slide;
    SqLiteService* m_db = nullptr;
    QPointer<langObje> m_learnLang;
    QPointer<QObject> m_levelRequest;
    QPointer<QObject> m_wait;
    Completion m_completion = NotStarted;
    bool m_left = false;
    bool m_pushed = false;
};
