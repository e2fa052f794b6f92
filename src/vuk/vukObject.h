#pragma once

#include <QMetaType>
#include <QObject>
#include <QString>

// One word or sentence of a learner's level: a row of words.
// A plain value: no notification.
struct vukObject
{
    Q_GADGET
    Q_PROPERTY(int id MEMBER id)
    Q_PROPERTY(int userid MEMBER userid)
    Q_PROPERTY(QString wordlevel MEMBER wordlevel)
    Q_PROPERTY(int wordID MEMBER wordID)
    Q_PROPERTY(QString ses MEMBER ses)
    Q_PROPERTY(QString img MEMBER img)
    Q_PROPERTY(QString mainword MEMBER mainword)
    Q_PROPERTY(QString learningword MEMBER learningword)
    Q_PROPERTY(int successpoint MEMBER successpoint)
public:
    int id = 0;
    int userid = 0;
    QString wordlevel;
    int wordID = 0;
    QString ses;
    QString img;
    QString mainword;
    QString learningword;
    int successpoint = 0;

    friend bool operator==(const vukObject&, const vukObject&) = default;
};
Q_DECLARE_METATYPE(vukObject)
