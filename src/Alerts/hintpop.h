#pragma once

#include "PopupDialog.h"
#include "vuk/contentObje.h"

#include <QUrl>

// The hint page: a level's HTML hint in a web view over the whole screen,
// between a header and a footer holding OK. The page is placed 10 ms after
// the dialog opens; only then the header and footer (and so OK) appear. The
// page keeps its pictures and styles; it runs no script and never navigates
// away.
class hintpop : public PopupDialog
{
    Q_OBJECT
    QML_NAMED_ELEMENT(Hintpop)
    QML_UNCREATABLE("opened by PopupDialog::open")
    Q_PROPERTY(QString _yes READ yesText NOTIFY shownChanged)
    Q_PROPERTY(bool placed READ placed NOTIFY placedChanged)
    // The application window's size when the page was placed: the view cuts
    // the page's rectangle and the bars from it.
    Q_PROPERTY(QSizeF stageSize READ stageSize NOTIFY placedChanged)
    Q_PROPERTY(QString lblpart READ lblpart NOTIFY placedChanged)
    Q_PROPERTY(QString page READ page NOTIFY placedChanged)
    Q_PROPERTY(QUrl pageBase READ pageBase NOTIFY placedChanged)

public:
    QPointer<contentObje> content; // the hint record, set before show()
    bool contiueAfterClose = false; // the commit flag that OK gives
    // Where the page's relative pictures are fetched from (the content server).
    QUrl baseUrl;

    QString yesText() const { return m_yes; }
    bool placed() const { return m_placed; }
    QSizeF stageSize() const { return m_stageSize; }
    QString lblpart() const { return m_lblpart; }
    QString page() const { return m_page; }
    QUrl pageBase() const { return baseUrl; }

    Q_INVOKABLE void okPressed() { finish(contiueAfterClose, {}, false); }

    // The hint as the web view gets it: our viewport and default styles, a
    // policy that runs no script and loads only pictures and styles from the
    // web, then the hint's markup without scripts, event handlers, frames,
    // forms, links and references to anything but web addresses.
    static QString safeHtml(const QString& html);

signals:
    void placedChanged();

protected:
    QUrl viewUrl() const override { return QUrl(QStringLiteral("qrc:/Dorv/Alerts/hintpop.qml")); }
    void prepare() override;
    void beforeOpen() override;
    void dispose() override;

private:
    friend class PopupDialog;
    hintpop() = default;
    void place();

    QString m_yes;
    bool m_placed = false;
    QSizeF m_stageSize;
    QString m_lblpart;
    QString m_page;
};
