/*
 * Maps skin names to their QML files, kinds and visual states from one fixed table. Lookups by
 * name go through find(), while states() works from the kind alone, so skins of one kind share a
 * state list. An unknown name yields an empty result instead of an error.
 */
#include "SkinCatalog.h"

#include <QDebug>

namespace {
// The folder is relative to the skins root, and empty for a skin that lies directly in it. The
// kind has to be one that states() knows, or the skin has no states.
struct Entry
{
    const char* name;
    const char* folder;
    const char* kind;
};

// names() returns entries in this order. A name is also the base name of its QML file, so the two
// have to change together.
constexpr Entry kSkins[] = {
    {"fbconnectbuttonSkin", "buttonSkins", "button"},
    {"fbconnect", "buttonSkins", "button"},
    {"standartButton", "buttonSkins", "button"},
    {"standartbuttonsari", "buttonSkins", "button"},
    {"brownButtonSkin", "buttonSkins", "button"},
    {"quicktourSkin", "buttonSkins", "button"},
    {"backbutton", "buttonSkins", "button"},
    {"backwhite", "buttonSkins", "button"},
    {"speaker", "buttonSkins", "button"},
    {"mesajKutusu", "", "button"},
    {"addNewUserSkin", "membership", "button"},
    {"registerButtonskins", "membership", "button"},
    {"closeButton", "mainTest/buttons", "button"},
    {"footer_button_skin", "mainTest/buttons", "button"},
    {"bos_button", "mainTest/buttons", "button"},
    {"ogreticiFooterSkin", "mainTest/buttons", "button"},
    {"text_button_db", "mainTest/buttons", "button"},
    {"trueorfalseButtonSkin", "common/layer", "button"},
    {"trueButtonSkin", "common/layer", "button"},
    {"falseButtonSkin", "common/layer", "button"},
    {"skinablepopupcontainerskin", "", "popup"},
    {"header", "header", "container"},
    {"Footer_bg", "common/layer/footer", "container"},
    {"MainTestSkin_bg", "mainTest", "container"},
    {"basaal", "buttonSkins", "container"},
    {"ogrenme", "mainTest", "container"},
    {"myimageSkin", "common/layer", "image"},
};

const Entry* find(const QString& name)
{
    // An exact, case-sensitive match; the first entry wins if a name occurs twice. The pointer
    // refers to the static table and needs no freeing.
    for (const Entry& e : kSkins)
        if (name == QLatin1String(e.name))
            return &e;
    return nullptr;
}
}

SkinCatalog::SkinCatalog(QObject* parent)
    : QObject(parent)
{
}

QString SkinCatalog::kind(const QString& name)
{
    const Entry* e = find(name);
    return e ? QString::fromLatin1(e->kind) : QString();
}

QUrl SkinCatalog::url(const QString& name)
{
    const Entry* e = find(name);
    if (!e) {
        // An empty name means no skin and passes silently; only an unknown one is logged.
        if (!name.isEmpty())
            qWarning() << "No skin named" << name;
        return {};
    }
    QString path = QStringLiteral("qrc:/Dorv/skins/");
    // Tests the folder's first character, so an empty folder adds no extra slash: "closeButton"
    // gives qrc:/Dorv/skins/mainTest/buttons/closeButton.qml and "mesajKutusu" gives
    // qrc:/Dorv/skins/mesajKutusu.qml.
    if (*e->folder)
        path += QLatin1String(e->folder) + QLatin1Char('/');
    return QUrl(path + name + QStringLiteral(".qml"));
}

QStringList SkinCatalog::names(const QString& kind)
{
    QStringList out;
    for (const Entry& e : kSkins)
        if (kind.isEmpty() || kind == QLatin1String(e.kind))
            out << QString::fromLatin1(e.name);
    return out;
}

QStringList SkinCatalog::states(const QString& name)
{
    // An unknown name has an empty kind, matches none of the branches and ends at the empty list.
    const QString k = kind(name);
    if (k == QLatin1String("button"))
        return {QStringLiteral("up"), QStringLiteral("over"), QStringLiteral("down"), QStringLiteral("disabled")};
    if (k == QLatin1String("container"))
        return {QStringLiteral("normal"), QStringLiteral("disabled")};
    if (k == QLatin1String("image"))
        return {QStringLiteral("uninitialized"), QStringLiteral("loading"), QStringLiteral("ready"),
                QStringLiteral("invalid"), QStringLiteral("disabled")};
    if (k == QLatin1String("popup"))
        return {QStringLiteral("normal"), QStringLiteral("disabled"), QStringLiteral("closed"),
                QStringLiteral("disabledAndClosed")};
    return {};
}
