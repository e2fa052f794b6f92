#pragma once

#include "PopupDialog.h"
#include "vuk/contentObje.h"

// The hint page: a level's HTML hint over the whole screen between a header and
// a footer holding OK. The page is placed 10 ms after show(); only then the
// header and footer (and so OK) appear. The page is shown as rich text with
// scripts, remote references and links taken out: nothing is fetched and
// nothing navigates.
class hintpop : public PopupDialog
{
    Q_OBJECT
    QML_NAMED_ELEMENT(Hintpop)
    QML_UNCREATABLE("made by the caller in C++")
    Q_PROPERTY(QString _yes READ yesText NOTIFY shownChanged)
    Q_PROPERTY(bool placed READ placed NOTIFY placedChanged)
    Q_PROPERTY(QRect webRect READ webRect NOTIFY placedChanged)
    Q_PROPERTY(int barHeight READ barHeight NOTIFY placedChanged)
    Q_PROPERTY(QString lblpart READ lblpart NOTIFY placedChanged)
    Q_PROPERTY(QString page READ page NOTIFY placedChanged)

public:
    explicit hintpop(QObject* parent = nullptr) : PopupDialog(parent) {}

    QPointer<contentObje> content; // the hint record, set before show()
    bool contiueAfterClose = false; // the commit flag that OK gives

    QString yesText() const { return m_yes; }
    bool placed() const { return m_placed; }
    QRect webRect() const { return m_webRect; }
    int barHeight() const { return m_barHeight; }
    QString lblpart() const { return m_lblpart; }
    QString page() const { return m_page; }

    Q_INVOKABLE void okPressed() { finish(contiueAfterClose, {}, false); }

    // The hint's markup without scripts, event handlers, embedded frames,
    // remote or local references and links.
    static QString safeHtml(const QString& html);

signals:
    void placedChanged();

protected:
    QUrl viewUrl() const override { return QUrl(QStringLiteral("qrc:/Dorv/Alerts/hintpop.qml")); }
    QRectF placeFor(const QSizeF& s) const override { return QRectF(0, 0, s.width(), s.height()); }
    void prepare() override;
    void beforeOpen() override;
    void dispose() override;

private:
    void place();

    QString m_yes;
    bool m_placed = false;
    QRect m_webRect;
    int m_barHeight = 0;
    QString m_lblpart;
    QString m_page;
};
