#pragma once

#include "PopupDialog.h"

// The please-wait dialog: busy indicator, optional message and, when
// `progress` is set before it opens, the progress bar `rngLoad` showing
// `value` (0 to 100), which the caller moves from its download's progress.
// No buttons; the caller removes it.
class bekleyin : public PopupDialog
{
    Q_OBJECT
    QML_NAMED_ELEMENT(Bekleyin)
    QML_UNCREATABLE("opened by PopupDialog::open")
    Q_PROPERTY(bool progress MEMBER progress NOTIFY shownChanged)
    Q_PROPERTY(bool progressShown READ progressShown NOTIFY shownChanged)
    Q_PROPERTY(qreal value READ value WRITE setValue NOTIFY valueChanged)

public:
    bool progress = false;
    bool progressShown() const { return m_progressShown; }
    // The percentage done that the bar shows.
    qreal value() const { return m_value; }
    void setValue(qreal percent);
    // What a downloader moves: an object whose "value" runs from 0 to 100.
    QObject* rngLoad() { return this; }
    // Moves the bar with a downloader's `progress` (0 to 100) while both live;
    // the downloader knows nothing of the dialog.
    template <class Source>
    void follow(Source* source)
    {
        setValue(source->progress());
        connect(source, &Source::progressChanged, this, [this, source] { setValue(source->progress()); });
    }

signals:
    void valueChanged();

protected:
    QUrl viewUrl() const override { return QUrl(QStringLiteral("qrc:/Dorv/Alerts/bekleyin.qml")); }
    void prepare() override { m_progressShown = progress; }

private:
    friend class PopupDialog;
    bekleyin() = default;
    bool m_progressShown = false;
    qreal m_value = 0;
};
