#pragma once

#include "PopupDialog.h"

// The yes/no dialog: a message, yes (commit true) and no (commit false).
class evethayir : public PopupDialog
{
    Q_OBJECT
    QML_NAMED_ELEMENT(Evethayir)
    QML_UNCREATABLE("opened by PopupDialog::open")
    Q_PROPERTY(QString _yes READ yesText NOTIFY shownChanged)
    Q_PROPERTY(QString _no READ noText NOTIFY shownChanged)
    Q_PROPERTY(QString ikon MEMBER ikon NOTIFY shownChanged)

public:
    QString ikon; // callers set "question"; nothing is shown for it
    QString yesText() const { return m_yes; }
    QString noText() const { return m_no; }
    Q_INVOKABLE void yesPressed() { finish(true, {}, true); }
    Q_INVOKABLE void noPressed() { finish(false, {}, true); }

protected:
    QUrl viewUrl() const override { return QUrl(QStringLiteral("qrc:/Dorv/Alerts/evethayir.qml")); }
    void prepare() override;
    void beforeOpen() override { setScreenOpacity(0.3); }

private:
    friend class PopupDialog;
    evethayir() = default;
    QString m_yes;
    QString m_no;
};
