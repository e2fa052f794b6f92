#pragma once

#include "LevelObj.h"
#include "RecordField.h"
#include "UserObj.h"
#include "langObje.h"

#include <QObject>
#include <QPointer>
#include <QString>
#include <QtQml/qqmlregistration.h>

// The navigation object handed from screen to screen. Each field has its own
// change signal, written only through its setter. It owns the language and
// level records it is given that have no parent yet.
class ViewData : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the start view")
    Q_PROPERTY(QString mainLink READ mainLink WRITE setMainLink NOTIFY mainLinkChanged)
    Q_PROPERTY(QString mainFile READ mainFile WRITE setMainFile NOTIFY mainFileChanged)
    Q_PROPERTY(QString mainFolder READ mainFolder WRITE setMainFolder NOTIFY mainFolderChanged)
    Q_PROPERTY(int lessonNo READ lessonNo WRITE setLessonNo NOTIFY lessonNoChanged)
    Q_PROPERTY(QString game READ game WRITE setGame NOTIFY gameChanged)
    Q_PROPERTY(QString successMesage READ successMesage WRITE setSuccessMesage NOTIFY successMesageChanged)
    Q_PROPERTY(QString activity READ activity WRITE setActivity NOTIFY activityChanged)
    Q_PROPERTY(QString soruTipi READ soruTipi WRITE setSoruTipi NOTIFY soruTipiChanged)
    Q_PROPERTY(int part READ part WRITE setPart NOTIFY partChanged)
    Q_PROPERTY(int level READ level WRITE setLevel NOTIFY levelChanged)
    Q_PROPERTY(bool sts READ sts WRITE setSts NOTIFY stsChanged)
    Q_PROPERTY(UserObj user READ user WRITE setUser NOTIFY userChanged)
    Q_PROPERTY(langObje* mainl READ mainl WRITE setMainl NOTIFY mainlChanged)
    Q_PROPERTY(langObje* learnl READ learnl WRITE setLearnl NOTIFY learnlChanged)
    Q_PROPERTY(LevelObj* levelobje READ levelobje WRITE setLevelobje NOTIFY levelobjeChanged)

public:
    explicit ViewData(QObject* parent = nullptr);

    // the content server's base, ending in "/"
    QString mainLink() const { return m_mainLink; }
    void setMainLink(const QString& v) { RecordField::assign(this, m_mainLink, v, &ViewData::mainLinkChanged); }
    // the application storage folder
    QString mainFile() const { return m_mainFile; }
    void setMainFile(const QString& v) { RecordField::assign(this, m_mainFile, v, &ViewData::mainFileChanged); }
    // "videvirazo"
    QString mainFolder() const { return m_mainFolder; }
    void setMainFolder(const QString& v) { RecordField::assign(this, m_mainFolder, v, &ViewData::mainFolderChanged); }
    int lessonNo() const { return m_lessonNo; }
    void setLessonNo(int v) { RecordField::assign(this, m_lessonNo, v, &ViewData::lessonNoChanged); }
    // written by a step for the success screen
    QString game() const { return m_game; }
    void setGame(const QString& v) { RecordField::assign(this, m_game, v, &ViewData::gameChanged); }
    QString successMesage() const { return m_successMesage; }
    void setSuccessMesage(const QString& v) { RecordField::assign(this, m_successMesage, v, &ViewData::successMesageChanged); }
    // "ogren" or "test"
    QString activity() const { return m_activity; }
    void setActivity(const QString& v) { RecordField::assign(this, m_activity, v, &ViewData::activityChanged); }
    // the question type code
    QString soruTipi() const { return m_soruTipi; }
    void setSoruTipi(const QString& v) { RecordField::assign(this, m_soruTipi, v, &ViewData::soruTipiChanged); }
    // from the placement test
    int part() const { return m_part; }
    void setPart(int v) { RecordField::assign(this, m_part, v, &ViewData::partChanged); }
    int level() const { return m_level; }
    void setLevel(int v) { RecordField::assign(this, m_level, v, &ViewData::levelChanged); }
    bool sts() const { return m_sts; }
    void setSts(bool v) { RecordField::assign(this, m_sts, v, &ViewData::stsChanged); }

    // The learner: a value; change a copy and set it back.
    const UserObj& user() const { return m_user; }
    void setUser(const UserObj& u) { RecordField::assign(this, m_user, u, &ViewData::userChanged); }
    // Changes fields of the learner in place: one userChanged when any changed.
    template <class Edit>
    void editUser(Edit&& edit)
    {
        UserObj u = m_user;
        edit(u);
        setUser(u);
    }
    langObje* mainl() const { return m_mainl; }
    void setMainl(langObje* l);
    langObje* learnl() const { return m_learnl; }
    void setLearnl(langObje* l);
    LevelObj* levelobje() const { return m_levelobje; }
    void setLevelobje(LevelObj* l);

signals:
    void mainLinkChanged();
    void mainFileChanged();
    void mainFolderChanged();
    void lessonNoChanged();
    void gameChanged();
    void successMesageChanged();
    void activityChanged();
    void soruTipiChanged();
    void partChanged();
    void levelChanged();
    void stsChanged();
    void userChanged();
    void mainlChanged();
    void learnlChanged();
    void levelobjeChanged();

private:
    void adopt(QObject* o);
    template <class R>
    void setRecord(QPointer<R>& field, R* value, void (ViewData::*changed)());

    QString m_mainLink;
    QString m_mainFile;
    QString m_mainFolder;
    int m_lessonNo = 0;
    QString m_game;
    QString m_successMesage;
    QString m_activity;
    QString m_soruTipi;
    int m_part = 0;
    int m_level = 0;
    bool m_sts = false;
    UserObj m_user;
    QPointer<langObje> m_mainl;
    QPointer<LevelObj> m_levelobje;
    QPointer<langObje> m_learnl;
};
