#include "general.h"

#include "Math_Yardim.h"
#include "PopUpUtils.h"
#include "main/services/Login.h"
#include "main/veritabani/SqLiteService.h"
#include "platform/DeviceInfo.h"

#include <QPointer>

namespace {

general::TextLookup& lookup()
{
    static general::TextLookup l;
    return l;
}

QString primarySubtag(const QString& tag)
{
    const int dash = tag.indexOf(QLatin1Char('-'));
    return dash < 0 ? tag : tag.left(dash);
}

QString systemLang() { return primarySubtag(DeviceInfo::instance()->systemLanguageCode()); }

} // namespace

void general::setTextLookup(TextLookup l) { lookup() = std::move(l); }

QString general::text(const QString& bundle, const QString& key)
{
    return lookup() ? lookup()(bundle, key) : key;
}

NextGame general::findNextGame(const LevelObj& level) const
{
    struct Step
    {
        bool open;
        const char* game;
        const char* key;
    };
    const Step steps[] = {
        {level.isdownloaded() == 0, "learn", "START_LEARNING"},
        {level.konus() != 40, "speak", "START_SPEAKING"},
        {level.dinle() != 40, "image", "START_LISTENING"},
        {level.oku() != 40, "popquiz", "START_READING"},
        {level.yaz() != 40, "writing", "START_WRITING"},
        {level.iscomplate() == 0, "exam", "START_ASSESSMENT"},
    };
    for (const Step& s : steps)
        if (s.open)
            return NextGame{QString::fromLatin1(s.game), text(QStringLiteral("alerts"), QString::fromLatin1(s.key)),
                            QStringLiteral("r")};
    return NextGame{QStringLiteral("finish"), QString(), QString()};
}

QString general::getDeviceLang() const
{
    const QStringList langs = DeviceInfo::instance()->preferredLanguages();
    return langs.isEmpty() ? QString() : primarySubtag(langs.first());
}

QString general::langName(const langObje& lang) const
{
    return getDeviceLang() == QLatin1String("tr") ? lang.show() : lang.eng();
}

langObje* general::getMainLang(QObject* parent) const
{
    SqLiteService db;
    const QList<langObje*> langs = db.getLangs();
    if (langs.isEmpty())
        return nullptr;
    const QString device = getDeviceLang();
    langObje* pick = langs.size() > 1 ? langs.at(1) : langs.first();
    for (langObje* l : langs)
        if (l->sortlang() == device)
            pick = l;
    langObje* out = pick->clone(parent);
    qDeleteAll(langs);
    return out;
}

QString general::getLangTitle(const LevelObj& level) const
{
    const QString lang = systemLang();
    if (lang == QLatin1String("tr"))
        return level.title();
    if (lang == QLatin1String("en"))
        return level.en();
    if (lang == QLatin1String("de"))
        return level.de();
    return {};
}

QString general::moral() const
{
    static const char* const tr[] = {"Harikasın!", "Mükemmelsin!", "Süpersin!", "İnanılmazsın!",
                                     "Çok Başarılısın!", "Şahanesin!", "Bravo Çok İyisin!"};
    static const char* const en[] = {"You're great!",     "you're perfect!",    "You're Super!",
                                     "You're fantastic!", "You're Succesfull!", "You're Excellent!",
                                     "You're so good!"};
    const int i = Math_Yardim().randomIntRange(0, 6);
    return QString::fromUtf8(systemLang() == QLatin1String("tr") ? tr[i] : en[i]);
}

QString general::getApp() const
{
    return DeviceInfo::instance()->applicationId().contains(QLatin1String("palvenzo")) ? QStringLiteral("l")
                                                                                       : QStringLiteral("e");
}

void general::updateUser(const UserObj& user) const
{
    auto* login = new Login;
    QObject::connect(login, &Login::success, login, &QObject::deleteLater);
    QObject::connect(login, &Login::error, login, &QObject::deleteLater);
    login->userUpdate(user);
}

void general::removeAllPopup() const
{
    QList<QPointer<QObject>> popups;
    for (QObject* p : getAllPopups())
        popups << p;
    for (const QPointer<QObject>& p : popups)
        if (p)
            PopUpUtils::removePopup(p);
}

QList<QObject*> general::getAllPopups(QObject* root, bool visibleOnly)
{
    return PopUpUtils::getAllPopups(root, visibleOnly);
}

QMetaObject::Connection general::uploadBalances(DbConnection* connection, QObject* context)
{
    return QObject::connect(connection, &DbConnection::learnerUpdated, context,
                            [](const UserObj& user) { general().updateUser(user); });
}
