#pragma once

#include <QObject>
#include <QString>
#include <QVariant>
#include <QtQml/qqmlregistration.h>

// One level of one learner in one learning language: levels joined with userlevels.
// Observable: a changed field emits its own signal and fieldChanged(name, value).
class LevelObj : public QObject
{
    Q_OBJECT
    QML_ANONYMOUS
    Q_PROPERTY(int id READ id WRITE setId NOTIFY idChanged)
    Q_PROPERTY(int levelno READ levelno WRITE setLevelno NOTIFY levelnoChanged)
    Q_PROPERTY(QString title READ title WRITE setTitle NOTIFY titleChanged)
    Q_PROPERTY(QString en READ en WRITE setEn NOTIFY enChanged)
    Q_PROPERTY(QString de READ de WRITE setDe NOTIFY deChanged)
    Q_PROPERTY(QString color READ color WRITE setColor NOTIFY colorChanged)
    Q_PROPERTY(int langid READ langid WRITE setLangid NOTIFY langidChanged)
    Q_PROPERTY(int userid READ userid WRITE setUserid NOTIFY useridChanged)
    Q_PROPERTY(int levelid READ levelid WRITE setLevelid NOTIFY levelidChanged)
    Q_PROPERTY(int learninglangid READ learninglangid WRITE setLearninglangid NOTIFY learninglangidChanged)
    Q_PROPERTY(int isopen READ isopen WRITE setIsopen NOTIFY isopenChanged)
    Q_PROPERTY(int iscomplate READ iscomplate WRITE setIscomplate NOTIFY iscomplateChanged)
    Q_PROPERTY(int isactive READ isactive WRITE setIsactive NOTIFY isactiveChanged)
    Q_PROPERTY(int levelpoint READ levelpoint WRITE setLevelpoint NOTIFY levelpointChanged)
    Q_PROPERTY(int isdownloaded READ isdownloaded WRITE setIsdownloaded NOTIFY isdownloadedChanged)
    Q_PROPERTY(QString activegame READ activegame WRITE setActivegame NOTIFY activegameChanged)
    Q_PROPERTY(int record READ record WRITE setRecord NOTIFY recordChanged)
    Q_PROPERTY(int video READ video WRITE setVideo NOTIFY videoChanged)
    Q_PROPERTY(int oku READ oku WRITE setOku NOTIFY okuChanged)
    Q_PROPERTY(int dinle READ dinle WRITE setDinle NOTIFY dinleChanged)
    Q_PROPERTY(int yaz READ yaz WRITE setYaz NOTIFY yazChanged)
    Q_PROPERTY(int konus READ konus WRITE setKonus NOTIFY konusChanged)
    Q_PROPERTY(int kesfet READ kesfet WRITE setKesfet NOTIFY kesfetChanged)
    Q_PROPERTY(int lastpart READ lastpart WRITE setLastpart NOTIFY lastpartChanged)
    Q_PROPERTY(QString wordstatics READ wordstatics WRITE setWordstatics NOTIFY wordstaticsChanged)
    Q_PROPERTY(QString date_added READ date_added WRITE setDate_added NOTIFY date_addedChanged)
    Q_PROPERTY(QString date_updated READ date_updated WRITE setDate_updated NOTIFY date_updatedChanged)

public:
    explicit LevelObj(QObject* parent = nullptr);

    // A new record with the same field values.
    LevelObj* clone(QObject* parent = nullptr) const;
    void copyFrom(const LevelObj& other);

    int id() const { return m_id; }
    void setId(int v);
    int levelno() const { return m_levelno; }
    void setLevelno(int v);
    QString title() const { return m_title; }
    void setTitle(const QString& v);
    QString en() const { return m_en; }
    void setEn(const QString& v);
    QString de() const { return m_de; }
    void setDe(const QString& v);
    QString color() const { return m_color; }
    void setColor(const QString& v);
    int langid() const { return m_langid; }
    void setLangid(int v);
    int userid() const { return m_userid; }
    void setUserid(int v);
    int levelid() const { return m_levelid; }
    void setLevelid(int v);
    int learninglangid() const { return m_learninglangid; }
    void setLearninglangid(int v);
    int isopen() const { return m_isopen; }
    void setIsopen(int v);
    int iscomplate() const { return m_iscomplate; }
    void setIscomplate(int v);
    int isactive() const { return m_isactive; }
    void setIsactive(int v);
    int levelpoint() const { return m_levelpoint; }
    void setLevelpoint(int v);
    int isdownloaded() const { return m_isdownloaded; }
    void setIsdownloaded(int v);
    QString activegame() const { return m_activegame; }
    void setActivegame(const QString& v);
    int record() const { return m_record; }
    void setRecord(int v);
    int video() const { return m_video; }
    void setVideo(int v);
    int oku() const { return m_oku; }
    void setOku(int v);
    int dinle() const { return m_dinle; }
    void setDinle(int v);
    int yaz() const { return m_yaz; }
    void setYaz(int v);
    int konus() const { return m_konus; }
    void setKonus(int v);
    int kesfet() const { return m_kesfet; }
    void setKesfet(int v);
    int lastpart() const { return m_lastpart; }
    void setLastpart(int v);
    QString wordstatics() const { return m_wordstatics; }
    void setWordstatics(const QString& v);
    QString date_added() const { return m_date_added; }
    void setDate_added(const QString& v);
    QString date_updated() const { return m_date_updated; }
    void setDate_updated(const QString& v);

signals:
    void fieldChanged(const QString& name, const QVariant& value);
    void idChanged();
    void levelnoChanged();
    void titleChanged();
    void enChanged();
    void deChanged();
    void colorChanged();
    void langidChanged();
    void useridChanged();
    void levelidChanged();
    void learninglangidChanged();
    void isopenChanged();
    void iscomplateChanged();
    void isactiveChanged();
    void levelpointChanged();
    void isdownloadedChanged();
    void activegameChanged();
    void recordChanged();
    void videoChanged();
    void okuChanged();
    void dinleChanged();
    void yazChanged();
    void konusChanged();
    void kesfetChanged();
    void lastpartChanged();
    void wordstaticsChanged();
    void date_addedChanged();
    void date_updatedChanged();

private:
    int m_id = 0;
    int m_levelno = 0;
    QString m_title;
    QString m_en;
    QString m_de;
    QString m_color;
    int m_langid = 0;
    int m_userid = 0;
    int m_levelid = 0;
    int m_learninglangid = 0;
    int m_isopen = 0;
    int m_iscomplate = 0;
    int m_isactive = 0;
    int m_levelpoint = 0;
    int m_isdownloaded = 0;
    QString m_activegame;
    int m_record = 0;
    int m_video = 0;
    int m_oku = 0;
    int m_dinle = 0;
    int m_yaz = 0;
    int m_konus = 0;
    int m_kesfet = 0;
    int m_lastpart = 0;
    QString m_wordstatics;
    QString m_date_added;
    QString m_date_updated;
};
