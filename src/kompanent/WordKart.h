#pragma once

#include "Alerts/PopupDialog.h"
#include "vuk/ViewData.h"
#include "vuk/vukObject.h"

#include <QPointer>
#include <QString>
#include <QUrl>
#include <QtQml/qqmlregistration.h>

// The word card: a word's picture and its learning-language text, which a
// tap turns to the main-language text and back; the picture or the replay
// button plays the word's sound. 80% of the screen, centred, over the screen
// dimmed to 0.3; only its close picture closes it.
class WordKart : public PopupDialog
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the word results panel")
    Q_PROPERTY(QUrl imaj READ imaj NOTIFY cardChanged)
    Q_PROPERTY(QString txt READ txt NOTIFY cardChanged)
    Q_PROPERTY(QString fontFamily READ fontFamily NOTIFY cardChanged)
    Q_PROPERTY(int fontSize READ fontSize NOTIFY cardChanged)
    Q_PROPERTY(bool mainSide READ mainSide NOTIFY cardChanged)

public:
    explicit WordKart(QObject* parent = nullptr) : PopupDialog(parent) {}

    // Chooses the font family of each side; set before show.
    QPointer<ViewData> veriler;

    // The font size of a text on a card `width` wide: by bands of its length.
    static int sizeFor(const QString& text, qreal width);
    static qreal factorFor(qsizetype length);
    // "gulim" for Korean ("kr"), "arabicFont" for every other language.
    static QString familyFor(const QString& sortlang);

    // Opens the card for the word over the active screen; returns at once.
    void show(const vukObject& item);

    vukObject item() const { return m_item; }
    QUrl imaj() const;
    QString txt() const { return m_main ? m_item.mainword : m_item.learningword; }
    QString fontFamily() const;
    int fontSize() const { return sizeFor(txt(), width()); }
    bool mainSide() const { return m_main; }

    // A tap on the word or on the turn button.
    Q_INVOKABLE void turn();
    // A tap on the picture or on the replay button.
    Q_INVOKABLE void replay();
    // The close picture.
    Q_INVOKABLE void closeCard() { finish(true, {}, true); }

signals:
    void cardChanged();

protected:
    QUrl viewUrl() const override { return QUrl(QStringLiteral("qrc:/Dorv/kompanent/WordKart.qml")); }
    QRectF placeFor(const QSizeF& screen) const override;
    void afterOpen() override { setScreenOpacity(0.3); }

private:
    using PopupDialog::show;
    vukObject m_item;
    bool m_main = false;
};
