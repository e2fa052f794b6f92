/*
 * Turns the part the test ended in into a band and a starting level, then records both outcomes.
 * start() reads the part from ViewData, publishes the texts, makes the level active in the local
 * database and reports the part to the service. continueTapped() later hands the level on through
 * ViewData.
 */
#include "sts_success.h"

#include "main/services/Login.h"
#include "main/veritabani/SqLiteService.h"
#include "main/yardim/PopUpUtils.h"
#include "main/yardim/general.h"
#include "platform/SettingsStore.h"
#include "platform/SoundDevices.h"

#include <QLoggingCategory>

#include <array>
#include <memory>

Q_LOGGING_CATEGORY(lcResult, "dorv.placement.result")

namespace {

// Fixed by the course: the starting levels follow no formula.
constexpr std::array<int, 16> kLevels = {1, 12, 23, 34, 45, 58, 62, 74, 96, 105, 117, 130, 146, 157, 169, 180};

} // namespace

sts_success::sts_success(QQuickItem* parent) : Screen(parent) {}

QString sts_success::bandOf(int part)
{
    if (part < 1 || part > 16)
        return {};
    if (part <= 2)
        return QStringLiteral("A-1");
    if (part <= 4)
        return QStringLiteral("A-2");
    if (part <= 7)
        return QStringLiteral("B-1");
    if (part <= 10)
        return QStringLiteral("B-2");
    if (part <= 13)
        return QStringLiteral("C-1");
    return QStringLiteral("C-2");
}

// Part 9 reads index 8 and gives level 96; bandOf(9) gives B-2.
int sts_success::levelOf(int part) { return part >= 1 && part <= 16 ? kLevels[std::size_t(part - 1)] : 0; }

void sts_success::start()
{
    SoundPlayer::stopAll();
    const UserObj user = viewData()->user();
    const langObje* learn = viewData()->learnl();
    const int part = viewData()->part();
    m_band = bandOf(part);
    m_level = levelOf(part);

    // The success screen's rating prompt is not offered after a placement.
    if (const auto store = SettingsStore::open(); !store->value(QStringLiteral("rate2")).toBool())
        store->setValue(QStringLiteral("rate2"), true);

    if (learn)
        m_langName = general().langName(*learn);
    // Emitted before the check below, so the view shows what is known even when nothing can be
    // stored.
    emit shownChanged();
    if (!learn || m_level == 0) {
        qCWarning(lcResult) << "placement result without a language or a part:" << part;
        return;
    }

    try {
        SqLiteService db;
        // The row is owned here and freed at the end of the block.
        std::unique_ptr<LevelObj> row(db.getLevelbyId(user.id, learn->id(), m_level));
        if (row)
            db.updateActiveLevel(*row);
        else
            qCWarning(lcResult) << "no level row" << m_level << "for the learner: the active level stays";
    } catch (const DbError& e) {
        qCWarning(lcResult) << "starting level not made active:" << e.message();
    }

    // Reached even when the local update failed, since the catch only logs. The request is
    // detached because the learner may continue before it is answered.
    Login::detached()->addStsResult(user.id, learn->id(), part);
}

void sts_success::continueTapped()
{
    if (hasLeft() || !viewData())
        return;
    // Level 0 means no valid part, and then no placement is signalled.
    viewData()->setSts(m_level > 0);
    viewData()->setLevel(m_level);
    leaveTo(QStringLiteral("konu_listesi"));
}

void sts_success::backKey() { PopUpUtils().closeAllPopups(); }
