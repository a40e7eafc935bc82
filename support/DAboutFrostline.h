#pragma once

#include <QDialog>

#include <vector>

class QFrame;
class QGroupBox;
class QLabel;
class QPushButton;
class TkivEMailLabel;
class TkivPartnerBadge;
class TURLLabel;

// About: name, version and copyright of the program, how to reach its makers, and badges of
// the open components it is built on.
class TAboutFrostlineDlg : public QDialog {
    Q_OBJECT
public:
    explicit TAboutFrostlineDlg(QWidget* parent = nullptr);

    QFrame* Bevel2;
    QLabel* Image1;
    QLabel* LblProgName;
    QLabel* LblVersion;
    QLabel* LabelCpr;
    QGroupBox* GBContact;
    QLabel* LblDepartment;
    QLabel* LblAddress;
    QLabel* LblEMail;
    TkivEMailLabel* EMailLabel;
    QLabel* LblWeb;
    TURLLabel* URLLabel;
    QGroupBox* GroupBox1;
    std::vector<TkivPartnerBadge*> Partners;
    QPushButton* OKBtn;

protected:
    void showEvent(QShowEvent* event) override;

private:
    void CreateTitle();
    void CreateContact();
    void CreatePartners();
    void LayOutContactRow();
    void ShowIcon();
};
