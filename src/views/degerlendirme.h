#pragma once

#include "SoruEkrani.h"

// The assessment, the last step of a level: an endless series of questions of
// random types on the level's words, lower-scored words first. Only a
// question's first answer counts: a right one raises the word's score by 1 up
// to 2. The counter starts at the sum of the stored scores; while the level is
// not complete the level is saved and sent after every right first answer,
// and once the counter reaches 80 the success screen follows.
class degerlendirme : public SoruEkrani
{
    Q_OBJECT
    QML_NAMED_ELEMENT(Degerlendirme)
    Q_PROPERTY(int levelPoint READ levelPoint NOTIFY questionChanged)
    Q_PROPERTY(QString soruType READ soruType NOTIFY questionChanged)
    Q_PROPERTY(int sira READ sira NOTIFY questionChanged)

public:
    static constexpr int MaxPoints = 80;
    static constexpr int MaxScore = 2;
    static constexpr int EndMs = 3000;

    explicit degerlendirme(QQuickItem* parent = nullptr);

    int levelPoint() const { return m_levelPoint; }
    QString soruType() const { return m_soruType; }
    int sira() const { return m_sira; }
    // The question's first answer is still open.
    bool cevaplandimi() const { return m_cevaplandimi; }
    QList<vukObject> paket() const { return m_paket; }

signals:
    void questionChanged();

protected:
    void create() override;
    void judge(int cevap) override;
    std::optional<vukObject> askedWord() const override;

private:
    void nextQuestion();
    void raiseScore();
    void saveAndSend();
    void setProgress();

    QList<vukObject> m_paket;
    QString m_soruType;
    int m_sira = 0;
    int m_levelPoint = 0;
    bool m_cevaplandimi = false;
};
