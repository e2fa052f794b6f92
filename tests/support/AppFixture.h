#pragma once

#include "dorv.h"
#include "platform/DeviceInfo.h"

#include <QHash>
#include <QStringList>
#include <QTemporaryDir>
#include <QUrl>

#include <memory>

namespace TestSupport {

// A device whose languages the test sets.
class TestDevice : public DeviceInfo
{
public:
    TestDevice() { DeviceInfo::setInstance(this); }
    ~TestDevice() override { DeviceInfo::setInstance(nullptr); }
    QStringList languages{QStringLiteral("en-US")};
    QString systemCode = QStringLiteral("en");
    QStringList preferredLanguages() const override { return languages; }
    QString systemLanguageCode() const override { return systemCode; }
    QString operatingSystem() const override { return QStringLiteral("TestOS"); }
    QString manufacturer() const override { return QStringLiteral("tests"); }
    QString applicationId() const override { return QStringLiteral("com.palvenzo.dorv"); }
    void keepAwake(bool) override {}
    void exitApplication() override { exited = true; }
    bool exited = false;
};

// Views written for a test: a plain screen (coloured, a label, a `backKey()`
// that counts, a `viewData` property) and others from QML text.
class TestViews
{
public:
    TestViews();
    // A screen view named objectName; backKey() raises its `backKeys` property,
// a click on it its `clicks` property.
    QUrl screen(const QString& objectName, const QString& colour = QStringLiteral("#7fa7d6"));
    QUrl fromText(const QString& fileName, const QByteArray& qml);

private:
    QTemporaryDir m_dir;
};

// The application window with its navigator, without view transitions.
// firstScreen: the first screen's view (the start view when empty).
// screens: stand-in views by screen name ("uyelik", "konu_listesi").
std::unique_ptr<dorv> startApp(const QUrl& firstScreen = {}, const QHash<QString, QUrl>& screens = {});

} // namespace TestSupport
