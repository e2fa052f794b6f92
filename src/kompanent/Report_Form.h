#pragma once

#include "Alerts/PopupDialog.h"
#include "vuk/LevelObj.h"
#include "vuk/UserObj.h"
#include "vuk/langObje.h"

#include <QPointer>
#include <QString>
#include <QtQml/qqmlregistration.h>

// The content report form: the learner ticks what does not match in one word
// of a level (its sound, its picture, its text) and may add words; send
// reports it to the web service, and the form closes with commit true once
// the service has answered. 70% by 60% of the screen, centred, over the
// screen dimmed to 0.3; its close picture closes it without sending.
class Report_Form : public PopupDialog
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("opened by PopupDialog::open")
    Q_PROPERTY(bool soundMistake READ soundMistake WRITE setSoundMistake NOTIFY formChanged)
    Q_PROPERTY(bool imageMistake READ imageMistake WRITE setImageMistake NOTIFY formChanged)
    Q_PROPERTY(bool wordMistake READ wordMistake WRITE setWordMistake NOTIFY formChanged)
    Q_PROPERTY(QString txtMessage READ txtMessage WRITE setTxtMessage NOTIFY formChanged)
    // The empty-report message is open: it shows alone, over the hidden screen.
    Q_PROPERTY(bool covered READ covered NOTIFY coveredChanged)

public:
    static constexpr qreal WidthFraction = 0.7;
    static constexpr qreal HeightFraction = 0.6;

    // Set before show: the level, the two languages, the word's index in the
    // level (from 0) and the learner.
    QPointer<LevelObj> levelObje;
    QPointer<langObje> mainLang;
    QPointer<langObje> learningLang;
    int soruNo = 0;
    UserObj user;

    // The report's text: the ticked categories in the order sound, picture,
    // word text, each with its trailing blank, then the learner's words.
    static QString message(bool sound, bool image, bool word, const QString& text);

    bool soundMistake() const { return m_sound; }
    void setSoundMistake(bool on);
    bool imageMistake() const { return m_image; }
    void setImageMistake(bool on);
    bool wordMistake() const { return m_word; }
    void setWordMistake(bool on);
    QString txtMessage() const { return m_text; }
    void setTxtMessage(const QString& text);
    bool covered() const { return m_covered; }

    // btnSend: one report per tap; an empty one is refused with a message.
    Q_INVOKABLE void send();
    // kapat.
    Q_INVOKABLE void closeForm() { finish(false, {}, true); }

signals:
    void formChanged();
    void coveredChanged();

protected:
    QUrl viewUrl() const override { return QUrl(QStringLiteral("qrc:/Dorv/kompanent/Report_Form.qml")); }
    void afterOpen() override { setScreenOpacity(0.3); }

private:
    friend class PopupDialog;
    Report_Form() = default;

    bool m_sound = false;
    bool m_image = false;
    bool m_word = false;
    QString m_text;
    bool m_covered = false;
};
