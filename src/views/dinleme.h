#pragma once

#include "Alistirma.h"

// The listening practice: the learner hears each word and picks its picture.
class dinleme : public Alistirma
{
    Q_OBJECT
    QML_NAMED_ELEMENT(Dinleme)

public:
    explicit dinleme(QQuickItem* parent = nullptr);
};
