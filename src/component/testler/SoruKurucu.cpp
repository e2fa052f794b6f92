/*
 * Maps a question's type code to the view that asks it and the initial fields for that view. Three
 * codes are matched and the rest fall through to touchcomp, so an unknown code still gives a
 * usable question. The word list, learner and data pointer are wrapped once as QVariants and
 * shared by the branches.
 */
#include "SoruKurucu.h"

#include "PopQuiz.h"
#include "makeSentence.h"
#include "touchcomp.h"
#include "yesno.h"

namespace SoruKurucu {

QString tur(const QString& learningword)
{
    // Blanks at the ends count too: "ev " splits into "ev" and "", giving "sentence", while an
    // empty text gives one part and so "word".
    return learningword.split(QLatin1Char(' ')).size() == 1 ? QStringLiteral("word") : QStringLiteral("sentence");
}

SoruKurulumu kur(const QString& soruType, const QList<vukObject>& paket, int index, ViewData* veriler,
                 const UserObj& user)
{
    const QVariant words = QVariant::fromValue(paket);
    const QVariant learner = QVariant::fromValue(user);
    const QVariant data = QVariant::fromValue(veriler);
    if (soruType == QLatin1String("p"))
        return {PopQuiz::viewUrl(), {{"Paket", words}, {"soruNo", index}, {"veriler", data}, {"user", learner}}};
    if (soruType == QLatin1String("y"))
        return {yesno::viewUrl(), {{"Paket", words}, {"soruNo", index}, {"user", learner}}};
    if (soruType == QLatin1String("f")) {
        // value() returns a default-constructed item for an index outside the list, where at()
        // would assert.
        const vukObject item = paket.value(index);
        return {makeSentence::viewUrl(),
                {{"veriler", data}, {"soruItem", QVariant::fromValue(item)}, {"soruNo", index}, {"user", learner},
                 {"tur", tur(item.learningword)}}};
    }
    return {touchcomp::viewUrl(), {{"myPaket", words}, {"sorulacak", index}, {"user", learner}}};
}

} // namespace SoruKurucu
