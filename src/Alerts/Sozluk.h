#pragma once

#include "PopupDialog.h"
#include "main/services/YandexTranslate.h"
#include "vuk/langObje.h"

#include <QPointer>
#include <QtQml/qqmlregistration.h>

// The dictionary: translates what the learner types from the main language
// into the learning language, or back after a swap, through the translation
// service. Every request runs on its own client; only the newest one's reply
// is shown, and a newest request that fails says so.
class Sozluk : public PopupDialog
{
    Q_OBJECT
    QML_NAMED_ELEMENT(Sozluk)
    QML_UNCREATABLE("opened by Sozluk::open")
    Q_PROPERTY(QString _yes READ yesText NOTIFY shownChanged)
    Q_PROPERTY(QString _no READ noText NOTIFY shownChanged)
    // The source and the target language's Turkish names.
    Q_PROPERTY(QString txtfrom READ txtfrom NOTIFY directionChanged)
    Q_PROPERTY(QString txtto READ txtto NOTIFY directionChanged)
    // The direction for the service: source code, "-", target code.
    Q_PROPERTY(QString dilcifti READ dilcifti NOTIFY directionChanged)
    Q_PROPERTY(QString result READ result NOTIFY resultChanged)
    // The shown result tells of a failed request.
    Q_PROPERTY(bool failed READ failed NOTIFY resultChanged)
    Q_PROPERTY(bool busy READ busy NOTIFY busyChanged)

public:
    ~Sozluk() override;

    // Opens the dictionary over the active screen with copies of the main and
    // the learning language (null when there is no screen).
    static Sozluk* open(const langObje& main, const langObje& learning);
    // The code the service knows for a language's sortlang.
    static QString translationCode(const QString& sortlang);

    QString yesText() const { return m_yes; }
    QString noText() const { return m_no; }
    QString txtfrom() const;
    QString txtto() const;
    QString dilcifti() const;
    QString result() const { return m_result; }
    bool failed() const { return m_failed; }
    bool busy() const { return m_pending != nullptr; }

    // The button yes: translates the text as typed, also when empty.
    Q_INVOKABLE void translate(const QString& text);
    // imgChange: reverses the direction, then translates the text.
    Q_INVOKABLE void swap(const QString& text);
    // The button no.
    Q_INVOKABLE void closePressed();

signals:
    void directionChanged();
    void resultChanged();
    void busyChanged();

protected:
    QUrl viewUrl() const override { return QUrl(QStringLiteral("qrc:/Dorv/Alerts/Sozluk.qml")); }
    void prepare() override;
    void afterOpen() override { setScreenOpacity(0.2); }
    void dispose() override;

private:
    friend class PopupDialog;
    Sozluk();
    void setLanguages(const langObje& main, const langObje& learning);
    const langObje* source() const { return m_reversed ? m_lang2 : m_lang1; }
    const langObje* target() const { return m_reversed ? m_lang1 : m_lang2; }
    void answered(YandexTranslate* client, bool ok);
    void showResult(const QString& text, bool failed);

    langObje* m_lang1 = nullptr;
    langObje* m_lang2 = nullptr;
    bool m_reversed = false;
    // The newest request; older ones finish unheard.
    QPointer<YandexTranslate> m_pending;
    QString m_yes;
    QString m_no;
    QString m_result;
    bool m_failed = false;
};
