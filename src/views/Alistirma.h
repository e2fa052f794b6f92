#pragma once

#include "SoruEkrani.h"

#include <QPointer>

class FacebookHelper;

// The walk of the listening, reading and writing practice: the level's 40
// words in wordID order, one question each, resumed at the step's counter in
// the level record, which counts the items answered right (40 = done) and is
// stored at each right answer. A finished practice can be run again without
// touching its counter. After the 40th item the success screen follows. No
// word score or point changes here.
class Alistirma : public SoruEkrani
{
    Q_OBJECT
    QML_ANONYMOUS
    Q_PROPERTY(int sira READ sira NOTIFY siraChanged)
    Q_PROPERTY(bool tamamlandimi READ tamamlandimi NOTIFY siraChanged)

public:
    // What sets one practice apart from the others.
    struct Tur
    {
        const char* soruType;   // the widget's question type code
        const char* skillKey;   // "alerts": the skill's name
        const char* successKey; // "alerts": the success message
        const char* game;       // written as the navigation object's game
        int (LevelObj::*counter)() const;
        void (LevelObj::*setCounter)(int);
    };

    explicit Alistirma(const Tur& tur, QQuickItem* parent = nullptr);

    int sira() const { return m_sira; }
    bool tamamlandimi() const { return m_tamamlandimi; }
    const Tur& tur() const { return m_tur; }

signals:
    void siraChanged();

protected:
    void create() override;
    void judge(int cevap) override;
    std::optional<vukObject> askedWord() const override;

private:
    void begin(int from);
    void showItem();
    void setProgress();

    Tur m_tur;
    QList<vukObject> m_paket;
    int m_sira = 0;
    bool m_tamamlandimi = false;
    QPointer<FacebookHelper> m_facebook;
};
