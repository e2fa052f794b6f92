#include "DialogAlertPresenter.h"

#include "bilgi.h"
#include "dorv.h"

#include <QDebug>

void DialogAlertPresenter::showInfo(const QString& text)
{
    dorv* app = dorv::instance();
    if (!app || !app->activeScreen()) {
        qInfo().noquote() << "alert:" << text;
        return;
    }
    (new bilgi)->show(text);
}
