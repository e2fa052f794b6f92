#pragma once

#include "LevelObj.h"
#include "UserObj.h"
#include "langObje.h"

#include <QObject>
#include <QPointer>
#include <QString>
#include <QtQml/qqmlregistration.h>

// The navigation object handed from screen to screen. It owns the language and
// level records it is given that have no parent yet.
class ViewData : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the start view")
    Q_PROPERTY(QString mainLink MEMBER mainLink NOTIFY changed)
    Q_PROPERTY(QString mainFile MEMBER mainFile NOTIFY changed)
    Q_PROPERTY(QString mainFolder MEMBER mainFolder NOTIFY changed)
    Q_PROPERTY(UserObj user READ userValue WRITE setUser NOTIFY changed)
    Q_PROPERTY(langObje* mainl READ mainl WRITE setMainl NOTIFY changed)
    Q_PROPERTY(langObje* learnl READ learnl WRITE setLearnl NOTIFY changed)
    Q_PROPERTY(LevelObj* levelobje READ levelobje WRITE setLevelobje NOTIFY changed)
    Q_PROPERTY(int lessonNo MEMBER lessonNo NOTIFY changed)
    Q_PROPERTY(QString game MEMBER game NOTIFY changed)
    Q_PROPERTY(QString successMesage MEMBER successMesage NOTIFY changed)
    Q_PROPERTY(QString activity MEMBER activity NOTIFY changed)
    Q_PROPERTY(QString soruTipi MEMBER soruTipi NOTIFY changed)
    Q_PROPERTY(int part MEMBER part NOTIFY changed)
    Q_PROPERTY(int level MEMBER level NOTIFY changed)
    Q_PROPERTY(bool sts MEMBER sts NOTIFY changed)

public:
    explicit ViewData(QObject* parent = nullptr);

    QString mainLink;     // the content server's base, ending in "/"
    QString mainFile;     // the application storage folder
    QString mainFolder;   // "videvirazo"
    UserObj user;         // shared learner record, changed in place by the screens
    int lessonNo = 0;
    QString game;
    QString successMesage;
    QString activity;     // "ogren" or "test"
    QString soruTipi;
    int part = 0;
    int level = 0;
    bool sts = false;

    UserObj userValue() const { return user; }
    void setUser(const UserObj& u);
    langObje* mainl() const { return m_mainl; }
    void setMainl(langObje* l);
    langObje* learnl() const { return m_learnl; }
    void setLearnl(langObje* l);
    LevelObj* levelobje() const { return m_levelobje; }
    void setLevelobje(LevelObj* l);

    // Tells bound views that a plain field was written in place.
    Q_INVOKABLE void touch() { emit changed(); }

signals:
    void changed();

private:
    void adopt(QObject* o);
    QPointer<langObje> m_mainl;
    QPointer<langObje> m_learnl;
    QPointer<LevelObj> m_levelobje;
};
