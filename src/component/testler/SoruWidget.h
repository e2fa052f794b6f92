#pragma once

#include "vuk/UserObj.h"

#include <QQuickItem>
#include <QString>
#include <QtQml/qqmlregistration.h>

// What every question widget shares with its host: the host sets the fields,
// adds the widget and listens for clicked(); the widget handles each tap
// first, then emits clicked(), and the host reads the verdict `cevap`.
// The widget builds itself once its fields are set (at creation, and again
// when a field changes afterwards).
class SoruWidget : public QQuickItem
{
    Q_OBJECT
    QML_ANONYMOUS
    Q_PROPERTY(int cevap READ cevap NOTIFY cevapChanged)
    Q_PROPERTY(UserObj user READ user WRITE setUser NOTIFY userChanged)
    // The last click was on an answer option that the widget judged; false for
    // a tap beside the options, which leaves `cevap` as it was.
    Q_PROPERTY(bool judged READ judged NOTIFY clicked)

public:
    explicit SoruWidget(QQuickItem* parent = nullptr);

    int cevap() const { return m_cevap; }
    UserObj user() const { return m_user; }
    void setUser(const UserObj& user);

    bool judged() const { return m_judged; }

    // A tap anywhere else in the widget: judges nothing, reaches the host.
    Q_INVOKABLE void tap() { reachHost(false); }

    static inline const QString rightAnswerSound = QStringLiteral("sesler/dogru.mp3");

signals:
    void cevapChanged();
    void userChanged();
    // A tap on the widget, after the widget's own handling.
    void clicked();

protected:
    void componentComplete() override;
    void geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) override;

    // Makes the question from the fields.
    virtual void build() = 0;
    // The width changed: sizes that are fractions of it follow.
    virtual void resized() {}
    // A field changed after creation: build again, once per turn of the event loop.
    void fieldsChanged();

    void setCevap(int value);
    // Hands a tap on to the host: clicked(), with whether this tap was judged.
    void reachHost(bool judged);
    // The asked word's sound, after stopping every other sound.
    void playWord(const QString& ses);
    // The right-answer sound, unless the learner turned it off. stopOthers:
    // through Sescal; otherwise played directly at the given volume.
    void playRightAnswer(bool stopOthers, float volume = 1.0f);

private:
    int m_cevap = 0;
    bool m_judged = false;
    UserObj m_user;
    bool m_buildQueued = false;
};
