#include "dilsec.h"

#include "component/membership/OnboardingLinks.h"
#include "main/veritabani/SqLiteService.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>

namespace L = OnboardingLinks;

dilsec::dilsec(QQuickItem* parent) : QQuickItem(parent) {}

QUrl dilsec::viewUrl() { return QUrl(QStringLiteral("qrc:/Dorv/Alerts/dilsec.qml")); }

dilsec* dilsec::make(QQuickItem* context)
{
    QQmlEngine* engine = context ? qmlEngine(context) : nullptr;
    if (!engine)
        return nullptr;
    QQmlComponent component(engine, viewUrl(), QQmlComponent::PreferSynchronous);
    auto* chooser = qobject_cast<dilsec*>(component.create(qmlContext(context)));
    if (!chooser) {
        qWarning().noquote() << "dilsec:" << component.errorString();
        return nullptr;
    }
    QQmlEngine::setObjectOwnership(chooser, QQmlEngine::CppOwnership);
    chooser->setParent(context);
    chooser->m_context = context;
    return chooser;
}

dilsec* dilsec::choose(QQuickItem* context, const QList<langObje*>& langs, const std::optional<UserObj>& user,
                       std::function<bool(bool, langObje*)> onClose)
{
    dilsec* chooser = make(context);
    if (!chooser)
        return nullptr;
    chooser->setLangList(langs);
    if (user)
        chooser->setUser(*user);
    chooser->show();
    connect(chooser, &dilsec::closed, chooser, [chooser, onClose](bool commit, langObje* data) {
        if (onClose && onClose(commit, data))
            chooser->proceed();
    });
    return chooser;
}

void dilsec::setLangList(const QList<langObje*>& langs)
{
    m_langList = langs;
    emit langListChanged();
    emit listChanged();
}

QList<QObject*> dilsec::langListObjects() const
{
    QList<QObject*> out;
    for (langObje* l : m_langList)
        out.append(l);
    return out;
}

QList<QObject*> dilsec::shownLangs() const
{
    QList<QObject*> out;
    for (langObje* l : m_addMode ? m_unregistered : m_langList)
        out.append(l);
    return out;
}

void dilsec::setUser(const UserObj& user)
{
    m_user = user;
    emit userChanged();
}

QString dilsec::title() const
{
    return L::buttons(m_addMode ? QStringLiteral("TITLE_WANT_LEARNING_LANGUAGES")
                                : QStringLiteral("TITLE_LEARNING_LANGUAGES"));
}

QString dilsec::toggleLabel() const
{
    return L::buttons(m_addMode ? QStringLiteral("TITLE_LEARNING_LANGUAGES")
                                : QStringLiteral("TITLE_ADD_NEW_LANGUAGE"));
}

void dilsec::center()
{
    if (!m_view)
        return;
    const qreal w = m_view->width() * 0.9, h = m_view->height() * 0.8;
    m_area = QRectF((m_view->width() - w) / 2, 0, w, h);
}

void dilsec::show(const QString& message)
{
    if (m_opened || m_closed)
        return;
    m_view = L::activeView(m_context ? m_context.data() : this);
    if (m_view)
        m_view->setOpacity(1);
    m_message = message;
    center();
    if (m_view && parentItem() != m_view)
        setParentItem(m_view);
    m_opened = true;
    emit openedChanged();
    // The chooser stands alone: the view disappears while it is open.
    if (m_view)
        m_view->setOpacity(0);
}

void dilsec::toggle()
{
    if (!m_opened || m_closed)
        return;
    if (!m_addMode && !canAdd())
        return;
    if (!m_addMode) {
        if (!m_db)
            m_db = new SqLiteService(this);
        qDeleteAll(m_unregistered);
        m_unregistered.clear();
        try {
            m_unregistered = m_db->getUnRegisteredLangs(this);
        } catch (const DbError& e) {
            qWarning().noquote() << "dilsec: languages not readable:" << e.message();
        }
    }
    m_addMode = !m_addMode;
    emit listChanged();
}

void dilsec::tap(int index)
{
    if (!m_opened || m_closed || busy())
        return;
    const QList<langObje*>& list = m_addMode ? m_unregistered : m_langList;
    if (index < 0 || index >= list.size())
        return;
    langObje* lang = list.at(index);
    m_last = lang;
    if (!m_addMode) {
        finish(true, lang);
        return;
    }
    if (!L::connected()) {
        L::showBilgi(this, L::alerts(QStringLiteral("NETWORK_ERROR")));
        return;
    }
    QPointer<langObje> chosen = lang;
    QPointer<dilsec> self(this);
    m_request = L::addNewDemo(this, user(), lang->id(), [self, chosen](bool ok, const QString& body) {
        if (self)
            self->addReply(chosen, ok, body);
    });
    emit busyChanged();
}

void dilsec::addReply(langObje* lang, bool ok, const QString& body)
{
    m_request = nullptr;
    emit busyChanged();
    // A failed request or an unreadable reply leaves the chooser open in add mode.
    if (m_closed || !lang || !ok)
        return;
    QJsonParseError err{};
    const QJsonDocument doc = QJsonDocument::fromJson(body.toUtf8(), &err);
    if (err.error != QJsonParseError::NoError || !doc.isObject())
        return;
    lang->setClass_id(doc.object().value(QStringLiteral("data")).toObject().value(QStringLiteral("class_id")).toVariant().toInt());
    finish(true, lang);
}

void dilsec::closePicture()
{
    if (!m_opened || m_closed)
        return;
    if (m_view)
        m_view->setOpacity(1);
    finish(false, m_last);
}

void dilsec::finish(bool commit, langObje* data)
{
    if (m_closed)
        return;
    m_closed = true;
    delete m_request;
    m_opened = false;
    emit openedChanged();
    m_proceeded = false;
    emit closed(commit, data);
    if (commit && !m_proceeded && m_view)
        m_view->setOpacity(1);
    deleteLater();
}
