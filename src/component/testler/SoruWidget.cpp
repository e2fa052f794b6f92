/*
 * Runs the life cycle shared by the question widgets: build once the item is complete, then size,
 * then rebuild after later field changes. Subclasses supply build() and resized(), and report taps
 * and verdicts through the helpers here.
 */
#include "SoruWidget.h"

#include "main/sound/Sescal.h"
#include "platform/SoundDevices.h"

SoruWidget::SoruWidget(QQuickItem* parent) : QQuickItem(parent) {}

void SoruWidget::setUser(const UserObj& user)
{
    if (m_user == user)
        return;
    m_user = user;
    emit userChanged(); // read only at a right answer: nothing to rebuild
}

void SoruWidget::componentComplete()
{
    // Setters that ran before completion queued nothing, so this first build takes in all initial
    // fields at once. build() comes before resized() because sizes may depend on what it decided,
    // as in makeSentence.
    QQuickItem::componentComplete();
    build();
    resized();
}

void SoruWidget::geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry)
{
    QQuickItem::geometryChange(newGeometry, oldGeometry);
    if (newGeometry.width() != oldGeometry.width() && isComponentComplete())
        resized();
}

void SoruWidget::fieldsChanged()
{
    if (!isComponentComplete() || m_buildQueued)
        return;
    m_buildQueued = true;
    // Several setters in one turn share a single build. With this as context, Qt drops the call if
    // the widget is destroyed first. The flag is cleared before build() so that a change made
    // during it can queue another.
    QMetaObject::invokeMethod(this, [this] {
        m_buildQueued = false;
        build();
        resized();
    }, Qt::QueuedConnection);
}

void SoruWidget::setCevap(int value)
{
    if (m_cevap == value)
        return;
    m_cevap = value;
    emit cevapChanged();
}

void SoruWidget::reachHost(bool judged)
{
    // Stored before the signal, since clicked() also notifies the judged property and its
    // listeners read it at once.
    m_judged = judged;
    emit clicked();
}

void SoruWidget::playWord(const QString& ses)
{
    new Sescal(ses, this);
}

void SoruWidget::playRightAnswer(bool stopOthers, float volume)
{
    if (m_user.isreview != 0)
        return;
    if (stopOthers) {
        new Sescal(rightAnswerSound, this);
        return;
    }
    // Over the word's sound, which keeps playing.
    SoundPlayer* player = SoundPlayer::create(this);
    player->setVolume(volume);
    // Whichever way playback ends, the player is deleted, so repeated right answers leave none
    // behind.
    connect(player, &SoundPlayer::finished, player, &QObject::deleteLater, Qt::QueuedConnection);
    connect(player, &SoundPlayer::failed, player, &QObject::deleteLater, Qt::QueuedConnection);
    connect(player, &SoundPlayer::stopped, player, &QObject::deleteLater, Qt::QueuedConnection);
    player->start(Sescal::resolve(rightAnswerSound));
}
