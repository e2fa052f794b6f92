#pragma once

#include "PopupDialog.h"

// The please-wait dialog: busy indicator, optional message and, when
// `progress` is set before show(), the progress bar `rngLoad` (0 to 100) that
// the caller hands to a downloader. No buttons; the caller removes it.
class bekleyin : public PopupDialog
{
    Q_OBJECT
    QML_NAMED_ELEMENT(Bekleyin)
    QML_UNCREATABLE("made by the caller in C++")
    Q_PROPERTY(bool progress MEMBER progress NOTIFY shownChanged)
    Q_PROPERTY(bool progressShown READ progressShown NOTIFY shownChanged)

public:
    explicit bekleyin(QObject* parent = nullptr) : PopupDialog(parent) {}
    bool progress = false;
    bool progressShown() const { return m_progressShown; }
    // The bar (a range control: set its "value"); null before show().
    QObject* rngLoad() const;

protected:
    QUrl viewUrl() const override { return QUrl(QStringLiteral("qrc:/Dorv/Alerts/bekleyin.qml")); }
    QRectF placeFor(const QSizeF& s) const override;
    void prepare() override { m_progressShown = progress; }

private:
    bool m_progressShown = false;
};
