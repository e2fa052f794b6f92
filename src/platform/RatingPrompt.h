#pragma once

#include <QObject>
#include <QString>

#include <functional>
#include <optional>

// How the store-rating prompt is set up.
struct RatingPromptOptions
{
    QString storeId;
    int daysUntilPrompt = 10;
    int usesUntilPrompt = 10;
    int remindPeriodDays = 1;
    bool promptAutomatically = true;
    QString title;
    QString message;
    QString rateButtonLabel;
    QString cancelButtonLabel; // never
    QString remindButtonLabel; // later
    QString updateMessage;
    bool promptForNewVersionIfUserRated = true;
    bool onlyPromptIfLatestVersion = false;
    int appStoreId = 0;
    int appStoreGenreId = 0;
    QString ratingsUrl;
    bool useNativeReviewWhereAvailable = true;
    QString store = QStringLiteral("googleplay");
    // Kept with the options across launches for whoever set the prompt up.
    int owner = 0;
};

// The store-rating prompt facility: counts days and launches and shows the
// prompt itself when both are reached. Tests install a recording double.
class RatingPrompt : public QObject
{
    Q_OBJECT
public:
    enum class Choice { Rate, Never, Later };
    Q_ENUM(Choice)

    using QObject::QObject;
    virtual void configure(const RatingPromptOptions& options) = 0;
    virtual void startMonitoring() = 0;

    static RatingPrompt* create(QObject* parent = nullptr);
    // Empty restores the app's own prompt.
    static void setFactory(std::function<RatingPrompt*(QObject*)> factory);

signals:
    void userRated();
    void userDeclined();
    void remindLater();
    void storeOpened();
    void promptShown();
    void updateDetected();
    void failed(const QString& message);
};

// The app's own prompt: the counts live in "rateprompt.ini" in the storage
// folder; the prompt is shown by the presenter (a three-button dialog over
// the active window by default); "rate" opens the store page in the browser.
class LocalRatingPrompt : public RatingPrompt
{
    Q_OBJECT
public:
    // Shows the prompt; answer gets the learner's choice (once).
    using Presenter = std::function<void(const RatingPromptOptions&, std::function<void(Choice)> answer)>;

    explicit LocalRatingPrompt(QObject* parent = nullptr);
    void configure(const RatingPromptOptions& options) override;
    void startMonitoring() override;
    // Decides now whether the prompt is due and shows it; true when shown.
    bool checkNow();

    static void setPresenter(Presenter presenter);
    // The store page: the "store/url" setting with the store identifier.
    static QString storeUrl(const QString& storeId);
    // Counts this launch (once per process) from the first start on; the app
    // calls it at every start, so launches count whether or not a prompt is made.
    static void countLaunch();
    // The options of the prompt whose monitoring an earlier launch started:
    // monitoring goes on at every launch from then on. None before.
    static std::optional<RatingPromptOptions> monitored();
    // Tests start a new "process".
    static void resetLaunchCount();

private:
    void answered(Choice choice);
    RatingPromptOptions m_options;
    bool m_showing = false;
};
