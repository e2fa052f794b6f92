#pragma once

#include "component/membership/OnboardingFlow.h"
#include "views/MembershipPages.h"
#include "vuk/ViewData.h"

#include <QPointer>
#include <QQuickItem>
#include <QUrl>
#include <QtQml/qqmlregistration.h>

// The membership screen: hosts the onboarding pages one at a time and slides
// from one to the next. It holds which pages stand and where (the view lays
// them out and runs the slides); the visit itself, the learner record and the
// completion live in its flow, which every page is given.
class uyelik : public QQuickItem
{
    Q_OBJECT
    QML_NAMED_ELEMENT(Uyelik)
    Q_PROPERTY(ViewData* viewData READ viewData WRITE setViewData NOTIFY viewDataChanged)
    Q_PROPERTY(OnboardingFlow* flow READ flow CONSTANT)
    Q_PROPERTY(MembershipPages* pages READ pages CONSTANT)
    Q_PROPERTY(QQuickItem* currentPage READ currentPage NOTIFY currentPageChanged)
    // The header logo shows until the first slide.
    Q_PROPERTY(bool logoShown READ logoShown NOTIFY slideChanged)
    // The information panel slides out with the first slide and goes when it ends.
    Q_PROPERTY(bool infoPanelOut READ infoPanelOut NOTIFY slideChanged)
    Q_PROPERTY(bool infoPanelShown READ infoPanelShown NOTIFY slideChanged)
    // Length of a slide in ms.
    Q_PROPERTY(int slideDuration READ slideDuration CONSTANT)

public:
    explicit uyelik(QQuickItem* parent = nullptr);
    ~uyelik() override;

    // The view of an onboarding page by name ("SelectMainLang"), or a URL as it is.
    static QUrl pageUrl(const QString& page);
    // Length of the page slide in ms before time scaling.
    static constexpr int slideMs = 1000;

    ViewData* viewData() const { return m_viewData; }
    void setViewData(ViewData* data);
    OnboardingFlow* flow() const { return m_flow; }
    MembershipPages* pages() const { return m_pages; }
    QQuickItem* currentPage() const { return m_current; }
    bool logoShown() const { return m_logoShown; }
    bool infoPanelOut() const { return m_infoOut; }
    bool infoPanelShown() const { return m_infoShown; }
    int slideDuration() const;

    // Shows a new page with the slide; returns it once the view has made it.
    Q_INVOKABLE QQuickItem* goTo(const QString& page);
    // Device back key: closes the popups without id; the navigator goes back.
    Q_INVOKABLE void backKey();
    // The navigator took the screen off: nothing more happens here.
    Q_INVOKABLE void leave();

    // For the view: the page of a row has been made (flow already set).
    Q_INVOKABLE void pageLoaded(int serial, QQuickItem* page);
    // For the view: the slide of the page of a row has ended.
    Q_INVOKABLE void slideFinished(int serial);

signals:
    void viewDataChanged();
    void currentPageChanged();
    void slideChanged();

protected:
    void componentComplete() override;

private:
    QPointer<ViewData> m_viewData;
    OnboardingFlow* m_flow = nullptr;
    MembershipPages* m_pages = nullptr;
    QPointer<QQuickItem> m_current;
    int m_currentSerial = -1;
    bool m_logoShown = true;
    bool m_infoOut = false;
    bool m_infoShown = true;
};
