/*
 * Holds one language's fields behind getters and setters and offers each as a QML property with
 * its own change signal, so a binding refreshes for its field alone. A QObject can't be copied by
 * value, so clone and copyFrom carry the values from one instance to another.
 */
#pragma once

#include <QObject>
#include <QString>
#include <QVariant>
#include <QtQml/qqmlregistration.h>

// One language: a row of langs.
// Observable: a changed field emits its own signal and fieldChanged(name, value).
class langObje : public QObject
{
    Q_OBJECT
    QML_ANONYMOUS
    Q_PROPERTY(int id READ id WRITE setId NOTIFY idChanged)
    Q_PROPERTY(QString show READ show WRITE setShow NOTIFY showChanged)
    Q_PROPERTY(QString ham READ ham WRITE setHam NOTIFY hamChanged)
    Q_PROPERTY(QString eng READ eng WRITE setEng NOTIFY engChanged)
    Q_PROPERTY(int levelcount READ levelcount WRITE setLevelcount NOTIFY levelcountChanged)
    Q_PROPERTY(QString sortlang READ sortlang WRITE setSortlang NOTIFY sortlangChanged)
    Q_PROPERTY(int class_id READ class_id WRITE setClass_id NOTIFY class_idChanged)
    Q_PROPERTY(int isactive READ isactive WRITE setIsactive NOTIFY isactiveChanged)

public:
    explicit langObje(QObject* parent = nullptr);

    // A new record with the same field values.
    langObje* clone(QObject* parent = nullptr) const;
    // Overwrites all eight fields, id included; this object keeps its own parent and connections.
    void copyFrom(const langObje& other);

    int id() const { return m_id; }
    void setId(int v);
    QString show() const { return m_show; }
    void setShow(const QString& v);
    QString ham() const { return m_ham; }
    void setHam(const QString& v);
    QString eng() const { return m_eng; }
    void setEng(const QString& v);
    int levelcount() const { return m_levelcount; }
    void setLevelcount(int v);
    QString sortlang() const { return m_sortlang; }
    void setSortlang(const QString& v);
    int class_id() const { return m_class_id; }
    void setClass_id(int v);
    int isactive() const { return m_isactive; }
    void setIsactive(int v);

signals:
    // One connection here can follow the whole record: setClass_id(5) on a record holding 0
    // reports "class_id" with 5.
    void fieldChanged(const QString& name, const QVariant& value);
    void idChanged();
    void showChanged();
    void hamChanged();
    void engChanged();
    void levelcountChanged();
    void sortlangChanged();
    void class_idChanged();
    void isactiveChanged();

private:
    // Numbers start at 0 and texts empty, so setting a new record's id to 0 is no change.
    int m_id = 0;
    QString m_show;
    QString m_ham;
    QString m_eng;
    int m_levelcount = 0;
    QString m_sortlang;
    int m_class_id = 0;
    int m_isactive = 0;
};
