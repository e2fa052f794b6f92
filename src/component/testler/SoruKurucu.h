#pragma once

#include "vuk/UserObj.h"
#include "vuk/ViewData.h"
#include "vuk/vukObject.h"

#include <QList>
#include <QString>
#include <QUrl>
#include <QVariantMap>

// Which question widget a type code asks with, and the fields its host sets
// on it before adding it: "t" listening pictures, "p" reading options, "y"
// yes/no, "f" building from tiles; any other code asks as "t".
struct SoruKurulumu
{
    QUrl view;
    QVariantMap fields;
};

namespace SoruKurucu {

SoruKurulumu kur(const QString& soruType, const QList<vukObject>& paket, int index, ViewData* veriler,
                 const UserObj& user);

// The building widget's kind for a text: "word" when it holds no blank, else "sentence".
QString tur(const QString& learningword);

} // namespace SoruKurucu
