#pragma once

#include <QMetaType>
#include <QObject>
#include <QString>

// The new score of one word.
// A plain value: no notification.
struct WordObj
{
    Q_GADGET
    Q_PROPERTY(int id MEMBER id)
    Q_PROPERTY(int userid MEMBER userid)
    Q_PROPERTY(QString wordlevel MEMBER wordlevel)
    Q_PROPERTY(int wordID MEMBER wordID)
    Q_PROPERTY(int successpoint MEMBER successpoint)
public:
    int id = 0;
    int userid = 0;
    QString wordlevel;
    int wordID = 0;
    int successpoint = 0;

    friend bool operator==(const WordObj&, const WordObj&) = default;
};
Q_DECLARE_METATYPE(WordObj)
