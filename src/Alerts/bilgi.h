/*
 * Shows a message whose single button ends the dialog with commit true, and dims the screen behind
 * it to 0.2 once it is open.
 */
#pragma once

#include "PopupDialog.h"

// The information dialog: a message and OK.
class bilgi : public PopupDialog
{
    Q_OBJECT
    QML_NAMED_ELEMENT(Bilgi)
    QML_UNCREATABLE("opened by PopupDialog::open")
    Q_PROPERTY(QString _yes READ yesText NOTIFY shownChanged)

public:
    QString yesText() const { return m_yes; }
    Q_INVOKABLE void yesPressed() { finish(true, {}, true); }

protected:
    QUrl viewUrl() const override { return QUrl(QStringLiteral("qrc:/Dorv/Alerts/bilgi.qml")); }
    void prepare() override;
    void afterOpen() override { setScreenOpacity(0.2); }

private:
    friend class PopupDialog;
    // Private: the befriended PopupDialog creates the dialog.
    bilgi() = default;
    QString m_yes;
};
