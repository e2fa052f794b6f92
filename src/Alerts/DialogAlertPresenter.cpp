#include "DialogAlertPresenter.h"

#include "bilgi.h"

#include <QDebug>

void DialogAlertPresenter::showInfo(const QString& text)
{
    // Without a screen to show it over, the message is only logged.
    if (!PopupDialog::open<bilgi>(text))
        qInfo().noquote() << "alert:" << text;
}
