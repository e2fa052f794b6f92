/*
 * Brings a test to the settings dialog the way a learner gets there: stored data first, then the
 * running app, the settled level list and a click on its settings button. SettingsApp::open does
 * all this and fills list and dialog, which the other members rely on, so it must have returned
 * true before they are used.
 */
#pragma once

#include "../views/LevelListFixture.h"

#include "Alerts/ayarlar.h"
#include "platform/ResourceManager.h"

#include <QQuickItem>

#include <functional>

namespace TestSupport {

inline QString buttonText(const char* key) { return ResourceManager::instance()->getString("buttons", QLatin1String(key)); }

// A missing item yields a text such as "<missing lblName>", so the failed comparison names it.
inline QString textOf(PopupDialog* d, const char* name)
{
    QQuickItem* item = inDialog(d, name);
    return item ? item->property("text").toString() : QStringLiteral("<missing %1>").arg(QLatin1String(name));
}

// Every text the dialog's items hold, shown or typed.
inline QStringList allTexts(PopupDialog* d)
{
    QStringList out;
    // A std::function, because the lambda calls itself for the children. Items without a text
    // property give an invalid QVariant and are skipped.
    std::function<void(QQuickItem*)> walk = [&](QQuickItem* item) {
        const QVariant t = item->property("text");
        if (t.isValid())
            out << t.toString();
        for (QQuickItem* child : item->childItems())
            walk(child);
    };
    if (d && d->view())
        walk(d->view()->property("contentItem").value<QQuickItem*>());
    return out;
}

// The level list of a learner, settled, with the settings dialog open over it.
struct SettingsApp : LevelListApp
{
    konu_listesi* list = nullptr;
    ayarlar* dialog = nullptr;

    bool open(const QString& usertype = QStringLiteral("form"), int isreview = 0)
    {
        setLoaded(true);
        {
            // Written before startApp, in a scope that ends first, so the app starts on these
            // values.
            CheckDb db(dbFile);
            db.levelRows(userId, 2, 180);
            db.exec(QStringLiteral("UPDATE users SET usertype = ?, isreview = ?, usercode = 'TR-4711'"),
                    {usertype, isreview});
        }
        if (!startApp())
            return false;
        list = push();
        if (!LevelListApp::settled(list))
            return false;
        click(findItem(list, QStringLiteral("settings")));
        // The condition also assigns dialog, so it is set when the wait succeeds.
        return QTest::qWaitFor([this] { return (dialog = LevelListApp::openDialog<ayarlar>()) != nullptr; });
    }
    QQuickItem* item(const char* name) const { return inDialog(dialog, name); }
    // Opens the password row and types into its new field.
    bool typePassword(const QString& text)
    {
        click(item("btnChangePassword"));
        QQuickItem* field = nullptr;
        if (!QTest::qWaitFor([&] { return (field = item("changePass")) != nullptr; }))
            return false;
        field->setProperty("text", text);
        return true;
    }
    int count(const QString& command) const { return server.requestCount(command); }
};

} // namespace TestSupport
