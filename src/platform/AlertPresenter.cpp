#include "AlertPresenter.h"

#include <QDebug>

namespace {
class LoggingPresenter : public AlertPresenter
{
public:
    void showInfo(const QString& text) override { qInfo().noquote() << "alert:" << text; }
};
AlertPresenter* g_presenter = nullptr;
}

AlertPresenter* AlertPresenter::instance()
{
    static LoggingPresenter fallback;
    return g_presenter ? g_presenter : &fallback;
}

void AlertPresenter::setInstance(AlertPresenter* presenter) { g_presenter = presenter; }
