#pragma once

#include "Alistirma.h"

// The writing practice: the learner builds each word or sentence from tiles.
class yazma : public Alistirma
{
    Q_OBJECT
    QML_NAMED_ELEMENT(Yazma)

public:
    explicit yazma(QQuickItem* parent = nullptr);
};
