#pragma once

#include "CkivLinkLabel.h"

// A link label that opens URL (or its own text when URL is empty) in the web browser.
class TURLLabel : public TkivLinkLabel {
    Q_OBJECT
    Q_PROPERTY(QString URL READ URL WRITE SetURL)
public:
    explicit TURLLabel(QWidget* parent = nullptr);

    const QString& URL() const { return FURL; }
    void SetURL(const QString& url) { FURL = url; }

protected:
    void Open() override;
    bool PassPressOn() const override { return true; }

private:
    QString FURL;
};
