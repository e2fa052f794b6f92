#pragma once

#include <QAbstractListModel>
#include <QList>
#include <QUrl>
#include <QtQml/qqmlregistration.h>

// The pages that stand on the membership screen: the one on screen and, while
// a slide runs, the one leaving. The screen's view makes a page per row.
class MembershipPages : public QAbstractListModel
{
    Q_OBJECT
    QML_NAMED_ELEMENT(MembershipPages)
    QML_UNCREATABLE("owned by the membership screen")

public:
    enum Place {
        First, // the first page, centred in the lower half
        Slid   // a page that slides in from the left and fills the screen
    };
    Q_ENUM(Place)
    enum Role { UrlRole = Qt::UserRole + 1, SerialRole, PlaceRole, LeavingRole };

    explicit MembershipPages(QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    // Adds a page; the page on screen (if any) starts leaving, one that was
    // still leaving goes at once. Returns the new page's serial.
    int show(const QUrl& url, Place place);
    // Drops the pages that were leaving.
    void dropLeaving();
    int currentSerial() const { return m_rows.isEmpty() ? -1 : m_rows.constLast().serial; }

private:
    struct Row
    {
        QUrl url;
        int serial = 0;
        Place place = Slid;
        bool leaving = false; // slides out to the right, then goes
    };
    QList<Row> m_rows;
    int m_next = 1;
};
