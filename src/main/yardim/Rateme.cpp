#include "Rateme.h"

#include "platform/AppSettings.h"
#include "platform/RatingPrompt.h"
#include "platform/ResourceManager.h"
#include "platform/SettingsStore.h"

Rateme::Rateme(const QString& title, const QString& message, const QString& rateLabel, const QString& neverLabel,
               const QString& laterLabel, int promptNo, QObject* parent)
    : QObject(parent), m_no(promptNo)
{
    RatingPromptOptions o;
    o.storeId = storeId();
    o.daysUntilPrompt = 10;
    o.usesUntilPrompt = 10;
    o.remindPeriodDays = 1;
    o.promptAutomatically = true;
    o.title = title;
    o.message = message;
    o.rateButtonLabel = rateLabel;
    o.cancelButtonLabel = neverLabel;
    o.remindButtonLabel = laterLabel;
    o.updateMessage.clear();
    o.promptForNewVersionIfUserRated = true;
    o.onlyPromptIfLatestVersion = false;
    o.appStoreId = 0;
    o.appStoreGenreId = 0;
    o.ratingsUrl.clear();
    o.useNativeReviewWhereAvailable = true;
    o.store = QStringLiteral("googleplay");
    o.owner = promptNo; // a later launch that resumes the prompt sets the same key

    m_prompt = RatingPrompt::create(this);
    // An error counts as rated, so the caller does not start the prompt again.
    connect(m_prompt, &RatingPrompt::userRated, this, &Rateme::markRated);
    connect(m_prompt, &RatingPrompt::failed, this, &Rateme::markRated);
    m_prompt->configure(o);
    m_prompt->startMonitoring();
}

Rateme* Rateme::launched(QObject* parent)
{
    LocalRatingPrompt::countLaunch();
    const std::optional<RatingPromptOptions> o = LocalRatingPrompt::monitored();
    if (!o)
        return nullptr;
    return new Rateme(o->title, o->message, o->rateButtonLabel, o->cancelButtonLabel, o->remindButtonLabel, o->owner,
                      parent);
}

Rateme* Rateme::askToRate(QObject* parent)
{
    const auto alert = [](const char* key) {
        return ResourceManager::instance()->getString(QStringLiteral("alerts"), QString::fromLatin1(key));
    };
    auto* rateme = new Rateme(alert("RATE_US"), alert("SUPPORT_PALVENZO_ON_APP_CENTER"), alert("RATE_NOW"),
                              alert("NEVER_AGAIN"), alert("ASK_LATER"), 1, parent);
    auto store = SettingsStore::open();
    store->setValue(QStringLiteral("rate2"), true);
    return rateme;
}

QString Rateme::storeId() { return AppSettings::text(AppSettings::StoreId, QStringLiteral("com.dorv.vezoruz")); }

void Rateme::markRated()
{
    if (m_no != 1 && m_no != 2)
        return;
    auto store = SettingsStore::open();
    store->setValue(QStringLiteral("rate%1").arg(m_no), true);
    store->sync();
}
