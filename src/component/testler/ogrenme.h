#pragma once

#include "vuk/langObje.h"
#include "vuk/vukObject.h"

#include <QPointer>
#include <QQuickItem>
#include <QUrl>
#include <QtQml/qqmlregistration.h>

// The tutor's word card: the word's picture, its learning text large and its
// main text below, a replay button and a button that swaps the large text
// between the two languages. It plays nothing by itself and gives no
// verdict. The view is ogrenme.qml.
class ogrenme : public QQuickItem
{
    Q_OBJECT
    QML_NAMED_ELEMENT(OgrenmeCard)
    Q_PROPERTY(vukObject item READ item WRITE setItem NOTIFY fieldChanged)
    Q_PROPERTY(langObje* learningLang READ learningLang WRITE setLearningLang NOTIFY fieldChanged)
    Q_PROPERTY(langObje* mainLang READ mainLang WRITE setMainLang NOTIFY fieldChanged)
    Q_PROPERTY(QUrl resim READ resim NOTIFY fieldChanged)
    // txt: the large text, the learning word until translateit swaps it.
    Q_PROPERTY(QString txt READ txt NOTIFY txtChanged)
    Q_PROPERTY(bool ceviri READ ceviri NOTIFY txtChanged)
    Q_PROPERTY(int txtSize READ txtSize NOTIFY sizesChanged)
    Q_PROPERTY(bool txtRtl READ txtRtl NOTIFY fieldChanged)
    Q_PROPERTY(QString txtFamily READ txtFamily NOTIFY fieldChanged)
    Q_PROPERTY(QString txttr READ txttr NOTIFY fieldChanged)
    Q_PROPERTY(int txttrSize READ txttrSize NOTIFY sizesChanged)
    Q_PROPERTY(bool txttrRtl READ txttrRtl NOTIFY fieldChanged)
    Q_PROPERTY(QString txttrFamily READ txttrFamily NOTIFY fieldChanged)

public:
    explicit ogrenme(QQuickItem* parent = nullptr);

    vukObject item() const { return m_item; }
    void setItem(const vukObject& item);
    langObje* learningLang() const { return m_learning; }
    void setLearningLang(langObje* lang);
    langObje* mainLang() const { return m_main; }
    void setMainLang(langObje* lang);

    QUrl resim() const;
    QString txt() const { return m_ceviri ? m_item.mainword : m_item.learningword; }
    bool ceviri() const { return m_ceviri; }
    int txtSize() const { return m_txtSize; }
    bool txtRtl() const;
    QString txtFamily() const;
    QString txttr() const { return m_item.mainword; }
    int txttrSize() const { return m_txttrSize; }
    bool txttrRtl() const;
    QString txttrFamily() const;

    // playagain: the word's sound from its start, every other sound stopped.
    Q_INVOKABLE void playagain();
    // translateit: the large text swaps language; its size, direction and font stay.
    Q_INVOKABLE void translateit();

    // Fractions of the card's width by the length of each label's own text.
    static double txtFactor(qsizetype length);
    static double txttrFactor(qsizetype length);

    static QUrl viewUrl() { return QUrl(QStringLiteral("qrc:/Dorv/component/testler/ogrenme.qml")); }

signals:
    void fieldChanged();
    void txtChanged();
    void sizesChanged();

protected:
    void geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) override;

private:
    void resize();
    QString sortlang(const langObje* lang) const;

    vukObject m_item;
    QPointer<langObje> m_learning;
    QPointer<langObje> m_main;
    bool m_ceviri = false;
    int m_txtSize = 0;
    int m_txttrSize = 0;
};
