#pragma once

#include "SoruWidget.h"
#include "vuk/vukObject.h"

#include <QList>
#include <QUrl>

// The true-or-false question: the asked word's sound and one picture, its
// own or a neighbour's; "true" and "false" can each be pressed once and the
// verdict is the last press's. The view is yesno.qml.
class yesno : public SoruWidget
{
    Q_OBJECT
    QML_NAMED_ELEMENT(YesnoWidget)
    Q_PROPERTY(QList<vukObject> Paket READ Paket WRITE setPaket NOTIFY fieldChanged)
    Q_PROPERTY(int soruNo READ soruNo WRITE setSoruNo NOTIFY fieldChanged)
    // The index of the word whose picture is shown at first, and whether it is the asked one.
    Q_PROPERTY(int gosterilen READ gosterilen NOTIFY changed)
    Q_PROPERTY(bool ifade READ ifade NOTIFY changed)
    Q_PROPERTY(QUrl resim READ resim NOTIFY changed)
    Q_PROPERTY(bool imgtrue READ imgtrue NOTIFY changed)
    Q_PROPERTY(bool imgwrong READ imgwrong NOTIFY changed)
    Q_PROPERTY(bool dogruEnabled READ dogruEnabled NOTIFY changed)
    Q_PROPERTY(bool yanlisEnabled READ yanlisEnabled NOTIFY changed)
    // Colour names ("Green", "Red") of the pressed buttons' texts and of the frame; empty when unchanged.
    Q_PROPERTY(QString dogruRenk READ dogruRenk NOTIFY changed)
    Q_PROPERTY(QString yanlisRenk READ yanlisRenk NOTIFY changed)
    Q_PROPERTY(QString cerceveRenk READ cerceveRenk NOTIFY changed)

public:
    explicit yesno(QQuickItem* parent = nullptr);

    QList<vukObject> Paket() const { return m_paket; }
    void setPaket(const QList<vukObject>& paket);
    int soruNo() const { return m_soruNo; }
    void setSoruNo(int index);

    int gosterilen() const { return m_gosterilen; }
    bool ifade() const { return m_gosterilen == m_soruNo; }
    QUrl resim() const { return m_resim; }
    bool imgtrue() const { return m_imgtrue; }
    bool imgwrong() const { return m_imgwrong; }
    bool dogruEnabled() const { return m_dogruEnabled; }
    bool yanlisEnabled() const { return m_yanlisEnabled; }
    QString dogruRenk() const { return m_dogruRenk; }
    QString yanlisRenk() const { return m_yanlisRenk; }
    QString cerceveRenk() const { return m_cerceveRenk; }

    // btnDogru and btnYanlis.
    Q_INVOKABLE void dogruBas();
    Q_INVOKABLE void yanlisBas();
    // The end of the rotation effect `don`: both marks hide.
    Q_INVOKABLE void donBitti();

    static QUrl viewUrl() { return QUrl(QStringLiteral("qrc:/Dorv/component/testler/yesno.qml")); }

signals:
    void fieldChanged();
    void changed();

protected:
    void build() override;

private:
    QUrl pictureOf(int index) const;

    QList<vukObject> m_paket;
    int m_soruNo = 0;
    int m_gosterilen = 0;
    QUrl m_resim;
    bool m_imgtrue = false;
    bool m_imgwrong = false;
    bool m_dogruEnabled = true;
    bool m_yanlisEnabled = true;
    QString m_dogruRenk;
    QString m_yanlisRenk;
    QString m_cerceveRenk;
};
