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
// button plays the word's sound. 80% of the screen each way, centred, over
// the screen dimmed to 0.3; only its close picture closes it.
class WordKart : public PopupDialog
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("opened by WordKart::showCard")
    Q_PROPERTY(QSizeF cardSize READ cardSize NOTIFY shownChanged)
    Q_PROPERTY(QUrl imaj READ imaj NOTIFY cardChanged)
    Q_PROPERTY(QString txt READ txt NOTIFY cardChanged)
    Q_PROPERTY(QString fontFamily READ fontFamily NOTIFY cardChanged)
    Q_PROPERTY(int fontSize READ fontSize NOTIFY cardChanged)
    Q_PROPERTY(bool mainSide READ mainSide NOTIFY cardChanged)

public:
    static constexpr qreal SizeFraction = 0.8;

    // Chooses the font family of each side; set before the card opens.
    QPointer<ViewData> veriler;

    // The font size of a text on a card `width` wide: by bands of its length.
    static int sizeFor(const QString& text, qreal width);
    static qreal factorFor(qsizetype length);
    // "gulim" for Korean ("kr"), "arabicFont" for every other language.
    static QString familyFor(const QString& sortlang);

    // Opens the card for the word over the active screen, with the hosting
    // screen's navigation object; returns at once (null with no screen).
    static WordKart* showCard(const vukObject& item, ViewData* veriler);

    // The card's size: a fraction of the screen it opened over.
    QSizeF cardSize() const { return screenSize() * SizeFraction; }

    vukObject item() const { return m_item; }
    QUrl imaj() const;
    QString txt() const { return m_main ? m_item.mainword : m_item.learningword; }
    QString fontFamily() const;
    int fontSize() const { return sizeFor(txt(), cardSize().width()); }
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
    void afterOpen() override { setScreenOpacity(0.3); }

private:
    friend class PopupDialog;
    WordKart() = default;
    vukObject m_item;
    bool m_main = false;
};
