// The level list of a 180-level language, from its push to the first frame
// that shows its grid read from the database, against a bare GridView of 180
// plain delegates pushed the same way. The two sides take turns, round by
// round, in one process. Run by hand:
//   build/bench/bench_levelgrid [rounds]
#include "AppFixture.h"
#include "ProviderDoubles.h"
#include "Interleaved.h"
#include "TestSupport.h"

#include "Alerts/PopupDialog.h"
#include "dorv.h"
#include "main/veritabani/SqLiteService.h"
#include "platform/SettingsStore.h"
#include "views/konu_listesi.h"
#include "vuk/ViewData.h"

#include <QElapsedTimer>
#include <QEventLoop>
#include <QGuiApplication>
#include <QQuickWindow>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <functional>

// Times how long a pushed screen takes to show 180 levels in its first frame, for the app's own
// list and for a plain grid. The seeding writes the learner's rows before the app shell starts.
// After that both sides push onto the same shell and window, share one wait for readiness and a
// drawn frame, and go back to the first screen, so each round starts from the same place.
Q_IMPORT_QML_PLUGIN(DorvPlugin)

using namespace TestSupport;

namespace {

// Three columns: at a width of 400 a cell is 133 wide, and 180 tiles make 60 rows of 176. GridView
// builds delegates only around its visible area, so the cost is mostly the first screenful. The
// object name "grid" is what the timing code searches for.
const QByteArray kBareGrid = R"(
import QtQuick
import QtQuick.Controls
Item {
    objectName: "bare"
    property QtObject viewData
    GridView {
        objectName: "grid"
        anchors.fill: parent
        anchors.topMargin: 72
        cellWidth: Math.floor(width / 3)
        cellHeight: 176
        model: 180
        delegate: Item {
            width: GridView.view.cellWidth
            height: GridView.view.cellHeight
            Rectangle { x: 17; y: 10; width: 100; height: 100; radius: 50; color: "#e0e0e0" }
            Text { y: 120; width: parent.width; horizontalAlignment: Text.AlignHCenter; text: index + 1 }
        }
    }
}
)";

// Gives the learner 180 levels of language 2 in three bands: 1 to 29 are open with 60 points and
// 40 in konus, 30 to 59 are open with zeros, and 60 to 180 are closed.
void seed(const QString& file, int userId)
{
    const QString name = QStringLiteral("bench-seed");
    {
        // The inner block ends the lives of the connection handle and the query before
        // removeDatabase, which Qt requires: a connection still in use there brings a warning and
        // leaves its queries broken.
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
        db.setDatabaseName(file);
        db.open();
        QSqlQuery q(db);
        q.exec(QStringLiteral("INSERT INTO users (id, user, mainlang, learninglang, usertype, isactive) "
                              "VALUES (%1, 'Bench', 1, 2, 'form', 1)")
                   .arg(userId));
        // The comparison yields 1 for id 2 and 0 for other ids, so one statement leaves language 2
        // as the sole active one.
        q.exec(QStringLiteral("UPDATE langs SET isactive = (id = 2), class_id = 5"));
        // One transaction for the 180 inserts; otherwise SQLite would commit each row separately.
        db.transaction();
        for (int i = 1; i <= 180; ++i)
            q.exec(QStringLiteral("INSERT INTO userlevels (userid, levelid, learninglangid, isopen, levelpoint, konus) "
                                  "VALUES (%1, %2, 2, %3, %4, %5)")
                       .arg(userId)
                       .arg(i)
                       .arg(i < 60 ? 1 : 0)
                       .arg(i < 30 ? 60 : 0)
                       .arg(i < 30 ? 40 : 0));
        db.commit();
        db.close();
    }
    QSqlDatabase::removeDatabase(name);
}

// Runs the event loop until ready() holds, then until the window has drawn
// a frame after that. Milliseconds from start to that frame.
double untilFrame(QQuickWindow* window, const QElapsedTimer& clock, const std::function<bool()>& ready)
{
    while (!ready())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    QEventLoop loop;
    // Connected only once ready() holds, so frames drawn earlier, without the full content, do not
    // count.
    const auto c = QObject::connect(window, &QQuickWindow::frameSwapped, &loop, &QEventLoop::quit);
    // Ends the wait when no frame comes; the result then includes these two seconds.
    QTimer::singleShot(2000, &loop, &QEventLoop::quit);
    // A scene with nothing left to change draws no new frame by itself, so one is requested.
    window->update();
    loop.exec();
    QObject::disconnect(c);
    return clock.nsecsElapsed() / 1e6;
}

} // namespace

int main(int argc, char** argv)
{
    prepareEnvironment();
    QGuiApplication app(argc, argv);
    prepareApplication();
    // 15 rounds by default and at least 3: an argument of 1, or one that is not a number, gives 3.
    const int rounds = argc > 1 ? std::max(3, atoi(argv[1])) : 15;

    TestDevice device;
    FixedNetworkState network(false, false);
    TestStorage storage;
    TestViews views;
    const int userId = 7;
    seed(storage.installDatabase(), userId);
    storage.makeContentTree();
    SettingsStore::open()->setValue(QStringLiteral("yuklendi"), true);
    const QUrl bare = views.fromText(QStringLiteral("bare.qml"), kBareGrid);

    auto shell = startApp(views.screen(QStringLiteral("start")));
    if (!shell || !QTest::qWaitForWindowExposed(shell->window())) {
        std::fprintf(stderr, "bench_levelgrid: no window\n");
        return 1;
    }
    QQuickWindow* window = shell->window();
    // Read once, ahead of the rounds, so this lookup is in neither side's time.
    const UserObj learner = SqLiteService().getUserByID(userId);

    auto ours = [&] {
        auto* data = new ViewData;
        data->setUser(learner);
        QElapsedTimer clock;
        clock.start();
        auto* list = qobject_cast<konu_listesi*>(shell->push(dorv::screenUrl(QStringLiteral("konu_listesi")), data));
        // The list counts as ready when its model holds all 180 levels and no popup is open over
        // it.
        const double ms = untilFrame(window, clock, [list] {
            return list && list->levels()->count() == 180 && PopupDialog::openPopups().isEmpty();
        });
        // The way back comes after the time is taken, and pending events run here rather than on
        // the other side's clock.
        shell->backToFirst();
        QCoreApplication::processEvents();
        return ms;
    };
    auto anchor = [&] {
        QElapsedTimer clock;
        clock.start();
        QQuickItem* screen = shell->push(bare, nullptr);
        QObject* grid = screen ? findByName(screen, QStringLiteral("grid")) : nullptr;
        const double ms = untilFrame(window, clock, [grid] { return grid && grid->property("count").toInt() == 180; });
        shell->backToFirst();
        QCoreApplication::processEvents();
        return ms;
    };

    Interleaved sides;
    sides.addMeasured(QStringLiteral("level list from the database"), ours);
    sides.addMeasured(QStringLiteral("bare GridView, 180 delegates"), anchor);
    if (!sides.run(rounds))
        return 1;
    sides.printTable("level grid, 180 tiles, push to first frame (taking turns)");
    sides.printRatio("level list / bare grid", QStringLiteral("level list from the database"),
                     QStringLiteral("bare GridView, 180 delegates"));
    // Printed for the reader to compare; the exit code does not depend on the ratio.
    std::printf("  target <= 1.5\n");
    return 0;
}
