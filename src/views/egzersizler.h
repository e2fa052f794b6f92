#pragma once

#include "Screen.h"
#include "vuk/LevelObj.h"
#include "vuk/contentObje.h"
#include "vuk/langObje.h"

#include <QAbstractListModel>
#include <QList>
#include <QPointer>
#include <QString>
#include <QUrl>
#include <QtQml/qqmlregistration.h>

#include <functional>

class MakePackage;

// One row of the exercise menu's step list.
struct StepItem
{
    QString name;  // step code: "video", "learn", "speak", "image", "popquiz", "word", "exam"
    QString title; // bundle "buttons" key of the button text
    bool isopen = false;
    QString icon;  // picture file name below "assets/gameicons/"
    QString bg;    // the row's colour
    int oran = 0;  // progress done
    int total = 0; // progress needed
    friend bool operator==(const StepItem&, const StepItem&) = default;
};

// What a tap on a step does: the screen to push with the question type to
// write first, and the code stored as the level's active game; or the
// "alerts" key of the refusal shown instead.
struct StepTap
{
    QString screen;
    QString soruTipi; // empty: the navigation object's soruTipi stays
    QString code;
    QString refusal;
};

// The step rows as a list model for the renderer "games".
class StepList : public QAbstractListModel
{
    Q_OBJECT
    QML_ANONYMOUS
    Q_PROPERTY(int count READ rowCount NOTIFY countChanged)

public:
    enum Role { NameRole = Qt::UserRole + 1, TitleRole, IsOpenRole, IconRole, BgRole, OranRole, TotalRole, DoneRole, TappableRole };
    using QAbstractListModel::QAbstractListModel;

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    void setItems(const QList<StepItem>& items);
    QList<StepItem> items() const { return m_items; }
    Q_INVOKABLE QString nameAt(int row) const;

signals:
    void countChanged();

private:
    QList<StepItem> m_items;
};

// The menu of one level: its title, icon and percentage, the chain of steps
// with their progress and whether each is open, and the level's words: on the
// first visit they are built from the word lists and take the level's stored
// scores before any step can be tapped. The level is sent to the web service
// once per visit, as soon as its words exist (its points are read from them).
class egzersizler : public Screen
{
    Q_OBJECT
    QML_NAMED_ELEMENT(Egzersizler)
    Q_PROPERTY(QString konu READ konu NOTIFY levelChanged)
    Q_PROPERTY(QUrl icon READ icon NOTIFY levelChanged)
    Q_PROPERTY(QString levelyuzde READ levelyuzde NOTIFY levelChanged)
    Q_PROPERTY(int percent READ percent NOTIFY levelChanged)
    Q_PROPERTY(StepList* steps READ steps CONSTANT)
    Q_PROPERTY(Words words READ words NOTIFY wordsChanged)
    Q_PROPERTY(bool stepsEnabled READ stepsEnabled NOTIFY wordsChanged)
    Q_PROPERTY(bool dictionaryAvailable READ dictionaryAvailable CONSTANT)

public:
    enum Words {
        Checking, // not read yet
        Building, // the word package is being made
        Ready,    // the 40 rows exist with their scores
        Failed    // the package could not be made; the learner is told
    };
    Q_ENUM(Words)

    static constexpr int MaxPoints = 240; // 80 + 4 x 40

    explicit egzersizler(QQuickItem* parent = nullptr);
    ~egzersizler() override;

    // The step rows of a level, in list order.
    static QList<StepItem> createButtons(const LevelObj& level, bool hasVideo);
    // What a tap on the step `name` does for the level as read on creation.
    static StepTap tapFor(const QString& name, const LevelObj& level);
    // (levelpoint + konus + oku + dinle + yaz) x 100 / 240, fraction cut off.
    static int percentOf(const LevelObj& level);
    // Open steps take a tap; the assessment always does, so that its own rule
    // can tell the learner what is missing.
    static bool takesTap(const StepItem& step) { return step.isopen || step.name == QLatin1String("exam"); }

    // The dictionary dialog, opened with the main and the learning language.
    using DictionaryOpener = std::function<void(const langObje& main, const langObje& learning)>;
    static void setDictionaryOpener(DictionaryOpener opener);

    QString konu() const { return m_title; }
    QUrl icon() const { return m_icon; }
    QString levelyuzde() const { return QStringLiteral("%") + QString::number(m_percent); }
    int percent() const { return m_percent; }
    StepList* steps() { return &m_steps; }
    Words words() const { return m_words; }
    bool stepsEnabled() const { return m_words == Ready; }
    bool dictionaryAvailable() const;
    LevelObj* level() const { return m_level; }

    // A tap on the step of the row; ignored until the words are ready.
    Q_INVOKABLE void tap(int row);
    Q_INVOKABLE void tapStep(const QString& name);
    // The menu's items.
    Q_INVOKABLE void showWordResults();
    Q_INVOKABLE void showLevelList();
    Q_INVOKABLE void showDictionary();
    Q_INVOKABLE void exitApplication();
    // Makes the word package again after a failure.
    Q_INVOKABLE void retryWords();
    // The header's back button; the device's back key.
    Q_INVOKABLE void backButton() { showLevelList(); }
    Q_INVOKABLE void backKey();
    // The navigator shows the screen again: taps count again.
    Q_INVOKABLE void activated() { m_leaving = false; }

signals:
    void levelChanged();
    void wordsChanged();

private:
    void start() override;
    void initialise();
    void create();
    void buildWords();
    void onPackageReady();
    void onPackageFailed();
    void restoreScores();
    void sendLevel();
    void setWords(Words w);
    bool go(const QString& screen);

    QPointer<LevelObj> m_level;
    QPointer<contentObje> m_video;
    QPointer<langObje> m_mainl;
    QPointer<langObje> m_learnl;
    QPointer<MakePackage> m_package;
    StepList m_steps;
    QString m_title;
    QUrl m_icon;
    int m_percent = 0;
    Words m_words = Checking;
    bool m_leaving = false;
};
