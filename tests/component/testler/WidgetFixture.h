#pragma once

#include "MediaDoubles.h"
#include "TestSupport.h"

#include "dorv.h"
#include "main/yardim/RandomSource.h"
#include "vuk/UserObj.h"
#include "vuk/ViewData.h"
#include "vuk/langObje.h"
#include "vuk/vukObject.h"

#include <QColor>
#include <QDir>
#include <QFont>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickWindow>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <memory>

// One question widget or word card loaded from its view into a phone-sized
// window, with a level of 40 drawn pictures, a fake sound system and a
// seeded random source.
class WidgetFixture
{
public:
    WidgetFixture()
    {
        dorv::registerFonts();
        // The application font, as the app sets it.
        QFont font = QGuiApplication::font();
        font.setFamily(QStringLiteral("Roboto"));
        QGuiApplication::setFont(font);
        engine.addImportPath(QStringLiteral("qrc:/"));
        window.resize(405, 720);
        window.setColor(Qt::white);
        sounds.failMissingFiles = false;
        RandomSource::seed(7);
    }
    ~WidgetFixture()
    {
        widget.reset();
        RandomSource::reset();
    }

    // A picture per word, its number on a colour of its own.
    QString picture(int index)
    {
        const QString path = dir.filePath(QStringLiteral("resim%1.png").arg(index));
        if (!QFile::exists(path)) {
            QImage img(320, 240, QImage::Format_RGB32);
            img.fill(QColor::fromHsv((index * 37) % 360, 120, 230));
            QPainter p(&img);
            QFont f(QStringLiteral("Roboto"));
            f.setPixelSize(110);
            f.setBold(true);
            p.setFont(f);
            p.setPen(Qt::white);
            p.drawText(img.rect(), Qt::AlignCenter, QString::number(index));
            p.end();
            img.save(path);
        }
        return QUrl::fromLocalFile(path).toString();
    }
    static QString sound(int index) { return QStringLiteral("file:///sesler/%1.mp3").arg(index); }

    // 40 words; texts[i] (when given) is the learning text of word i, else "word i".
    QList<vukObject> paket(const QStringList& texts = {})
    {
        QList<vukObject> out;
        for (int i = 0; i < 40; ++i) {
            vukObject w;
            w.id = i + 1;
            w.wordID = i + 1;
            w.learningword = i < texts.size() ? texts.at(i) : QStringLiteral("word %1").arg(i);
            w.mainword = QStringLiteral("kelime %1").arg(i);
            w.img = picture(i);
            w.ses = sound(i);
            out << w;
        }
        return out;
    }

    langObje* lang(const QString& sortlang)
    {
        auto* l = new langObje(&owner);
        l->setSortlang(sortlang);
        return l;
    }
    ViewData* veriler(const QString& learning)
    {
        auto* data = new ViewData(&owner);
        data->setLearnl(lang(learning));
        data->setMainl(lang(QStringLiteral("tr")));
        return data;
    }
    static UserObj learner(int isreview = 0)
    {
        UserObj u;
        u.id = 5;
        u.isreview = isreview;
        return u;
    }

    // Loads the view with its fields set and shows it.
    template <class T>
    T* load(const QUrl& view, const QVariantMap& fields, QSizeF size = {405, 620})
    {
        QQmlComponent component(&engine, view);
        if (!component.isReady()) {
            qWarning().noquote() << component.errorString();
            return nullptr;
        }
        QVariantMap props = fields;
        props.insert(QStringLiteral("width"), size.width());
        props.insert(QStringLiteral("height"), size.height());
        widget.reset(qobject_cast<QQuickItem*>(component.createWithInitialProperties(props)));
        if (!widget) {
            qWarning().noquote() << component.errorString();
            return nullptr;
        }
        // The host area of a screen: the card takes its full height.
        if (!host) {
            host = new QQuickItem(window.contentItem());
            host->setObjectName(QStringLiteral("host"));
            host->setY(50);
        }
        host->setSize(size);
        widget->setParentItem(host);
        window.resize(std::max(405, int(size.width())), std::max(720, int(size.height()) + 50));
        window.show();
        if (!QTest::qWaitForWindowExposed(&window))
            return nullptr;
        return qobject_cast<T*>(widget.get());
    }

    QQuickItem* item(const QString& name) const { return TestSupport::findItem(widget.get(), name); }
    QQuickItem* item(QQuickItem* below, const QString& name) const { return TestSupport::findItem(below, name); }

    // The sounds started since the last call, as "<file name>@<volume>".
    QStringList takeSounds()
    {
        QStringList out;
        for (int i = m_seen; i < sounds.log.size(); ++i)
            if (sounds.log.at(i).startsWith(QLatin1String("start ")))
                out << QUrl(sounds.log.at(i).mid(6)).fileName();
        m_seen = int(sounds.log.size());
        return out;
    }
    float lastVolume() const { return sounds.last() ? sounds.last()->volume() : -1.0f; }

    // Waits for the pictures to load, then saves the window.
    QString shot(const QString& name)
    {
        for (int i = 0; i < 100 && loading(window.contentItem()); ++i)
            QTest::qWait(20);
        QTest::qWait(30);
        return TestSupport::screenshot(&window, name);
    }
    static bool loading(QQuickItem* item) { return TestSupport::imagesLoading(item); }

    QTemporaryDir dir;
    QQmlEngine engine;
    QQuickWindow window;
    FakeSoundSystem sounds;
    QObject owner;
    std::unique_ptr<QQuickItem> widget;
    QQuickItem* host = nullptr; // owned by the window

private:
    int m_seen = 0;
};
