#pragma once

#include "platform/AlertPresenter.h"

// Shows the information messages of services in the information dialog.
class DialogAlertPresenter : public AlertPresenter
{
public:
    void showInfo(const QString& text) override;
};
