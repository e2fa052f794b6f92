#pragma once

#include "PopupDialog.h"
#include "vuk/UserObj.h"
#include "vuk/langObje.h"

#include <QPointer>
#include <QtQml/qqmlregistration.h>

// The settings dialog over the level list. For now it shows its title and
// closes; the settings themselves come with the dialog's own work.
class ayarlar : public PopupDialog
{
    Q_OBJECT
    QML_NAMED_ELEMENT(Ayarlar)
    QML_UNCREATABLE("opened by PopupDialog::open")
    Q_PROPERTY(QString title READ title NOTIFY shownChanged)
    Q_PROPERTY(QString closeText READ closeText NOTIFY shownChanged)

public:
    // Set before it opens: the learner and the learning language.
    UserObj user;
    QPointer<langObje> learnl;

    QString title() const { return m_title; }
    QString closeText() const { return m_close; }
    Q_INVOKABLE void closePressed() { finish(false, {}, true); }

protected:
    QUrl viewUrl() const override { return QUrl(QStringLiteral("qrc:/Dorv/Alerts/ayarlar.qml")); }
    void prepare() override;
    void afterOpen() override { setScreenOpacity(0.2); }

private:
    friend class PopupDialog;
    ayarlar() = default;
    QString m_title;
    QString m_close;
};
