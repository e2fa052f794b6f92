#pragma once

#include <QObject>
#include <QString>
#include <QVariant>
#include <QtQml/qqmlregistration.h>

// One piece of a level's content from the web service: a row of contents.
// Observable: a changed field emits its own signal and fieldChanged(name, value).
class contentObje : public QObject
{
    Q_OBJECT
    QML_ANONYMOUS
    Q_PROPERTY(int content_id READ content_id WRITE setContent_id NOTIFY content_idChanged)
    Q_PROPERTY(int level_id READ level_id WRITE setLevel_id NOTIFY level_idChanged)
    Q_PROPERTY(int main_language_id READ main_language_id WRITE setMain_language_id NOTIFY main_language_idChanged)
    Q_PROPERTY(int learning_language_id READ learning_language_id WRITE setLearning_language_id NOTIFY learning_language_idChanged)
    Q_PROPERTY(QString url READ url WRITE setUrl NOTIFY urlChanged)
    Q_PROPERTY(QString name READ name WRITE setName NOTIFY nameChanged)
    Q_PROPERTY(QString content READ content WRITE setContent NOTIFY contentChanged)
    Q_PROPERTY(int part READ part WRITE setPart NOTIFY partChanged)
    Q_PROPERTY(QString image READ image WRITE setImage NOTIFY imageChanged)
    Q_PROPERTY(QString type READ type WRITE setType NOTIFY typeChanged)
    Q_PROPERTY(int duraction READ duraction WRITE setDuraction NOTIFY duractionChanged)
    Q_PROPERTY(int iscomplate READ iscomplate WRITE setIscomplate NOTIFY iscomplateChanged)
    Q_PROPERTY(QString date_added READ date_added WRITE setDate_added NOTIFY date_addedChanged)
    Q_PROPERTY(QString date_modified READ date_modified WRITE setDate_modified NOTIFY date_modifiedChanged)

public:
    explicit contentObje(QObject* parent = nullptr);

    // A new record with the same field values.
    contentObje* clone(QObject* parent = nullptr) const;
    void copyFrom(const contentObje& other);

    int content_id() const { return m_content_id; }
    void setContent_id(int v);
    int level_id() const { return m_level_id; }
    void setLevel_id(int v);
    int main_language_id() const { return m_main_language_id; }
    void setMain_language_id(int v);
    int learning_language_id() const { return m_learning_language_id; }
    void setLearning_language_id(int v);
    QString url() const { return m_url; }
    void setUrl(const QString& v);
    QString name() const { return m_name; }
    void setName(const QString& v);
    QString content() const { return m_content; }
    void setContent(const QString& v);
    int part() const { return m_part; }
    void setPart(int v);
    QString image() const { return m_image; }
    void setImage(const QString& v);
    QString type() const { return m_type; }
    void setType(const QString& v);
    int duraction() const { return m_duraction; }
    void setDuraction(int v);
    int iscomplate() const { return m_iscomplate; }
    void setIscomplate(int v);
    QString date_added() const { return m_date_added; }
    void setDate_added(const QString& v);
    QString date_modified() const { return m_date_modified; }
    void setDate_modified(const QString& v);

signals:
    void fieldChanged(const QString& name, const QVariant& value);
    void content_idChanged();
    void level_idChanged();
    void main_language_idChanged();
    void learning_language_idChanged();
    void urlChanged();
    void nameChanged();
    void contentChanged();
    void partChanged();
    void imageChanged();
    void typeChanged();
    void duractionChanged();
    void iscomplateChanged();
    void date_addedChanged();
    void date_modifiedChanged();

private:
    int m_content_id = 0;
    int m_level_id = 0;
    int m_main_language_id = 0;
    int m_learning_language_id = 0;
    QString m_url;
    QString m_name;
    QString m_content;
    int m_part = 0;
    QString m_image;
    QString m_type;
    int m_duraction = 0;
    int m_iscomplate = 0;
    QString m_date_added;
    QString m_date_modified;
};
