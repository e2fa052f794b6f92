#pragma once

#include "NesneModel.h"
#include "SoruWidget.h"
#include "vuk/ViewData.h"
#include "vuk/vukObject.h"

#include <QPointer>
#include <QStringList>

// One tile of the building question: a piece of the text and its style.
class makeSentenceParca : public QObject
{
    Q_OBJECT
    QML_NAMED_ELEMENT(ParcaData)
    QML_UNCREATABLE("made by makeSentence")
    Q_PROPERTY(QString text READ text CONSTANT)
    // "lblStyle" in the source; "dogru" or "yanlis" in the target.
    Q_PROPERTY(QString stil READ stil NOTIFY stilChanged)

public:
    makeSentenceParca(const QString& text, QObject* parent) : QObject(parent), m_text(text) {}
    QString text() const { return m_text; }
    QString stil() const { return m_stil; }
    void setStil(const QString& stil);

signals:
    void stilChanged();

private:
    QString m_text;
    QString m_stil = QStringLiteral("lblStyle");
};

// The building question: the learner moves shuffled tiles from the source
// `kaynak` to the target `hedef`; in the kind "sentence" a tile is a word, in
// the kind "word" a letter of the longest word, which the prompt hides behind
// ".......". Emptying the source judges the order. The view is makeSentence.qml.
class makeSentence : public SoruWidget
{
    Q_OBJECT
    QML_NAMED_ELEMENT(MakeSentenceWidget)
    Q_PROPERTY(ViewData* veriler READ veriler WRITE setVeriler NOTIFY fieldChanged)
    Q_PROPERTY(vukObject soruItem READ soruItem WRITE setSoruItem NOTIFY fieldChanged)
    Q_PROPERTY(int soruNo READ soruNo WRITE setSoruNo NOTIFY fieldChanged)
    Q_PROPERTY(QString tur READ tur WRITE setTur NOTIFY fieldChanged)
    Q_PROPERTY(NesneModel* kaynak READ kaynak CONSTANT)
    Q_PROPERTY(NesneModel* hedef READ hedef CONSTANT)
    Q_PROPERTY(bool kelime READ kelime NOTIFY built)
    Q_PROPERTY(QString prompt READ prompt NOTIFY built)
    Q_PROPERTY(bool rtl READ rtl NOTIFY built)
    Q_PROPERTY(QString fontFamily READ fontFamily NOTIFY built)
    Q_PROPERTY(int tileFontSize READ tileFontSize NOTIFY sizesChanged)
    Q_PROPERTY(int promptFontSize READ promptFontSize NOTIFY sizesChanged)

public:
    explicit makeSentence(QQuickItem* parent = nullptr);

    ViewData* veriler() const { return m_veriler; }
    void setVeriler(ViewData* data);
    vukObject soruItem() const { return m_item; }
    void setSoruItem(const vukObject& item);
    int soruNo() const { return m_soruNo; }
    void setSoruNo(int index);
    QString tur() const { return m_tur; }
    void setTur(const QString& tur);

    NesneModel* kaynak() const { return m_kaynak; }
    NesneModel* hedef() const { return m_hedef; }
    bool kelime() const { return m_kelime; }
    QString prompt() const { return m_prompt; }
    bool rtl() const { return m_rtl; }
    QString fontFamily() const { return m_fontFamily; }
    int tileFontSize() const { return m_tileFontSize; }
    int promptFontSize() const { return m_promptFontSize; }
    QStringList answer() const { return m_answer; }

    // A tap on a tile, in either area.
    Q_INVOKABLE void dokun(makeSentenceParca* tile);

    // The pieces of a text in their right order and, for the kind "word",
    // the prompt with the hidden word replaced.
    struct Parcalar
    {
        QStringList pieces;
        QString prompt;
    };
    static Parcalar parcala(const QString& text, bool kelime);

    static QUrl viewUrl() { return QUrl(QStringLiteral("qrc:/Dorv/component/testler/makeSentence.qml")); }

signals:
    void fieldChanged();
    void built();
    void sizesChanged();

protected:
    void build() override;
    void resized() override;

private:
    void judge();

    QPointer<ViewData> m_veriler;
    vukObject m_item;
    int m_soruNo = 0;
    QString m_tur;
    NesneModel* m_kaynak;
    NesneModel* m_hedef;
    QList<makeSentenceParca*> m_tiles;
    QStringList m_answer;
    bool m_kelime = true;
    QString m_prompt;
    bool m_rtl = false;
    QString m_fontFamily;
    int m_tileFontSize = 0;
    int m_promptFontSize = 0;
};
