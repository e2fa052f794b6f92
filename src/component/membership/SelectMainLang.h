#pragma once

#include "SelectLangPage.h"

// Choice of the main language: every language, named by the device language.
class SelectMainLang : public SelectLangPage
{
    Q_OBJECT
    QML_NAMED_ELEMENT(SelectMainLangPage)

public:
    explicit SelectMainLang(QQuickItem* parent = nullptr);
    Q_INVOKABLE void back() override;

protected:
    QList<langObje*> filter(const QList<langObje*>& all) const override { return all; }
    bool wantsTurkish() const override;
    QString noSelectionKey() const override { return QStringLiteral("SELECT_MAIN_LANG_ERROR"); }
    void chosen(langObje* lang) override;
};
