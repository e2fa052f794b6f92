#pragma once

#include <QMetaType>
#include <QObject>
#include <QString>

// One learner: a row of users. password always stays empty.
// A plain value: no notification.
struct UserObj
{
    Q_GADGET
    Q_PROPERTY(int id MEMBER id)
    Q_PROPERTY(QString user MEMBER user)
    Q_PROPERTY(QString sex MEMBER sex)
    Q_PROPERTY(QString email MEMBER email)
    Q_PROPERTY(QString date MEMBER date)
    Q_PROPERTY(int mainlang MEMBER mainlang)
    Q_PROPERTY(int learninglang MEMBER learninglang)
    Q_PROPERTY(QString usertype MEMBER usertype)
    Q_PROPERTY(int isactive MEMBER isactive)
    Q_PROPERTY(int status MEMBER status)
    Q_PROPERTY(int isreview MEMBER isreview)
    Q_PROPERTY(bool fbwallshare MEMBER fbwallshare)
    Q_PROPERTY(int langcoin MEMBER langcoin)
    Q_PROPERTY(int puan MEMBER puan)
    Q_PROPERTY(QString usercode MEMBER usercode)
    Q_PROPERTY(QString password MEMBER password)
public:
    int id = 0;
    QString user;
    QString sex;
    QString email;
    QString date;
    int mainlang = 0;
    int learninglang = 0;
    QString usertype;
    int isactive = 0;
    int status = 0;
    int isreview = 0;
    bool fbwallshare = false;
    int langcoin = 0;
    int puan = 0;
    QString usercode;
    QString password;

    friend bool operator==(const UserObj&, const UserObj&) = default;
};
Q_DECLARE_METATYPE(UserObj)
