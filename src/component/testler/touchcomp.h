#pragma once

#include "NesneModel.h"
#include "SoruWidget.h"
#include "vuk/vukObject.h"

#include <QList>

#include "touchme.h"

// The listening question: the asked word's sound and four numbered picture
// tiles of its block of four, in two rows. A tap on the right picture locks
// the widget; a wrong one marks its tile, which fades and is disabled. The
// view is touchcomp.qml.
class touchcomp : public SoruWidget
{
    Q_OBJECT
    QML_NAMED_ELEMENT(TouchcompWidget)
    Q_PROPERTY(QList<vukObject> myPaket READ myPaket WRITE setMyPaket NOTIFY fieldChanged)
    Q_PROPERTY(int sorulacak READ sorulacak WRITE setSorulacak NOTIFY fieldChanged)
    Q_PROPERTY(int siksayi READ siksayi WRITE setSiksayi NOTIFY fieldChanged)
    Q_PROPERTY(NesneModel* ilksira READ ilksira CONSTANT)
    Q_PROPERTY(NesneModel* ikincisira READ ikincisira CONSTANT)
    Q_PROPERTY(bool kilitli READ kilitli NOTIFY kilitliChanged)
    // Durations of the tile's fade after a wrong tap and of its fade-in.
    Q_PROPERTY(int solmaSuresi READ solmaSuresi CONSTANT)
    Q_PROPERTY(int gelSuresi READ gelSuresi CONSTANT)

public:
    explicit touchcomp(QQuickItem* parent = nullptr);

    QList<vukObject> myPaket() const { return m_paket; }
    void setMyPaket(const QList<vukObject>& paket);
    int sorulacak() const { return m_sorulacak; }
    void setSorulacak(int index);
    int siksayi() const { return m_siksayi; }
    void setSiksayi(int count);

    NesneModel* ilksira() const { return m_ilksira; }
    NesneModel* ikincisira() const { return m_ikincisira; }
    bool kilitli() const { return m_kilitli; }
    int solmaSuresi() const;
    int gelSuresi() const;

    // A tap on a tile's picture.
    Q_INVOKABLE void dokun(touchme* tile);
    // The view's fade of a wrongly tapped tile ended.
    Q_INVOKABLE void solmaBitti(touchme* tile);

    QList<touchme*> tiles() const;
    static QUrl viewUrl() { return QUrl(QStringLiteral("qrc:/Dorv/component/testler/touchcomp.qml")); }

signals:
    void fieldChanged();
    void kilitliChanged();

protected:
    void build() override;

private:
    QList<vukObject> m_paket;
    int m_sorulacak = 0;
    int m_siksayi = 4;
    vukObject m_asked;
    NesneModel* m_ilksira;
    NesneModel* m_ikincisira;
    bool m_kilitli = false;
};
