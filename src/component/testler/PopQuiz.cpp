/*
 * Builds a reading question from the word package, the question index and the language data, then
 * judges taps on its options. build() replaces the rows and resets lock and answer, so nothing
 * carries over from the question before. A wrong tap leaves the widget open, a right one locks it.
 */
#include "PopQuiz.h"

#include "DilYazisi.h"
#include "main/sound/Sescal.h"
#include "platform/SoundDevices.h"
#include "quizsecenek.h"
#include "testler/DinlemeServisi.h"

PopQuiz::PopQuiz(QQuickItem* parent) : SoruWidget(parent), m_secenekler(new NesneModel(this)) {}

void PopQuiz::setPaket(const QList<vukObject>& paket)
{
    m_paket = paket;
    emit fieldChanged();
    fieldsChanged();
}

void PopQuiz::setSoruNo(int index)
{
    if (m_soruNo == index)
        return;
    m_soruNo = index;
    emit fieldChanged();
    fieldsChanged();
}

void PopQuiz::setVeriler(ViewData* data)
{
    if (m_veriler == data)
        return;
    m_veriler = data;
    emit fieldChanged();
    fieldsChanged();
}

QString PopQuiz::sizeClassFor(qsizetype length)
{
    // A length of 40 gives "title", 41 to 79 "buyukFont", and 80 or more "popquizfont".
    if (length <= 40) // 40 itself lies between the bands; it takes the larger text
        return QStringLiteral("title");
    if (length < 80)
        return QStringLiteral("buyukFont");
    return QStringLiteral("popquizfont");
}

void PopQuiz::build()
{
    // The reading question is silent: nothing of an earlier question goes on.
    SoundPlayer::stopAll();
    // The rows are collected first and deleted only after the model has let go of them, so no view
    // reads a deleted object.
    const QList<QObject*> old = [this] {
        QList<QObject*> rows;
        for (int i = 0; i < m_secenekler->count(); ++i)
            rows << m_secenekler->at(i);
        return rows;
    }();
    m_secenekler->clear();
    qDeleteAll(old);
    m_kilitli = false;
    setCevap(0);

    const QString sortlang = m_veriler && m_veriler->learnl() ? m_veriler->learnl()->sortlang() : QString();
    m_rtl = DilYazisi::rtl(sortlang);
    m_fontFamily = DilYazisi::family(sortlang);
    // value() yields a default word when the index is outside the package.
    m_asked = m_paket.value(m_soruNo);
    m_resim = m_asked.img.isEmpty() ? QUrl() : Sescal::resolve(m_asked.img);
    m_sizeClass = sizeClassFor(m_asked.learningword.size());

    const QList<vukObject> options = DinlemeServisi().makeTouch(m_paket, 3, m_soruNo);
    for (int k = 0; k < options.size(); ++k)
        m_secenekler->append(new quizsecenek(k + 1, options.at(k).learningword, this));
    emit built();
    emit kilitliChanged();
}

void PopQuiz::resized()
{
    for (quizsecenek* row : m_secenekler->items<quizsecenek>())
        row->setWidgetWidth(width());
}

void PopQuiz::sec(quizsecenek* row)
{
    // A null, disabled or foreign row is not judged, nor is any row once the widget is locked.
    const bool judged = row && row->enabled() && !m_kilitli && m_secenekler->indexOf(row) >= 0;
    if (judged) {
        // Texts are compared, not positions, so an option with the same text as the asked word
        // counts as right.
        const bool right = row->text() == m_asked.learningword;
        row->judge(right, m_sizeClass);
        // The verdict comes from the option pressed, not from where a pointer passed.
        setCevap(right ? 1 : 0);
        if (right) {
            playRightAnswer(true);
            m_kilitli = true;
            emit kilitliChanged();
        }
    }
    // The host hears of every tap; false tells it that nothing was judged.
    reachHost(judged);
}
