/*
 * Runs the dictionary dialog. Two language copies and a reversed flag give the direction, and each
 * translate() starts a client of its own whose reply comes back through answered(). m_pending
 * names the newest client; a reply from another one is dropped, which also silences requests that
 * outlast the open dialog. open() sets the languages in the setup step, ahead of show(), so the
 * view starts with a direction.
 */
#include "Sozluk.h"

#include "component/membership/OnboardingFlow.h"
#include "main/services/YandexTranslate.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

Sozluk::Sozluk() = default;

Sozluk::~Sozluk() = default;

Sozluk* Sozluk::open(const langObje& main, const langObje& learning)
{
    return PopupDialog::open<Sozluk>({}, [&](Sozluk& d) { d.setLanguages(main, learning); });
}

QString Sozluk::translationCode(const QString& sortlang)
{
    // The shipped rows' own codes for Russian, Dutch and Polish are not the service's.
    if (sortlang == QLatin1String("rs"))
        return QStringLiteral("ru");
    if (sortlang == QLatin1String("dt"))
        return QStringLiteral("nl");
    if (sortlang == QLatin1String("lh"))
        return QStringLiteral("pl");
    // Other codes pass unchanged, the mapped "ru", "nl" and "pl" included, so mapping twice does
    // no harm.
    return sortlang;
}

void Sozluk::setLanguages(const langObje& main, const langObje& learning)
{
    // Copies: the mapped codes reach no other screen.
    delete m_lang1;
    delete m_lang2;
    m_lang1 = main.clone(this);
    m_lang2 = learning.clone(this);
    for (langObje* l : {m_lang1, m_lang2})
        l->setSortlang(translationCode(l->sortlang()));
    m_reversed = false;
    emit directionChanged();
}

void Sozluk::prepare()
{
    m_yes = OnboardingFlow::buttons(QStringLiteral("OK"));
    m_no = OnboardingFlow::buttons(QStringLiteral("NO"));
}

QString Sozluk::txtfrom() const { return source() ? source()->show() : QString(); }

QString Sozluk::txtto() const { return target() ? target()->show() : QString(); }

// With "rs" and "dt" as the languages this gives "ru-nl", and "nl-ru" after a swap.
QString Sozluk::dilcifti() const
{
    return source() && target() ? source()->sortlang() + QLatin1Char('-') + target()->sortlang() : QString();
}

void Sozluk::translate(const QString& text)
{
    if (!isOpen() || !source() || !target())
        return;
    auto* client = new YandexTranslate(this);
    // Set before search(), so that even a reply during that call would match. An earlier client is
    // not stopped, just no longer the pending one.
    m_pending = client;
    connect(client, &YandexTranslate::success, this, [this, client] { answered(client, true); });
    connect(client, &YandexTranslate::error, this, [this, client] { answered(client, false); });
    client->search(text, dilcifti());
    emit busyChanged();
}

void Sozluk::swap(const QString& text)
{
    if (!isOpen())
        return;
    m_reversed = !m_reversed;
    emit directionChanged();
    translate(text);
}

void Sozluk::answered(YandexTranslate* client, bool ok)
{
    // This runs inside the client's own signal, so the client must not be deleted on the spot.
    client->deleteLater();
    // An older request's reply would show a translation of another text or direction.
    if (client != m_pending)
        return;
    m_pending = nullptr;
    emit busyChanged();
    if (!ok)
        return showResult(OnboardingFlow::alerts(QStringLiteral("TRANSLATE_FAILED")), true);
    // The service answers a list of strings in "text"; a refusal has none.
    const QJsonValue text = QJsonDocument::fromJson(client->getData().toUtf8()).object().value(QStringLiteral("text"));
    if (text.isString())
        return showResult(text.toString(), false);
    // A body that is not a JSON object ends up here too, because the lookup then gives an
    // undefined value.
    if (!text.isArray())
        return showResult(OnboardingFlow::alerts(QStringLiteral("TRANSLATE_FAILED")), true);
    // For example, ["a","b"] is shown as "a, b"; an empty list gives an empty result, not a
    // failure.
    QStringList parts;
    for (const QJsonValue& v : text.toArray())
        parts << v.toString();
    showResult(parts.join(QStringLiteral(", ")), false);
}

void Sozluk::showResult(const QString& text, bool failed)
{
    m_result = text;
    m_failed = failed;
    emit resultChanged();
}

// Brings the screen back from the 0.2 opacity that afterOpen() set.
void Sozluk::closePressed() { finish(true, {}, true); }

void Sozluk::dispose()
{
    // Replies still under way find nobody to tell.
    m_pending = nullptr;
}
