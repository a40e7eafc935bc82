#pragma once

#include "CkivLinkLabel.h"

// A link label that starts a new e-mail to Email (or to its own text when Email is empty).
class TkivEMailLabel : public TkivLinkLabel {
    Q_OBJECT
    Q_PROPERTY(QString Email READ Email WRITE SetEmail)
public:
    explicit TkivEMailLabel(QWidget* parent = nullptr);

    const QString& Email() const { return FEMail; }
    void SetEmail(const QString& email) { FEMail = email; }

protected:
    void Open() override;
    bool PassPressOn() const override { return false; }

private:
    QString FEMail;
};
