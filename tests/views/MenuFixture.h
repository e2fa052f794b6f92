/*
 * Builds a complete environment for a view test: a temporary database and content tree, a local
 * web server, fake device services and the running application. A test first writes rows and files
 * with the add and set helpers, then calls start(), then push(), which hands the screen a
 * navigation object read back from those rows. SQL helpers work through a database connection of
 * their own, so a test can check what the application stored without asking its objects. The ids,
 * level number and storage path held here tie rows, file names and word keys together.
 */
#pragma once

#include "AppFixture.h"
#include "ContentFixtures.h"
#include "MediaDoubles.h"
#include "ProviderDoubles.h"
#include "StandInServer.h"
#include "TestSupport.h"

#include "Alerts/PopupDialog.h"
#include "dorv.h"
#include "main/veritabani/SqLiteService.h"
#include "platform/ResourceManager.h"
#include "vuk/ViewData.h"

#include <QColor>
#include <QImage>
#include <QPainter>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QTest>
#include <QVariantMap>

#include <memory>

namespace TestSupport {

// A learner (id 42, Turkish main language) at one level of a learning
// language, in a fresh database, with the stand-in as the web service and the
// application window running. Exercise screens are the real placeholder views;
// the level list is a plain stand-in screen.
struct MenuApp
{
    // Declared first and therefore destroyed last, so the database file and the content tree
    // outlast the server, the doubles and the application that use them.
    TestStorage storage;
    StandInServer server;
    TestDevice device;
    FixedNetworkState network{true, true};
    RecordingAppEvents events;
    RecordingRatingPrompts prompts;
    FakeSoundSystem sounds;
    TestViews views;
    std::unique_ptr<dorv> app;

    // The helpers read these five values when they are called. Change them before the first
    // helper, or rows, file paths and the word key will belong to different levels or languages.
    int userId = 42;
    int mainLang = 1;  // Turkish, "tr"
    int learnLang = 2; // English, "en"
    int levelNo = 3;
    int coins = 100;

    MenuApp()
    {
        storage.installDatabase();
        storage.makeContentTree();
        server.listen();
        useStandIn(server);
        sounds.autoFinish = true;
    }

    // Before start(): the learner's row and the level's progress row.
    void addLearner()
    {
        UserObj u;
        u.id = userId;
        u.user = QStringLiteral("Ayşe");
        u.mainlang = mainLang;
        u.learninglang = learnLang;
        u.usertype = QStringLiteral("form");
        u.isactive = 1;
        u.langcoin = coins;
        SqLiteService().createUser(u);
        // The points are written by SQL once the row exists, since an UPDATE on a missing row
        // would change nothing and report no error. Tests compare with this 7 to see whether the
        // points were touched.
        exec(QStringLiteral("UPDATE users SET puan = 7 WHERE id = %1").arg(userId));
    }
    // Fields by column name ("konus", "wordstatics", ...) on the learner's row of levelNo.
    void setLevel(const QVariantMap& fields, int level = 0)
    {
        // Level 0 stands for levelNo, so a plain setLevel(fields) writes to level 3 unless levelNo
        // was changed.
        const int id = level ? level : levelNo;
        // NOT EXISTS lets setLevel() be called repeatedly for one level: the first call inserts
        // the row, later ones only update it. Each arg() fills both places of its marker, so %1 is
        // the user id in the SELECT list and in the subquery.
        exec(QStringLiteral("INSERT INTO userlevels (userid, levelid, learninglangid, isopen) "
                            "SELECT %1, %2, %3, 1 WHERE NOT EXISTS (SELECT 1 FROM userlevels WHERE userid = %1 "
                            "AND levelid = %2 AND learninglangid = %3)")
                 .arg(userId)
                 .arg(id)
                 .arg(learnLang));
        // A column name cannot be a bound parameter, so the key goes into the SQL text while the
        // value is bound as :v. Columns not named in fields keep what they had.
        for (auto it = fields.begin(); it != fields.end(); ++it)
            exec(QStringLiteral("UPDATE userlevels SET %1 = :v WHERE userid = %2 AND levelid = %3 AND learninglangid = %4")
                     .arg(it.key())
                     .arg(userId)
                     .arg(id)
                     .arg(learnLang),
                 it.value());
    }
    // Gives an invalid QVariant when the row is absent, which toInt() turns into 0. A 0 therefore
    // does not prove that the level row exists.
    QVariant levelValue(const QString& column, int level = 0)
    {
        return value(QStringLiteral("SELECT %1 FROM userlevels WHERE userid = %2 AND levelid = %3 AND learninglangid = %4")
                         .arg(column)
                         .arg(userId)
                         .arg(level ? level : levelNo)
                         .arg(learnLang));
    }
    // Main language code, learning language code and level in one string: 1, 2 and 3 give "tren3".
    // A language id outside the table adds an empty piece, so extend the table before using
    // another language.
    QString wordKey() const
    {
        static const QHash<int, QString> codes{{1, "tr"}, {2, "en"}, {3, "dt"}, {7, "rs"}, {8, "ar"}, {10, "kr"}, {15, "lh"}};
        return codes.value(mainLang) + codes.value(learnLang) + QString::number(levelNo);
    }
    // The level's 40 word rows with these scores (one digit per word; missing ones 0).
    void addWords(const QString& scores = {}, const QStringList& learning = {}, const QStringList& main = {})
    {
        QList<vukObject> words;
        for (int n = 1; n <= 40; ++n) {
            vukObject w;
            w.userid = userId;
            w.wordlevel = wordKey();
            w.wordID = n;
            // Lists shorter than 40 are filled up word by word: with one entry in main, word 1
            // takes it and word 2 becomes "kelime 2".
            w.mainword = main.value(n - 1, QStringLiteral("kelime %1").arg(n));
            w.learningword = learning.value(n - 1, QStringLiteral("word %1").arg(n));
            // The same relative path that addPictures() writes to. The row is made whether or not
            // the picture exists, so the two paths must be changed together.
            w.img = QUrl::fromLocalFile(storage.filePath(QStringLiteral("videvirazo/resimler/%1/%2.jpg").arg(levelNo).arg(n)))
                        .toString();
            w.ses = QUrl::fromLocalFile(storage.filePath(QStringLiteral("videvirazo/sesler/x/%1/%2.mp3").arg(levelNo).arg(n)))
                        .toString();
            // Scores "12" give word 1 a 1, word 2 a 2 and the other 38 words 0. Pass digits only,
            // because digitValue() returns -1 for another character.
            w.successpoint = n <= scores.size() ? scores.at(n - 1).digitValue() : 0;
            words << w;
        }
        SqLiteService().insertVukObject(words);
    }
    // Pictures for the level's words: a coloured square with the word's number.
    void addPictures(int count = 40)
    {
        for (int n = 1; n <= count; ++n) {
            QImage image(256, 256, QImage::Format_RGB32);
            // The hue moves on by 37 degrees per word and wraps at 360, so neighbours differ
            // clearly: word 9 has hue 333 and word 10 has hue 10.
            image.fill(QColor::fromHsv((n * 37) % 360, 120, 230));
            QPainter p(&image);
            QFont f;
            f.setPixelSize(110);
            f.setBold(true);
            p.setFont(f);
            p.setPen(Qt::white);
            p.drawText(image.rect(), Qt::AlignCenter, QString::number(n));
            // Painting has to be finished before the image is saved below; the painter would
            // otherwise stay active until the end of the loop body.
            p.end();
            const QString path = storage.filePath(QStringLiteral("videvirazo/resimler/%1/%2.jpg").arg(levelNo).arg(n));
            // QImage::save() does not create missing folders.
            QDir().mkpath(QFileInfo(path).absolutePath());
            image.save(path, "JPG");
        }
    }
    // The level's video row.
    void addVideo()
    {
        exec(QStringLiteral("INSERT INTO contents (level_id, main_language_id, learning_language_id, url, name, type) "
                            "VALUES (%1, %2, %3, 'v.mp4', 'video', 'v')")
                 .arg(levelNo)
                 .arg(mainLang)
                 .arg(learnLang));
    }
    // The two word-list files the word package reads.
    void addWordLists(int entries = 40)
    {
        QStringList main, learning;
        for (int n = 1; n <= entries; ++n) {
            main << QStringLiteral("kelime %1").arg(n);
            learning << QStringLiteral("word %1").arg(n);
        }
        SqLiteService db;
        // The language objects are owned here and freed on return. Both ids must have a row in the
        // installed database, since ham() is called on the results without a null check and names
        // the folder of each list.
        std::unique_ptr<langObje> m(db.getLangByID(mainLang)), l(db.getLangByID(learnLang));
        // A failed QVERIFY leaves only this helper, not the test that called it. The same holds
        // for exec().
        QVERIFY(ContentFixtures::writeFile(
            storage.filePath(QStringLiteral("videvirazo/textler/%1/%2.txt").arg(m->ham()).arg(levelNo)),
            ContentFixtures::wordList(main)));
        QVERIFY(ContentFixtures::writeFile(
            storage.filePath(QStringLiteral("videvirazo/textler/%1/%2.txt").arg(l->ham()).arg(levelNo)),
            ContentFixtures::wordList(learning)));
    }

    bool start()
    {
        app = startApp(views.screen(QStringLiteral("start")),
                       {{QStringLiteral("konu_listesi"), views.screen(QStringLiteral("levelList"), "#43a047")}});
        return app && QTest::qWaitForWindowExposed(app->window());
    }
    // The navigation object of the level, as the level list hands it on.
    ViewData* viewData()
    {
        // Reads the rows as they are at this moment, so prepare the learner and level before
        // calling. Each call makes a new object, which is not deleted here.
        SqLiteService db;
        auto* data = new ViewData;
        data->setMainFile(storage.path());
        data->setMainFolder(QStringLiteral("videvirazo"));
        data->setMainLink(server.baseUrl());
        data->setUser(db.getUserByID(userId));
        data->setMainl(db.getLangByID(mainLang));
        data->setLearnl(db.getLangByID(learnLang));
        // Only the three ids are filled in: they are the key by which getLevel() is asked for the
        // stored row.
        LevelObj key;
        key.setLevelid(levelNo);
        key.setUserid(userId);
        key.setLearninglangid(learnLang);
        data->setLevelobje(db.getLevel(key));
        data->setLessonNo(levelNo);
        return data;
    }
    template <typename Screen>
    Screen* push(const QString& name, ViewData* data = nullptr)
    {
        // Needs a successful start() first. The result is null when the pushed screen is not of
        // type Screen; without data a fresh viewData() is passed.
        return qobject_cast<Screen*>(app->push(dorv::screenUrl(name), data ? data : viewData()));
    }
    QQuickItem* active() const { return app->activeScreen(); }
    QString activeName() const { return active() ? active()->objectName() : QString(); }
    QQuickWindow* window() const { return app->window(); }

    static QString openMessage()
    {
        const QList<PopupDialog*> open = PopupDialog::openPopups();
        return open.isEmpty() ? QStringLiteral("<none>") : open.last()->message();
    }
    static QString text(const char* bundle, const char* key)
    {
        // The text follows the locale chain set at the time of the call, so expected texts must be
        // fetched under the same locale as the screen's.
        return ResourceManager::instance()->getString(QString::fromLatin1(bundle), QString::fromLatin1(key));
    }

    void exec(const QString& sql, const QVariant& bound = {})
    {
        QSqlDatabase db = connection();
        QSqlQuery q(db);
        QVERIFY2(q.prepare(sql), qPrintable(q.lastError().text()));
        // An invalid QVariant means there is nothing to bind; otherwise the SQL has to contain the
        // placeholder :v.
        if (bound.isValid())
            q.bindValue(QStringLiteral(":v"), bound);
        QVERIFY2(q.exec(), qPrintable(q.lastError().text() + QStringLiteral(": ") + sql));
    }
    QVariant value(const QString& sql)
    {
        QSqlQuery q(connection());
        // A failing statement and an empty result both give an invalid QVariant, so a mistyped
        // column looks like a missing row.
        if (!q.exec(sql) || !q.next())
            return {};
        // Fetched before finish(), which makes the query inactive and its values unavailable.
        const QVariant v = q.value(0);
        q.finish();
        return v;
    }

private:
    QSqlDatabase connection()
    {
        const QString name = QStringLiteral("menu-fixture");
        // Connection names are shared by the whole process while storage belongs to one fixture,
        // so an existing connection may still point at another fixture's file. The check below
        // catches that.
        QSqlDatabase db = QSqlDatabase::contains(name) ? QSqlDatabase::database(name)
                                                       : QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
        if (db.databaseName() != storage.filePath(QStringLiteral("verazodoza.va"))) {
            // A new database name takes effect only when the connection is opened, hence closing
            // first and reopening below.
            db.close();
            db.setDatabaseName(storage.filePath(QStringLiteral("verazodoza.va")));
        }
        if (!db.isOpen())
            db.open();
        return db;
    }

public:
    ~MenuApp()
    {
        // The application goes first, while the storage, server and doubles it was started with
        // still exist.
        app.reset();
        if (QSqlDatabase::contains(QStringLiteral("menu-fixture"))) {
            // The temporary handle dies at the end of this statement. removeDatabase() needs that:
            // a handle still alive would make Qt warn that the connection is in use.
            QSqlDatabase::database(QStringLiteral("menu-fixture")).close();
            QSqlDatabase::removeDatabase(QStringLiteral("menu-fixture"));
        }
    }
};

} // namespace TestSupport
