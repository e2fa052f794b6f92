#pragma once

#include "SelectLangPage.h"

#include <QPointer>

class FacebookHelper;
class PopupDialog;
struct ServiceReply;

// Choice of the learning language: every language but the main one, named by
// the system language code. A social account gets its class here and
// completes onboarding; the e-mail road goes on to the registration form.
class SelectLearningLang : public SelectLangPage
{
    Q_OBJECT
    QML_NAMED_ELEMENT(SelectLearningLangPage)

public:
    explicit SelectLearningLang(QQuickItem* parent = nullptr);
    Q_INVOKABLE void back() override;

protected:
    QList<langObje*> filter(const QList<langObje*>& all) const override;
    bool wantsTurkish() const override;
    QString noSelectionKey() const override { return QStringLiteral("SELECT_LEARNING_LANG_ERROR"); }
    void chosen(langObje* lang) override;
    void componentComplete() override;

private:
    void requestClass();
    void classReply(const ServiceReply& reply);

    FacebookHelper* m_facebook = nullptr;
    QPointer<PopupDialog> m_wait;
};
