/*
 * Carries a dialog from opening to deletion. show() builds the QML view, lists the dialog in a
 * shared registry and hands PopUpUtils a callback that can remove it from outside. It then leaves
 * by finish(), which emits closed, or by remove(), which does not; both go through takeDown() and
 * end in deleteLater(). Both check m_open first, so whichever comes first wins and a second call
 * does nothing.
 */
#include "PopupDialog.h"

#include "bilgi.h"
#include "dorv.h"
#include "main/yardim/PopUpUtils.h"

#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickWindow>

namespace {
QList<QPointer<PopupDialog>>& registry()
{
    static QList<QPointer<PopupDialog>> open;
    return open;
}
}

PopupDialog::PopupDialog(QObject* parent) : QObject(parent) {}

PopupDialog::~PopupDialog()
{
    registry().removeAll(this);
    registry().removeAll(nullptr);
    PopUpUtils::unregisterPopup(this);
    // Destruction together with the owning screen does not pass through takeDown(), so the view
    // can still exist here.
    if (m_view)
        delete m_view;
}

QList<PopupDialog*> PopupDialog::openPopups()
{
    QList<PopupDialog*> list;
    for (const QPointer<PopupDialog>& p : std::as_const(registry()))
        if (p && p->m_open)
            list << p.data();
    return list;
}

void PopupDialog::setPopupId(const QString& id)
{
    if (id == m_popupId)
        return;
    m_popupId = id;
    emit popupIdChanged();
}

QQuickItem* PopupDialog::stage() const
{
    return m_activeView && m_activeView->window() ? m_activeView->window()->contentItem() : nullptr;
}

bool PopupDialog::show(const QString& message)
{
    if (m_open || m_view) {
        qWarning("a dialog is shown once; make a new one");
        return false;
    }
    dorv* app = dorv::instance();
    QQuickItem* screen = app ? app->activeScreen() : nullptr;
    if (!screen || !screen->window()) {
        qWarning().noquote() << "no active screen to show a dialog over:" << message;
        return false;
    }
    prepare();
    // Set before the view is created, because stage() reads it to find the window's content item,
    // the view's parent. Hanging there and not under the screen, the dialog stays fully visible
    // when the screen is dimmed.
    m_activeView = screen;
    m_message = message;
    m_screenSize = screen->size();
    // Owned by the screen it opens over.
    setParent(screen);

    QQmlEngine* engine = qmlEngine(screen);
    if (!engine)
        engine = app->engine();
    QQmlComponent component(engine, viewUrl());
    QObject* view = component.isReady()
        ? component.createWithInitialProperties(
              {{QStringLiteral("dialog"), QVariant::fromValue<QObject*>(this)},
               {QStringLiteral("parent"), QVariant::fromValue<QObject*>(stage())}})
        : nullptr;
    if (!view) {
        qWarning().noquote() << component.errorString();
        return false;
    }
    view->setParent(this);
    m_view = view;

    beforeOpen();
    m_open = true;
    registry() << this;
    // Removal by the popup operations: no close event, opacity left as it is.
    PopUpUtils::registerPopup(this, screen, [self = QPointer<PopupDialog>(this)] {
        if (self)
            self->remove();
    });
    QMetaObject::invokeMethod(m_view, "open");
    emit shownChanged();
    afterOpen();
    return true;
}

void PopupDialog::setScreenOpacity(qreal opacity)
{
    if (m_activeView)
        m_activeView->setOpacity(opacity);
}

void PopupDialog::takeDown()
{
    // Cleared first, so that a close or removal set off by dispose() or by the view's closing
    // returns at once.
    m_open = false;
    registry().removeAll(this);
    PopUpUtils::unregisterPopup(this);
    dispose();
    if (m_view) {
        QMetaObject::invokeMethod(m_view, "close");
        // The call may come from a button handler inside this view, which has to outlive its own
        // handler.
        m_view->deleteLater();
        m_view = nullptr;
    }
    emit shownChanged();
}

void PopupDialog::finish(bool commit, const QVariant& data, bool restoreOpacity)
{
    if (!m_open)
        return;
    takeDown();
    if (restoreOpacity)
        setScreenOpacity(1);
    // Emitted after the opacity is restored, so a handler that opens another dialog over the same
    // screen keeps the dimming that one sets.
    emit closed(commit, data);
    deleteLater();
}

void PopupDialog::finishAfterTelling(const QString& message, bool commit)
{
    bilgi* told = open<bilgi>(message);
    if (!told) {
        finish(commit, {}, true);
        return;
    }
    const QPointer<PopupDialog> self(this);
    // The information dialog's own flag is ignored; this dialog closes with the caller's commit.
    connect(told, &PopupDialog::closed, this, [self, commit] {
        if (self)
            self->finish(commit, {}, true);
    });
}

void PopupDialog::close(bool commit, const QVariant& data) { finish(commit, data, false); }

void PopupDialog::remove()
{
    if (!m_open)
        return;
    takeDown();
    deleteLater();
}
