#include "Report_Form.h"

#include "Alerts/tamam.h"
#include "main/services/Login.h"
#include "platform/ResourceManager.h"

#include <QVariantMap>

QString Report_Form::message(bool sound, bool image, bool word, const QString& text)
{
    QString out;
    if (sound)
        out += QStringLiteral("Ses Uyumsuz ");
    if (image)
        out += QStringLiteral("Resim Uyumsuz ");
    if (word)
        out += QStringLiteral("Kelime Uyumsuz ");
    // Blanks only still count as words.
    return out + text;
}

void Report_Form::setSoundMistake(bool on)
{
    if (on == m_sound)
        return;
    m_sound = on;
    emit formChanged();
}

void Report_Form::setImageMistake(bool on)
{
    if (on == m_image)
        return;
    m_image = on;
    emit formChanged();
}

void Report_Form::setWordMistake(bool on)
{
    if (on == m_word)
        return;
    m_word = on;
    emit formChanged();
}

void Report_Form::setTxtMessage(const QString& text)
{
    if (text == m_text)
        return;
    m_text = text;
    emit formChanged();
}

void Report_Form::send()
{
    if (!isOpen())
        return;
    const QString text = message(m_sound, m_image, m_word, m_text);
    if (text.isEmpty()) {
        auto* empty = PopupDialog::open<tamam>(
            ResourceManager::instance()->getString(QStringLiteral("alerts"), QStringLiteral("ALERT_EMPTY_REPORT")));
        if (!empty)
            return;
        m_covered = true;
        emit coveredChanged();
        // Its OK lights the screen again; the form, still open, dims it as before.
        connect(empty, &PopupDialog::closed, this, [this] {
            m_covered = false;
            emit coveredChanged();
            if (isOpen())
                setScreenOpacity(0.3);
        });
        return;
    }
    // A client per tap: a second tap must not abandon the first report, and
    // a report under way still arrives when the form has closed.
    // A failure leaves the form open: the learner may send again or close it.
    Login* login = Login::detached();
    connect(login, &Login::success, this, [this] { finish(true, {}, true); });
    login->reports({{QStringLiteral("message"), text},
                    {QStringLiteral("learninglang"), levelObje ? levelObje->learninglangid() : 0},
                    {QStringLiteral("level"), levelObje ? levelObje->levelno() : 0},
                    {QStringLiteral("userid"), user.id},
                    {QStringLiteral("sira"), soruNo + 1}});
}
