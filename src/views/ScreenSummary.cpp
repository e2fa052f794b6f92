/*
 * Turns the navigation object into text, one field per line, and lets a receiver follow its
 * changes. describe() reads the fields once and keeps nothing, so a caller that wants live text
 * pairs it with watch() and calls it again on each change.
 */
#include "ScreenSummary.h"

#include <QStringList>

namespace ScreenSummary {

QString describe(const QString& screen, const ViewData* d)
{
    QStringList lines{QStringLiteral("screen: ") + screen};
    if (!d)
        return lines.join(QLatin1Char('\n')) + QStringLiteral("\nno ViewData");
    lines << QStringLiteral("mainLink: ") + d->mainLink() << QStringLiteral("mainFile: ") + d->mainFile()
          << QStringLiteral("mainFolder: ") + d->mainFolder();
    // The user line appears once either the id or the name is set; an id of 0 with an empty name
    // counts as no user.
    if (d->user().id != 0 || !d->user().user.isEmpty())
        lines << QStringLiteral("user: %1 (%2), mainlang %3").arg(d->user().id).arg(d->user().user).arg(d->user().mainlang);
    if (d->mainl())
        lines << QStringLiteral("mainl: %1 %2").arg(d->mainl()->id()).arg(d->mainl()->eng());
    if (d->learnl())
        lines << QStringLiteral("learnl: %1 %2").arg(d->learnl()->id()).arg(d->learnl()->eng());
    if (d->levelobje())
        lines << QStringLiteral("levelobje: level %1").arg(d->levelobje()->levelno());
    // Lesson number 0 counts as not set and gets no line.
    if (d->lessonNo())
        lines << QStringLiteral("lessonNo: %1").arg(d->lessonNo());
    return lines.join(QLatin1Char('\n'));
}


void watch(ViewData* data, QObject* receiver, const std::function<void()>& changed)
{
    // The signals can share one list because they have the same signature; one with other
    // parameters needs its own connect. With receiver as the context, the connections end when it
    // is destroyed, and a single disconnect between data and receiver removes them all.
    for (auto signal : {&ViewData::mainLinkChanged, &ViewData::mainFileChanged, &ViewData::mainFolderChanged,
                        &ViewData::userChanged, &ViewData::mainlChanged, &ViewData::learnlChanged,
                        &ViewData::levelobjeChanged, &ViewData::lessonNoChanged, &ViewData::gameChanged,
                        &ViewData::successMesageChanged, &ViewData::activityChanged, &ViewData::soruTipiChanged,
                        &ViewData::partChanged, &ViewData::levelChanged, &ViewData::stsChanged})
        QObject::connect(data, signal, receiver, changed);
}

} // namespace ScreenSummary
