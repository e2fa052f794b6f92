#pragma once

#include <QString>

// Where services that own no view show a plain information message
// (the dialogs fill it with the information dialog; tests record).
class AlertPresenter
{
public:
    virtual ~AlertPresenter() = default;
    virtual void showInfo(const QString& text) = 0;

    static AlertPresenter* instance();
    // Does not take ownership; nullptr restores the logging fallback.
    static void setInstance(AlertPresenter* presenter);
};
