/*
 * Runs one true-or-false question. A new word list or question number is stored and passed on
 * through fieldsChanged(); build() picks the picture and resets the state, and the two press
 * methods judge it against ifade(). Each button disables itself on its first press, and a later
 * press on the other overwrites the answer through setCevap().
 */
#include "yesno.h"

#include "main/sound/Sescal.h"
#include "platform/SoundDevices.h"
#include "testler/EvetHayirServis.h"

yesno::yesno(QQuickItem* parent) : SoruWidget(parent) {}

void yesno::setPaket(const QList<vukObject>& paket)
{
    m_paket = paket;
    emit fieldChanged();
    fieldsChanged();
}

void yesno::setSoruNo(int index)
{
    if (m_soruNo == index)
        return;
    m_soruNo = index;
    emit fieldChanged();
    fieldsChanged();
}

QUrl yesno::pictureOf(int index) const
{
    const QString img = m_paket.value(index).img;
    return img.isEmpty() ? QUrl() : Sescal::resolve(img);
}

void yesno::build()
{
    const QList<int> candidates = EvetHayirServis().yesnosiklari(m_soruNo);
    // An empty candidate list falls back to the asked word, which makes ifade() true.
    m_gosterilen = candidates.value(0, m_soruNo);
    m_imgtrue = m_imgwrong = false;
    m_dogruEnabled = m_yanlisEnabled = true;
    m_dogruRenk.clear();
    m_yanlisRenk.clear();
    m_cerceveRenk.clear();
    setCevap(0);
    playWord(m_paket.value(m_soruNo).ses);
    m_resim = pictureOf(m_gosterilen);
    emit changed();
}

void yesno::dogruBas()
{
    if (m_dogruEnabled) {
        m_dogruEnabled = false;
        if (ifade()) {
            m_dogruRenk = m_cerceveRenk = QStringLiteral("Green");
            playRightAnswer(false, 0.2f);
            m_imgtrue = true;
            m_imgwrong = false;
            setCevap(1);
        } else {
            m_dogruRenk = m_cerceveRenk = QStringLiteral("Red");
            m_imgwrong = true;
            m_imgtrue = false;
            setCevap(0);
        }
        emit changed();
    }
    // Emitted even when the button was already used and nothing changed.
    emit clicked();
}

void yesno::yanlisBas()
{
    if (m_yanlisEnabled) {
        m_yanlisEnabled = false;
        if (!ifade()) {
            // The picture becomes the asked word's, but m_gosterilen stays, so ifade() remains
            // false and a later press on the other button still counts as wrong.
            m_resim = pictureOf(m_soruNo);
            playRightAnswer(false, 1.0f);
            m_imgtrue = true;
            setCevap(1);
        } else {
            m_yanlisRenk = m_cerceveRenk = QStringLiteral("Red");
            playWord(m_paket.value(m_gosterilen).ses);
            m_imgwrong = true;
            setCevap(0);
        }
        emit changed();
    }
    emit clicked();
}

void yesno::donBitti()
{
    m_imgtrue = m_imgwrong = false;
    emit changed();
}
