#pragma once

#include "PopupDialog.h"

// The OK alert: a status picture, the message and "Tamam", over the hidden screen.
class tamam : public PopupDialog
{
    Q_OBJECT
    QML_NAMED_ELEMENT(Tamam)
    QML_UNCREATABLE("opened by PopupDialog::open")
    Q_PROPERTY(QString _ok READ okText CONSTANT)

public:
    // Fixed in every locale.
    QString okText() const { return QStringLiteral("Tamam"); }
    Q_INVOKABLE void yesPressed() { finish(true, {}, true); }

protected:
    QUrl viewUrl() const override { return QUrl(QStringLiteral("qrc:/Dorv/Alerts/tamam.qml")); }
    void beforeOpen() override { setScreenOpacity(0); }

private:
    friend class PopupDialog;
    tamam() = default;
};
