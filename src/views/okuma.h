#pragma once

#include "Alistirma.h"

// The reading practice: the learner sees each word's picture and picks its text.
class okuma : public Alistirma
{
    Q_OBJECT
    QML_NAMED_ELEMENT(Okuma)

public:
    explicit okuma(QQuickItem* parent = nullptr);
};
