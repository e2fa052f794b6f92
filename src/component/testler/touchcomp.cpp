/*
 * Asks for a word by its sound and judges taps on picture tiles. build() replaces the tiles and
 * the asked word together, and dokun() compares a tile's text with that word. A wrong tile passes
 * through a fade that the view times and reports back through solmaBitti().
 */
#include "touchcomp.h"

#include "main/sound/Sescal.h"
#include "platform/SoundDevices.h"
#include "platform/Timers.h"
#include "testler/DinlemeServisi.h"
#include "touchme.h"

touchcomp::touchcomp(QQuickItem* parent)
    : SoruWidget(parent), m_ilksira(new NesneModel(this)), m_ikincisira(new NesneModel(this))
{
}

// Has no equality check, unlike the other setters, so assigning the same list again also queues a
// rebuild.
void touchcomp::setMyPaket(const QList<vukObject>& paket)
{
    m_paket = paket;
    emit fieldChanged();
    fieldsChanged();
}

void touchcomp::setSorulacak(int index)
{
    if (m_sorulacak == index)
        return;
    m_sorulacak = index;
    emit fieldChanged();
    fieldsChanged();
}

void touchcomp::setSiksayi(int count)
{
    if (m_siksayi == count)
        return;
    m_siksayi = count; // handed on; the picker always gives four
    emit fieldChanged();
}

int touchcomp::solmaSuresi() const { return Timers::scaled(2000); }

int touchcomp::gelSuresi() const { return Timers::scaled(400); }

QList<touchme*> touchcomp::tiles() const
{
    return m_ilksira->items<touchme>() + m_ikincisira->items<touchme>();
}

void touchcomp::build()
{
    // Collected before clearing, because tiles() reads the two lists and would find nothing
    // afterwards.
    const QList<touchme*> old = tiles();
    m_ilksira->clear();
    m_ikincisira->clear();
    qDeleteAll(old);
    m_kilitli = false;
    emit kilitliChanged();
    setCevap(0);

    m_asked = m_paket.value(m_sorulacak);
    playWord(m_asked.ses);
    const QList<vukObject> options = DinlemeServisi().makeTouch(m_paket, m_siksayi, m_sorulacak);
    // Numbers start at 1: tiles 1 and 2 go to the first row, the rest to the second.
    for (int k = 0; k < options.size(); ++k) {
        const vukObject& w = options.at(k);
        auto* tile = new touchme(k + 1, w.learningword, w.img.isEmpty() ? QUrl() : Sescal::resolve(w.img), this);
        (k < 2 ? m_ilksira : m_ikincisira)->append(tile);
    }
}

void touchcomp::dokun(touchme* tile)
{
    // A tap counts only while the widget is unlocked and the tile is neither marked wrong nor
    // disabled.
    const bool judged = tile && !m_kilitli && tile->myIMGEnabled() && tile->enabled() && tiles().contains(tile);
    if (judged) {
        // The match is by text, so an option with the same learning word as the asked one is right
        // too.
        if (tile->str() == m_asked.learningword) {
            tile->markRight();
            setCevap(1);
            playRightAnswer(true);
            m_kilitli = true;
            emit kilitliChanged();
        } else {
            tile->markWrong();
            // After a second wrong tap the value is still 0 and cevapChanged() stays silent; the
            // host learns of it from clicked().
            setCevap(0);
        }
    }
    // Comes last, so the host sees the marks, verdict and lock already updated.
    reachHost(judged);
}

void touchcomp::solmaBitti(touchme* tile)
{
    if (tile && tiles().contains(tile))
        tile->fadeEnded();
}
