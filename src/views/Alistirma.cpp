/*
 * Walks the learner through one practice, resuming at the stored counter. create() reads the level
 * and settles where to start, begin() loads the words, and showItem() puts up the question at
 * m_sira. Each right answer reaches judge(), which advances m_sira, stores it and, after a pause,
 * shows the next question or leaves.
 */
#include "Alistirma.h"

#include "Alerts/PopupDialog.h"
#include "Alerts/evethayir.h"
#include "main/veritabani/SqLiteService.h"
#include "platform/DeviceInfo.h"
#include "platform/ResourceManager.h"
#include "platform/SoundDevices.h"
#include "vuk/FacebookHelper.h"

#include <algorithm>

Alistirma::Alistirma(const Tur& tur, QQuickItem* parent) : SoruEkrani(parent), m_tur(tur) {}

void Alistirma::create()
{
    DeviceInfo::instance()->keepAwake(true);
    viewData()->setGame(QString::fromLatin1(m_tur.game));
    viewData()->setSuccessMesage(alert(m_tur.successKey));
    SoundPlayer::stopAll();
    clearHost();
    readLevel();
    const int n = m_level ? std::clamp((m_level->*m_tur.counter)(), 0, int(Words)) : 0;
    if (n == Words) {
        // Set before the question is asked, so that a repeat run neither stores its counter in
        // judge() nor lowers the progress shown.
        m_tamamlandimi = true;
        m_sira = n;
        PopupDialog::ask<evethayir>(
            this, ResourceManager::fill(alert("ALERT_COMPLATE_PRACTICE"), {alert(m_tur.skillKey)}),
            [this](bool yes) {
                if (hasLeft())
                    return;
                if (yes)
                    begin(0);
                else
                    goTo(QStringLiteral("egzersizler"));
            },
            [](evethayir& ask) { ask.ikon = QStringLiteral("question"); });
    } else {
        begin(n);
    }
    if (hasLeft())
        return;
    setProgress();
    m_facebook = new FacebookHelper(this);
}

void Alistirma::begin(int from)
{
    m_user = viewData()->user();
    const std::optional<QList<vukObject>> words = readWords();
    if (!words)
        return;
    m_paket = *words;
    m_sira = from;
    emit siraChanged();
    showItem();
}

void Alistirma::showItem() { showQuestion(QString::fromLatin1(m_tur.soruType), m_paket, m_sira); }

void Alistirma::setProgress()
{
    // A repeat run keeps the finished practice's 100.
    setLabel(m_tur.skillKey, m_tamamlandimi ? int(Words) : m_sira, Words);
}

void Alistirma::judge(int cevap)
{
    // Any other answer leaves m_sira alone, so the same item stays due.
    if (cevap != 1)
        return;
    ++m_sira;
    emit siraChanged();
    if (!m_tamamlandimi) {
        setProgress();
        if (m_level) {
            (m_level->*m_tur.setCounter)(m_sira);
            // A failed write does not stop the walk: m_sira has already moved on, and the next
            // right answer stores the higher count.
            try {
                SqLiteService().updatelevels(*m_level);
            } catch (const DbError& e) {
                qWarning().noquote() << objectName() << "counter not stored:" << e.message();
            }
        }
    }
    // Clicks stay off until the next item is up, so one item cannot be counted twice during the
    // pause.
    setClickable(false);
    after(PauseMs, [this] {
        clearHost();
        if (m_sira >= Words)
            goTo(QStringLiteral("basarili"));
        else
            showItem();
        setClickable(true);
    });
}

std::optional<vukObject> Alistirma::askedWord() const
{
    if (m_sira < 0 || m_sira >= m_paket.size())
        return std::nullopt;
    return m_paket.at(m_sira);
}
