#pragma once

#include "NesneModel.h"
#include "SoruWidget.h"
#include "vuk/ViewData.h"
#include "vuk/vukObject.h"

#include <QList>
#include <QPointer>
#include <QUrl>

#include "quizsecenek.h"

// The reading question: the asked word's picture and four numbered options,
// the learning texts of its block of four. A tap on an option judges it; the
// right one locks the widget. The view is PopQuiz.qml.
class PopQuiz : public SoruWidget
{
    Q_OBJECT
    QML_NAMED_ELEMENT(PopQuizWidget)
    Q_PROPERTY(QList<vukObject> Paket READ Paket WRITE setPaket NOTIFY fieldChanged)
    Q_PROPERTY(int soruNo READ soruNo WRITE setSoruNo NOTIFY fieldChanged)
    Q_PROPERTY(ViewData* veriler READ veriler WRITE setVeriler NOTIFY fieldChanged)
    Q_PROPERTY(QUrl resim READ resim NOTIFY built)
    Q_PROPERTY(NesneModel* secenekler READ secenekler CONSTANT)
    Q_PROPERTY(bool rtl READ rtl NOTIFY built)
    Q_PROPERTY(QString fontFamily READ fontFamily NOTIFY built)
    Q_PROPERTY(QString sizeClass READ sizeClass NOTIFY built)
    Q_PROPERTY(bool kilitli READ kilitli NOTIFY kilitliChanged)

public:
    explicit PopQuiz(QQuickItem* parent = nullptr);

    QList<vukObject> Paket() const { return m_paket; }
    void setPaket(const QList<vukObject>& paket);
    int soruNo() const { return m_soruNo; }
    void setSoruNo(int index);
    ViewData* veriler() const { return m_veriler; }
    void setVeriler(ViewData* data);

    QUrl resim() const { return m_resim; }
    NesneModel* secenekler() const { return m_secenekler; }
    bool rtl() const { return m_rtl; }
    QString fontFamily() const { return m_fontFamily; }
    QString sizeClass() const { return m_sizeClass; }
    bool kilitli() const { return m_kilitli; }

    // A tap on an option row.
    Q_INVOKABLE void sec(quizsecenek* row);

    // The style class of the asked word's text length.
    static QString sizeClassFor(qsizetype length);
    static QUrl viewUrl() { return QUrl(QStringLiteral("qrc:/Dorv/component/testler/PopQuiz.qml")); }

signals:
    void fieldChanged();
    void built();
    void kilitliChanged();

protected:
    void build() override;
    void resized() override;

private:
    QList<vukObject> m_paket;
    int m_soruNo = 0;
    QPointer<ViewData> m_veriler;
    vukObject m_asked;
    QUrl m_resim;
    NesneModel* m_secenekler;
    bool m_rtl = false;
    QString m_fontFamily;
    QString m_sizeClass = QStringLiteral("title");
    bool m_kilitli = false;
};
