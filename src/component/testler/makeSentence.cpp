/*
 * Cuts a text into tiles, shuffles them into the source list and judges the order in which the
 * learner taps them into the target. build() keeps the right order in m_answer, and judge()
 * compares the target with it position by position. The tiles belong to the widget through
 * m_tiles; the two lists only show them, and dokun() moves a tile from one to the other. Field
 * setters don't build directly but queue a build through the base class.
 */
#include "makeSentence.h"

#include "DilYazisi.h"
#include "main/yardim/diziYardim.h"
#include "main/yardim/str_Helper.h"

#include <QTextBoundaryFinder>

namespace {
const QString kHidden = QStringLiteral(".......");

// Whole characters: a letter made of two UTF-16 units, or a letter with its
// marks, stays one tile.
QStringList characters(const QString& text, bool skipBlanks)
{
    QStringList out;
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, text);
    qsizetype start = 0;
    for (qsizetype end = finder.toNextBoundary(); end != -1; end = finder.toNextBoundary()) {
        // Boundaries are offsets in UTF-16 units, so each piece runs from the previous boundary to
        // this one.
        const QString piece = text.mid(start, end - start);
        start = end;
        if (skipBlanks && piece.trimmed().isEmpty())
            continue;
        out << piece;
    }
    return out;
}
}

void makeSentenceParca::setStil(const QString& stil)
{
    if (m_stil == stil)
        return;
    m_stil = stil;
    emit stilChanged();
}

makeSentence::makeSentence(QQuickItem* parent)
    : SoruWidget(parent), m_kaynak(new NesneModel(this)), m_hedef(new NesneModel(this))
{
    // 2 means not judged yet; judge() replaces it with 1 for a right order or 0 for a wrong one.
    setCevap(2);
}

void makeSentence::setVeriler(ViewData* data)
{
    if (m_veriler == data)
        return;
    m_veriler = data;
    emit fieldChanged();
    fieldsChanged();
}

void makeSentence::setSoruItem(const vukObject& item)
{
    if (m_item == item)
        return;
    m_item = item;
    emit fieldChanged();
    fieldsChanged();
}

void makeSentence::setSoruNo(int index)
{
    if (m_soruNo == index)
        return;
    m_soruNo = index; // not used by the widget
    emit fieldChanged();
}

void makeSentence::setTur(const QString& tur)
{
    if (m_tur == tur)
        return;
    m_tur = tur;
    emit fieldChanged();
    fieldsChanged();
}

// For the kind "sentence" the split at blanks is the answer and the prompt stays empty. For a
// word, "at home" hides "home": the prompt becomes "at ......." and the pieces are h, o, m, e.
makeSentence::Parcalar makeSentence::parcala(const QString& text, bool kelime)
{
    if (!kelime)
        return {text.split(QLatin1Char(' ')), {}};
    const str_Helper helper;
    QString hidden = helper.enUzunKelime(text.split(QLatin1Char(' ')));
    bool whole = false;
    // A hidden word that is empty ("?!") or not in the text ("a" for one-letter
    // words, "USA" of "U.S.A.") would leave nothing to build: take the text.
    if (hidden.isEmpty() || !text.contains(hidden)) {
        // The cleaned text may still hold blanks, so whole makes characters() skip them and no
        // blank tile appears. If cleaning leaves nothing visible, the raw text is used.
        hidden = helper.strTemizle(text);
        if (hidden.trimmed().isEmpty())
            hidden = text;
        whole = true;
    }
    Parcalar out;
    // Cleaning can change the text so that it no longer occurs in the original; the prompt is then
    // just the dots.
    const qsizetype at = text.indexOf(hidden);
    out.prompt = at < 0 ? kHidden : QString(text).replace(at, hidden.size(), kHidden);
    out.pieces = characters(hidden, whole);
    return out;
}

void makeSentence::build()
{
    // Both lists are emptied before the tiles are deleted, so neither is left pointing at a dead
    // tile.
    m_kaynak->clear();
    m_hedef->clear();
    qDeleteAll(m_tiles);
    m_tiles.clear();

    // m_veriler is a QPointer and turns null when the data object is destroyed; the language code
    // is then empty.
    const QString sortlang = m_veriler && m_veriler->learnl() ? m_veriler->learnl()->sortlang() : QString();
    m_rtl = DilYazisi::rtl(sortlang);
    m_fontFamily = DilYazisi::family(sortlang);
    // Any kind but "sentence", even an unset one, builds from letters.
    m_kelime = m_tur != QLatin1String("sentence");
    const Parcalar p = parcala(m_item.learningword, m_kelime);
    m_answer = p.pieces;
    m_prompt = p.prompt;

    for (const QString& piece : m_answer)
        m_tiles << new makeSentenceParca(piece, this);
    // Only the source gets the shuffled order; m_tiles and m_answer keep the right one.
    for (makeSentenceParca* tile : diziYardim().shuffle(m_tiles))
        m_kaynak->append(tile);
    // Nothing to build (an empty text) is already done.
    setCevap(m_tiles.isEmpty() ? 1 : 2);
    emit built();
    playWord(m_item.ses);
}

void makeSentence::resized()
{
    // Letter tiles are sized from a tenth of the width, word tiles from a twentieth. m_kelime must
    // therefore be set by build() before this runs.
    const int tile = DilYazisi::size(m_kelime ? 0.1 : 0.05, width());
    const int prompt = DilYazisi::size(0.05, width());
    if (tile == m_tileFontSize && prompt == m_promptFontSize)
        return;
    m_tileFontSize = tile;
    m_promptFontSize = prompt;
    emit sizesChanged();
}

void makeSentence::dokun(makeSentenceParca* tile)
{
    // A tile found in neither list moves nothing, yet the host still gets clicked(). Only a move
    // into the target is judged.
    if (const int inSource = m_kaynak->indexOf(tile); inSource >= 0) {
        m_hedef->append(m_kaynak->take(inSource));
        judge();
    } else if (const int inTarget = m_hedef->indexOf(tile); inTarget >= 0) {
        // Back to the source; the tiles that stay keep their styles.
        m_kaynak->append(m_hedef->take(inTarget));
        tile->setStil(QStringLiteral("lblStyle"));
    }
    emit clicked();
}

void makeSentence::judge()
{
    bool all = true;
    const QList<makeSentenceParca*> placed = m_hedef->items<makeSentenceParca>();
    for (int k = 0; k < placed.size(); ++k) {
        // Texts are compared, not tile objects, so the two "t" tiles of "letter" are
        // interchangeable. Each placed tile is marked at once: for "cat", placing c, t marks c
        // "dogru" and t "yanlis".
        const bool right = k < m_answer.size() && placed.at(k)->text() == m_answer.at(k);
        placed.at(k)->setStil(right ? QStringLiteral("dogru") : QStringLiteral("yanlis"));
        all = all && right;
    }
    // While tiles remain in the source, only styles change; the verdict waits for the last one.
    if (m_kaynak->count() != 0)
        return;
    setCevap(all ? 1 : 0);
    // Played quietly and without stopping others, because the word's sound may still be running.
    if (all)
        playRightAnswer(false, 0.2f);
}
