#pragma once

#include "Alerts/PopupDialog.h"
#include "vuk/LevelObj.h"
#include "vuk/ViewData.h"

#include <QPointer>
#include <QtQml/qqmlregistration.h>

// The level card over the level list. For now it names the level and offers
// to start it (commit) or to close (no commit); fetching the level's content
// comes with the card's own work.
class lessonCart : public PopupDialog
{
    Q_OBJECT
    QML_NAMED_ELEMENT(LessonCart)
    QML_UNCREATABLE("opened by PopupDialog::open")
    Q_PROPERTY(LevelObj* level READ level NOTIFY shownChanged)
    Q_PROPERTY(QString startText READ startText NOTIFY shownChanged)
    Q_PROPERTY(QString closeText READ closeText NOTIFY shownChanged)

public:
    // Set before it opens: the navigation object of the screen below and the
    // level (kept by the caller while the card is open).
    QPointer<ViewData> veriler;
    void setLevel(LevelObj* level) { m_level = level; }

    LevelObj* level() const { return m_level; }
    QString startText() const { return m_start; }
    QString closeText() const { return m_close; }

    Q_INVOKABLE void startPressed() { finish(true, {}, true); }
    Q_INVOKABLE void closePressed() { finish(false, {}, true); }

protected:
    QUrl viewUrl() const override { return QUrl(QStringLiteral("qrc:/Dorv/component/lessons/lessonCart.qml")); }
    void prepare() override;
    void afterOpen() override { setScreenOpacity(0.3); }

private:
    friend class PopupDialog;
    lessonCart() = default;
    QPointer<LevelObj> m_level;
    QString m_start;
    QString m_close;
};
