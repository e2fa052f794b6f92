/*
 * Checks that the record types announce their changes exactly, mostly by walking Qt's property
 * tables instead of naming setters. The data-driven test builds one object per row, writes a
 * changed value twice to each writable property and compares the signal counts. The helpers above
 * it supply that value and the spies. The last two tests cover cases the walk can't reach: null
 * against empty text, and several user fields edited in one callback.
 */
#include "TestSupport.h"

#include "vuk/LevelObj.h"
#include "vuk/ViewData.h"
#include "vuk/contentObje.h"
#include "vuk/langObje.h"

#include <QMetaProperty>
#include <QSignalSpy>

#include <memory>

namespace {
// A value of the property's type that differs from current.
QVariant different(const QMetaProperty& p, const QVariant& current, QObject* owner)
{
    switch (p.metaType().id()) {
    case QMetaType::Int: return current.toInt() + 1;
    case QMetaType::Double: return current.toDouble() + 1.5;
    case QMetaType::Bool: return !current.toBool();
    case QMetaType::QString: return current.toString() + QStringLiteral("x");
    default: break;
    }
    // Ids of custom types are assigned at run time, so they can't be case labels and are compared
    // as QMetaType here.
    if (p.metaType() == QMetaType::fromType<UserObj>()) {
        UserObj u = current.value<UserObj>();
        ++u.id;
        return QVariant::fromValue(u);
    }
    if (p.metaType() == QMetaType::fromType<langObje*>())
        return QVariant::fromValue(new langObje(owner));
    if (p.metaType() == QMetaType::fromType<LevelObj*>())
        return QVariant::fromValue(new LevelObj(owner));
    // The invalid QVariant makes the caller's isValid() check fail, so a property of a new type
    // needs its own branch above.
    return {};
}

// Every notify signal of the object, by signal index.
std::map<int, std::unique_ptr<QSignalSpy>> spyAll(QObject* o)
{
    std::map<int, std::unique_ptr<QSignalSpy>> spies;
    const QMetaObject* mo = o->metaObject();
    // Starting at propertyOffset() leaves out inherited properties such as QObject's objectName.
    for (int i = mo->propertyOffset(); i < mo->propertyCount(); ++i) {
        const QMetaProperty p = mo->property(i);
        if (p.hasNotifySignal() && !spies.count(p.notifySignalIndex()))
            spies[p.notifySignalIndex()] = std::make_unique<QSignalSpy>(o, p.notifySignal());
    }
    return spies;
}
} // namespace

class tst_records : public QObject
{
    Q_OBJECT
private slots:
    // Each field has its own change signal: a write of a new value emits it
    // once and no other field's; the same value again emits nothing.
    void eachFieldNotifiesAlone_data()
    {
        QTest::addColumn<QString>("kind");
        for (const char* k : {"LevelObj", "contentObje", "langObje", "ViewData"})
            QTest::newRow(k) << QString::fromLatin1(k);
    }
    void eachFieldNotifiesAlone()
    {
        QFETCH(QString, kind);
        // Declared before o and so destroyed after it: objects that different() creates with this
        // owner outlive the record that points to them.
        QObject owner;
        std::unique_ptr<QObject> o;
        if (kind == QLatin1String("LevelObj"))
            o = std::make_unique<LevelObj>();
        else if (kind == QLatin1String("contentObje"))
            o = std::make_unique<contentObje>();
        else if (kind == QLatin1String("langObje"))
            o = std::make_unique<langObje>();
        else
            o = std::make_unique<ViewData>();
        const QMetaObject* mo = o->metaObject();
        // The index is -1 for a type without this signal, and the check on the whole-record signal
        // is then skipped.
        const int fieldChanged = mo->indexOfSignal("fieldChanged(QString,QVariant)");
        int checked = 0;
        for (int i = mo->propertyOffset(); i < mo->propertyCount(); ++i) {
            const QMetaProperty p = mo->property(i);
            if (!p.isWritable())
                continue;
            QVERIFY2(p.hasNotifySignal(), p.name());
            const QVariant value = different(p, p.read(o.get()), &owner);
            QVERIFY2(value.isValid(), p.name());
            // New spies for each property start at zero, so writes to earlier properties don't
            // count.
            auto spies = spyAll(o.get());
            std::unique_ptr<QSignalSpy> whole;
            if (fieldChanged >= 0)
                whole = std::make_unique<QSignalSpy>(o.get(), mo->method(fieldChanged));
            QVERIFY2(p.write(o.get(), value), p.name());
            QVERIFY2(p.write(o.get(), value), p.name()); // the same again
            for (const auto& [index, spy] : spies) {
                const int expected = index == p.notifySignalIndex() ? 1 : 0;
                QVERIFY2(spy->count() == expected,
                         qPrintable(QStringLiteral("%1: %2 emitted %3 times")
                                        .arg(QLatin1String(p.name()),
                                             QString::fromLatin1(mo->method(index).name()))
                                        .arg(spy->count())));
            }
            if (whole) {
                // Two writes were made, but only the first changed the value. The signal's first
                // argument must be the property's name.
                QCOMPARE(whole->count(), 1);
                QCOMPARE(whole->at(0).at(0).toString(), QString::fromLatin1(p.name()));
            }
            ++checked;
        }
        // Without a minimum, a type that exposes no writable properties would pass with nothing
        // tested.
        QVERIFY(checked >= 4);
    }

    // A null text and an empty one are different values (a column read as NULL).
    void nullAndEmptyTextDiffer()
    {
        contentObje c;
        QSignalSpy spy(&c, &contentObje::fieldChanged);
        // QString's == treats null and empty as equal, so a setter comparing with it alone would
        // miss the second write. The count of 2 also needs the first write to differ from the
        // initial content.
        c.setContent(QString(""));
        c.setContent(QString());
        QCOMPARE(spy.count(), 2);
    }

    void editingTheLearnerNotifiesOnceOrNotAtAll()
    {
        ViewData data;
        QSignalSpy spy(&data, &ViewData::userChanged);
        data.editUser([](UserObj& u) {
            u.id = 4;
            u.mainlang = 2;
        });
        // The id is already 4, so this edit changes nothing and the count stays at the 1 from the
        // two-field edit.
        data.editUser([](UserObj& u) { u.id = 4; });
        QCOMPARE(spy.count(), 1);
        QCOMPARE(data.user().mainlang, 2);
    }
};

DORV_TEST_MAIN(tst_records)
#include "tst_records.moc"
