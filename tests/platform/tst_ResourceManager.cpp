/*
 * Checks the translated texts served by the ResourceManager singleton: both locales hold the same
 * keys, the keys named in the sources exist, parameters are filled in, and QML bindings follow a
 * change of locale. The tests set the locale chain, ask for a text and then look at the result and
 * at the list of recorded misses. Chain and misses belong to the one shared instance, so cleanup()
 * puts both back after each test and row.
 */
#include "TestSupport.h"

#include "platform/ResourceManager.h"

#include <QDirIterator>
#include <QFile>
#include <QGuiApplication>
#include <QRegularExpression>
#include <QSet>

using namespace TestSupport;

namespace {

ResourceManager* rm() { return ResourceManager::instance(); }

// Returns a set, so order and repetition do not count: a translation may put {1} before {0} to
// suit its grammar, but may not drop or add a number.
QSet<QString> placeholders(const QString& text)
{
    QSet<QString> found;
    static const QRegularExpression re(QStringLiteral("\\{\\d+\\}"));
    for (auto it = re.globalMatch(text); it.hasNext();)
        found.insert(it.next().captured());
    return found;
}

// Every literal (bundle, key) the sources ask for: getString("alerts", "KEY"),
// and the helpers alerts("KEY") / buttons("KEY") of the screens.
QList<std::pair<QString, QString>> keysInSources()
{
    // Accepts plain and QStringLiteral-wrapped arguments, with capture 1 as the bundle and capture
    // 2 as the key. Keys have to be double-quoted literals; one passed in a variable is not found.
    static const QRegularExpression getString(QStringLiteral(
        "getString\\(\\s*(?:QStringLiteral\\()?\"(alerts|buttons)\"\\)?\\s*,\\s*(?:QStringLiteral\\()?\"([A-Z0-9_]+)\""));
    // The leading \b keeps longer names that merely end in "alerts" or "buttons" from matching.
    static const QRegularExpression helper(
        QStringLiteral("\\b(alerts|buttons)\\(\\s*(?:QStringLiteral\\()?\"([A-Z0-9_]+)\""));
    QList<std::pair<QString, QString>> keys;
    // DORV_TEST_DATA is a string literal joined to the relative path at compile time. The scan
    // reads the source tree while the test runs, so that tree has to be present.
    QDirIterator it(QStringLiteral(DORV_TEST_DATA "/../../src"), {QStringLiteral("*.cpp"), QStringLiteral("*.h"),
                                                                   QStringLiteral("*.qml")},
                    QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        QFile f(it.next());
        if (!f.open(QIODevice::ReadOnly))
            continue;
        const QString text = QString::fromUtf8(f.readAll());
        // Both patterns yield (bundle, key) in the same captures. Repeated uses are kept, so a key
        // asked for in three places appears three times.
        for (const QRegularExpression* re : {&getString, &helper})
            for (auto m = re->globalMatch(text); m.hasNext();) {
                const auto match = m.next();
                keys.append({match.captured(1), match.captured(2)});
            }
    }
    return keys;
}

} // namespace

class tst_ResourceManager : public QObject
{
    Q_OBJECT

private slots:
    void cleanup()
    {
        rm()->clearMisses();
        rm()->setLocaleChain({QStringLiteral("en_US")});
    }

    // Both locales of a bundle hold the same keys, with non-empty texts and the
    // same numbered placeholders.
    void localesMatch_data()
    {
        QTest::addColumn<QString>("bundle");
        // The rows come from the manager itself, so a new bundle is checked without a change here.
        for (const QString& b : ResourceManager::bundleNames())
            QTest::newRow(qPrintable(b)) << b;
    }
    void localesMatch()
    {
        QFETCH(QString, bundle);
        const QStringList tr = rm()->keys(bundle, QStringLiteral("tr_TR"));
        const QStringList en = rm()->keys(bundle, QStringLiteral("en_US"));
        // Two empty lists would compare equal below; this makes sure that the bundle was really
        // loaded.
        QVERIFY(tr.size() > 10);
        // Compares the lists in order, so keys() has to return both locales in the same order.
        QCOMPARE(tr, en);
        for (const QString& key : tr) {
            // The chain is cut down to a single locale before each read, so that t and e each come
            // from their own language.
            rm()->setLocaleChain({QStringLiteral("tr_TR")});
            const QString t = rm()->getString(bundle, key);
            rm()->setLocaleChain({QStringLiteral("en_US")});
            const QString e = rm()->getString(bundle, key);
            QVERIFY2(!t.trimmed().isEmpty() && !e.trimmed().isEmpty(), qPrintable(key));
            // For example, a Turkish text with {0} and {1} fails against an English one with {0}
            // alone.
            QVERIFY2(placeholders(t) == placeholders(e), qPrintable(key));
        }
        QVERIFY(rm()->misses().isEmpty());
    }

    // Every key that the screens, dialogs and services name is in both locales.
    void everyNamedKeyIsThere_data()
    {
        QTest::addColumn<QString>("bundle");
        QTest::addColumn<QString>("key");
        // These lists name keys directly and so also cover ones that reach getString() through a
        // variable, which keysInSources() cannot see. A key that is in a list and in the sources
        // is tested by both rows.
        const char* alerts[] = {
            "WAIT_PLS", "NETWORK_ERROR", "FORGET_SUCCESS", "SELECT_MAIN_LANG_ERROR", "SELECT_LEARNING_LANG_ERROR",
            "EMPTY_EMAIL", "EMPTY_PASSWORD", "USER_EXISTS", "EMAIL_CONFIRM", "STS_OPENED_LEVEL", "RESET_ALL",
            "NO_CONNECTION", "COMPLATE_LEARN", "DICTIONARY_INFO", "RATE_US", "SUPPORT_PALVENZO_ON_APP_CENTER",
            "RATE_NOW", "NEVER_AGAIN", "ASK_LATER", "SUPPORT_SUCCESS", "SELECT_ROAD", "ARE_YOU_NEW", "START_BEGIN",
            "STS_TITLE", "STS_DESC", "STS_LABEL", "YOUR_LEVEL", "STS_RESULT", "COMPLATE_VIDEO", "NO_VIDEO",
            "ALERT_EMPTY_REPORT", "ALERT_THANK_REPORT", "LISTENING", "READING", "WRITING", "COMPLATE_LISTENING",
            "COMPLATE_READING", "COMPLATE_WRITING", "LEARN_MESSAGE", "TUTORIAL_AGAIN", "CLEAR_SESSION",
            "COMPLATE_ASSESSMENT", "COMPLATE_SPEAKING", "ALERT_COMPLATE_PRACTICE", "SPEAK", "AGAIN", "CONTINUE",
            "COMPARE", "START_LEARNING", "START_SPEAKING", "START_LISTENING", "START_READING", "START_WRITING",
            "START_ASSESSMENT", "I_CANT_HEAR_YOU", "YOU_DID_NOT_RECORD_VOICE", "PUSH_BUTTON_TO_STOP_RECORD",
            "PUSH_BUTTON_TO_RECORD", "PUSH_BUTTON_TO_LISTEN", "LISTEN", "COMPARE_YOUR_PRONUNCIATION", "ASSESSMENT",
            "STARTUP_FOLDER_ERROR", "STARTUP_COPY_ERROR", "STARTUP_DB_ERROR"};
        const char* buttons[] = {
            "OK", "YES", "NO", "ERROR_NO_EMAIL", "ERROR_NO_PASSWORD", "ERROR_WRONG_PASSWORD",
            "ERROR_WRONG_EMAIL_PASSWORD", "NETWORK_ERROR", "ERROR_NO_ACCOUNT", "TITLE_ADD_NEW_LANGUAGE",
            "TITLE_LEARNING_LANGUAGES", "TITLE_WANT_LEARNING_LANGUAGES", "VIDEO", "LETS_BEGIN", "SPEAK",
            "LISTENING_TEST", "READING_TEST", "WRITING_TEST", "MAKE_TEST", "NEW_PASSWORD", "LBL_CHANGE_PASSWORD",
            "NEW_PASSWORD_ALERT", "PASSWORD_CHANGED", "CLEAR_SESSION", "I_CANT_HEAR_YOU", "ASSESSMENT", "LISTEN"};
        for (const char* k : alerts)
            QTest::addRow("alerts/%s", k) << QStringLiteral("alerts") << QString::fromLatin1(k);
        for (const char* k : buttons)
            QTest::addRow("buttons/%s", k) << QStringLiteral("buttons") << QString::fromLatin1(k);
        for (const auto& [bundle, key] : keysInSources())
            QTest::addRow("source %s/%s", qPrintable(bundle), qPrintable(key)) << bundle << key;
    }
    void everyNamedKeyIsThere()
    {
        QFETCH(QString, bundle);
        QFETCH(QString, key);
        // Asks for each locale by name instead of going through the chain, where a text from one
        // locale could hide a gap in the other.
        for (const QString& locale : ResourceManager::shippedLocales())
            QVERIFY2(rm()->hasKey(bundle, key, locale), qPrintable(locale));
    }

    void lookup_data()
    {
        QTest::addColumn<QStringList>("chain");
        QTest::addColumn<QString>("bundle");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QVariantList>("params");
        QTest::addColumn<QString>("expected");
        QTest::newRow("tr OK") << QStringList{"tr_TR"} << "buttons" << "OK" << QVariantList{} << "Tamam";
        QTest::newRow("en OK") << QStringList{"en_US"} << "buttons" << "OK" << QVariantList{} << "OK";
        QTest::newRow("tr one placeholder") << QStringList{"tr_TR"} << "alerts" << "STS_OPENED_LEVEL"
                                            << QVariantList{12} << "Tebrikler! 12. seviye sizin için açıldı.";
        QTest::newRow("en two placeholders") << QStringList{"en_US"} << "alerts" << "STS_RESULT"
                                             << QVariantList{"English", 31}
                                             << "Your English level is set. You can start at level 31.";
        // Parameters go in as they are and are not scanned again. Filling {0} first and then
        // searching the result for {1} would give "Your 5 level" here.
        QTest::newRow("placeholder text left alone") << QStringList{"en_US"} << "alerts" << "STS_RESULT"
                                                     << QVariantList{"{1}", 5}
                                                     << "Your {1} level is set. You can start at level 5.";
        // No text exists for xx_XX, so the next locale in the chain answers. The empty miss list
        // checked in lookup() shows that such a step is not recorded as a miss.
        QTest::newRow("chain falls through") << QStringList{"xx_XX", "tr_TR"} << "buttons" << "YES"
                                             << QVariantList{} << "Evet";
        // The trailing space belongs to the text and has to survive loading, because the caller
        // appends the level straight after it.
        QTest::newRow("text runs straight into what follows") << QStringList{"en_US"} << "alerts" << "YOUR_LEVEL"
                                                              << QVariantList{} << "Your level: ";
    }
    void lookup()
    {
        QFETCH(QStringList, chain);
        QFETCH(QString, bundle);
        QFETCH(QString, key);
        QFETCH(QVariantList, params);
        QFETCH(QString, expected);
        rm()->setLocaleChain(chain);
        QCOMPARE(rm()->getString(bundle, key, params), expected);
        QVERIFY(rm()->misses().isEmpty());
    }

    // A key missing in a locale is recorded and warned about in a way the
    // QML warning guard catches, also when QML asks.
    void missingKeyIsCaught()
    {
        {
            // This guard has a block of its own because the warning is meant to dirty it; the
            // second half starts with a fresh one.
            QmlWarningGuard guard;
            QCOMPARE(rm()->getString(QStringLiteral("alerts"), QStringLiteral("NO_SUCH_KEY")),
                     QStringLiteral("NO_SUCH_KEY"));
            QVERIFY(!guard.clean());
        }
        // One failed lookup records an entry for each of the two locales, written as
        // bundle/key@locale, with tr_TR first. The caller gets the key itself as the text.
        QCOMPARE(rm()->misses(),
                 (QStringList{"alerts/NO_SUCH_KEY@tr_TR", "alerts/NO_SUCH_KEY@en_US"}));
        // Cleared so that the two misses counted at the end can come from the QML lookup alone.
        rm()->clearMisses();
        QmlWarningGuard guard;
        QQmlEngine engine;
        engine.addImportPath(QStringLiteral("qrc:/"));
        QQmlComponent c(&engine);
        c.setData("import QtQuick\nimport Dorv\nText { text: ResourceManager.getString('buttons', 'NOPE') }",
                  QUrl(QStringLiteral("qrc:/probe.qml")));
        // Declared after the engine, so the object is destroyed before the engine it belongs to.
        std::unique_ptr<QObject> o(c.create());
        QVERIFY2(o, qPrintable(c.errorString()));
        QCOMPARE(o->property("text").toString(), QStringLiteral("NOPE"));
        QVERIFY(!guard.clean());
        QCOMPARE(rm()->misses().size(), 2);
    }

    void qmlSeesTheChain()
    {
        QmlWarningGuard guard;
        QQmlEngine engine;
        engine.addImportPath(QStringLiteral("qrc:/"));
        QQmlComponent c(&engine);
        // The comma expression yields its second operand. Reading localeChain.length first ties
        // the binding to that property, so its change signal causes a new evaluation.
        c.setData("import QtQuick\nimport Dorv\n"
                  "Text { text: ResourceManager.localeChain.length, ResourceManager.getString('alerts', 'ARE_YOU_NEW', ['Almanca']) }",
                  QUrl(QStringLiteral("qrc:/probe2.qml")));
        rm()->setLocaleChain({QStringLiteral("tr_TR")});
        std::unique_ptr<QObject> o(c.create());
        QVERIFY2(o, qPrintable(c.errorString()));
        QCOMPARE(o->property("text").toString(), QStringLiteral("Almanca öğrenmeye yeni mi başlıyorsunuz?"));
        // The same object is kept: its text has to change in place, with no event loop run before
        // the next check.
        rm()->setLocaleChain({QStringLiteral("en_US")});
        QCOMPARE(o->property("text").toString(), QStringLiteral("Just starting with Almanca?"));
        DORV_VERIFY_NO_QML_WARNINGS(guard);
    }

    // A view's plain getString() binding shows the new locale's text.
    void plainBindingsFollowTheLocale()
    {
        QmlWarningGuard guard;
        QQmlEngine engine;
        engine.addImportPath(QStringLiteral("qrc:/"));
        QQmlComponent c(&engine);
        // Neither binding mentions localeChain, unlike the one in qmlSeesTheChain(), so the update
        // has to come through getString() itself. One is called without parameters and one with,
        // and both have to follow.
        c.setData("import QtQuick\nimport Dorv\nItem {\n"
                  "  property string ok: ResourceManager.getString('buttons', 'OK')\n"
                  "  property string filled: ResourceManager.getString('alerts', 'ARE_YOU_NEW', ['X'])\n}",
                  QUrl(QStringLiteral("qrc:/probe3.qml")));
        // Set explicitly so that the first value is English whatever ran before.
        rm()->setLocaleChain({QStringLiteral("en_US")});
        std::unique_ptr<QObject> o(c.create());
        QVERIFY2(o, qPrintable(c.errorString()));
        QCOMPARE(o->property("ok").toString(), QStringLiteral("OK"));
        rm()->setLocaleChain({QStringLiteral("tr_TR")});
        QCOMPARE(o->property("ok").toString(), QStringLiteral("Tamam"));
        QCOMPARE(o->property("filled").toString(), QStringLiteral("X öğrenmeye yeni mi başlıyorsunuz?"));
        // Changing back shows that the bindings are still alive after their first update.
        rm()->setLocaleChain({QStringLiteral("en_US")});
        QCOMPARE(o->property("ok").toString(), QStringLiteral("OK"));
        DORV_VERIFY_NO_QML_WARNINGS(guard);
    }
};

DORV_TEST_MAIN(tst_ResourceManager)
#include "tst_ResourceManager.moc"
