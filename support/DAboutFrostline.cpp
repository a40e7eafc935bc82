#include "DAboutFrostline.h"

#include "CkivEMailLabel.h"
#include "CkivMakerInfo.h"
#include "CkivPartnerBadge.h"
#include "CkivProductVersionHandler.h"
#include "CkivTranslator.h"
#include "URLLabel.h"
#include "kivStyle.h"
#include "kivTr.h"

#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QSvgRenderer>

namespace {

const QColor TitleColor(21, 107, 62);
const QColor LinkColor = kivNavy;
constexpr int IconSize = 32;
const QString IconResource = QStringLiteral(":/frostline/support/Frostline.svg");

struct TPartner {
    const char* Name;
    const char* Emblem;
    const char* Role;
    QColor Accent;
    const char* Url;
};

// List order gives the badge order, filled row by row in four columns, so these eight entries make
// two full rows.
const TPartner PartnerList[] = {
    {"Qt", "Qt", kivTrNoop("User interface"), QColor(47, 140, 64), "https://www.qt.io"},
    {"libxlsxwriter", "xw", kivTrNoop("Spreadsheet export"), QColor(29, 111, 66),
     "https://libxlsxwriter.github.io"},
    {"GoogleTest", "GT", kivTrNoop("Unit tests"), QColor(51, 103, 214),
     "https://github.com/google/googletest"},
    {"Google Benchmark", "GB", kivTrNoop("Benchmarks"), QColor(197, 34, 31),
     "https://github.com/google/benchmark"},
    {"GNU gettext", "po", kivTrNoop("Translations"), QColor(142, 68, 173),
     "https://www.gnu.org/software/gettext/"},
    {"CMake", "CM", kivTrNoop("Build system"), QColor(11, 111, 164), "https://cmake.org"},
    {"Ninja", "Nj", kivTrNoop("Build tool"), QColor(85, 85, 85), "https://ninja-build.org"},
    {"DejaVu Fonts", "Dv", kivTrNoop("Fonts"), QColor(160, 110, 10),
     "https://dejavu-fonts.github.io"},
};

// Sizes in pixels so the text fits the fixed pixel geometry of the dialog.
QFont PixelFont(const QFont& base, int pixels, bool bold) {
    QFont f = base;
    f.setPixelSize(pixels);
    f.setBold(bold);
    return f;
}

// The colour is set through the palette's WindowText role, which QLabel draws its text with.
QLabel* TitleLabel(QWidget* parent, int pixels) {
    auto* label = new QLabel(parent);
    label->setFont(PixelFont(parent->font(), pixels, true));
    QPalette p = label->palette();
    p.setColor(QPalette::WindowText, TitleColor);
    label->setPalette(p);
    return label;
}

// Works for any link class that has SetColorNormal, here both the e-mail and the web label.
template <typename TLink> void StyleLink(TLink* link) {
    QFont f = PixelFont(link->font(), 11, false);
    f.setUnderline(true);
    link->setFont(f);
    link->SetColorNormal(LinkColor);
    link->setCursor(Qt::PointingHandCursor);
}

} // namespace

TAboutFrostlineDlg::TAboutFrostlineDlg(QWidget* parent) : QDialog(parent) {
    setWindowTitle("Frostline");
    // Every child is placed by absolute coordinates inside this 609 by 455 area.
    setFixedSize(609, 455);
    QPalette p = palette();
    p.setColor(QPalette::Window, Qt::white);
    setPalette(p);
    setAutoFillBackground(true);

    // Captions are given in English here; showEvent translates them on every show.
    CreateTitle();
    CreateContact();
    CreatePartners();

    OKBtn = new QPushButton("OK", this);
    OKBtn->setObjectName("OKBtn");
    OKBtn->setGeometry(523, 420, 75, 25);
    OKBtn->setDefault(true);
    connect(OKBtn, &QPushButton::clicked, this, &QDialog::accept);
}

void TAboutFrostlineDlg::CreateTitle() {
    Bevel2 = new QFrame(this);
    Bevel2->setFrameStyle(QFrame::HLine | QFrame::Sunken);
    // y = 5 + 66 - 2 = 69, a two-pixel line right under the title band.
    Bevel2->setGeometry(5, 5 + 66 - 2, 596, 2);

    Image1 = new QLabel(this);
    Image1->setGeometry(15, 18, IconSize, IconSize);

    LblProgName = TitleLabel(this, 27);
    LblProgName->setGeometry(70, 24, 366, 32);

    LblVersion = TitleLabel(this, 13);
    // Only placed here; its size comes from adjustSize in showEvent, after the version text is
    // set.
    LblVersion->move(467, 36);

    LabelCpr = new QLabel(this);
    LabelCpr->move(15, 83);
}

void TAboutFrostlineDlg::CreateContact() {
    GBContact = new QGroupBox("Contact information:", this);
    GBContact->setGeometry(10, 105, 371, 81);

    LblDepartment = new QLabel(kivMakerName, GBContact);
    LblDepartment->move(10, 20);
    LblAddress = new QLabel(kivMakerLine, GBContact);
    LblAddress->move(10, 35);

    LblEMail = new QLabel("E-mail:", GBContact);
    LblEMail->move(10, 55);
    EMailLabel = new TkivEMailLabel(GBContact);
    EMailLabel->setText(kivMakerEMail);
    EMailLabel->setAlignment(Qt::AlignCenter);
    StyleLink(EMailLabel);
    EMailLabel->move(52, 55);

    LblWeb = new QLabel("Web:", GBContact);
    URLLabel = new TURLLabel(GBContact);
    // Shows only the host part of the address as text, while SetURL keeps the full address to
    // open.
    URLLabel->setText(QUrl(kivMakerWeb).host());
    URLLabel->SetURL(kivMakerWeb);
    StyleLink(URLLabel);
}

// The addresses are longer than the row was drawn for, and the captions change with the
// language: each part of the row follows the one before it.
void TAboutFrostlineDlg::LayOutContactRow() {
    // Trace: if the "E-mail:" caption ends at x = 60, the address moves to max(52, 65) = 65,
    // "Web:" starts 16 pixels after the address, and the web link 5 pixels after that.
    for (QLabel* label :
         {LblEMail, static_cast<QLabel*>(EMailLabel), LblWeb, static_cast<QLabel*>(URLLabel)})
        label->adjustSize();
    // max keeps the address at its drawn position 52 whenever the caption is short enough.
    EMailLabel->move(std::max(52, LblEMail->geometry().right() + 5), 55);
    LblWeb->move(EMailLabel->geometry().right() + 16, 55);
    URLLabel->move(LblWeb->geometry().right() + 5, 55);
}

void TAboutFrostlineDlg::CreatePartners() {
    GroupBox1 = new QGroupBox("Project Group", this);
    GroupBox1->setGeometry(10, 195, 591, 211);
    constexpr int columns = 4;
    // Splits the space left after four badges into five equal gaps, one at each edge and one
    // between each pair of badges.
    const int gapX = (591 - columns * TkivPartnerBadge::BadgeWidth) / (columns + 1);
    int index = 0;
    for (const TPartner& partner : PartnerList) {
        auto* badge = new TkivPartnerBadge(partner.Name, partner.Emblem, partner.Role,
                                           partner.Accent, partner.Url, GroupBox1);
        // E.g. index 5 gives column 1 and row 1.
        const int column = index % columns;
        const int row = index / columns;
        badge->move(gapX + column * (TkivPartnerBadge::BadgeWidth + gapX),
                    24 + row * (TkivPartnerBadge::BadgeHeight + 8));
        Partners.push_back(badge);
        ++index;
    }
}

void TAboutFrostlineDlg::ShowIcon() {
    // Renders at the screen's pixel ratio so the icon stays sharp; at ratio 2 the pixmap is 64 by
    // 64 but displays as 32 logical pixels.
    const qreal ratio = devicePixelRatioF();
    QPixmap icon(QSize(IconSize, IconSize) * ratio);
    // A new QPixmap's contents are undefined, so it is cleared before the SVG is drawn on it.
    icon.fill(Qt::transparent);
    QPainter painter(&icon);
    QSvgRenderer(IconResource).render(&painter);
    // The painter must finish before the pixmap is handed to the label.
    painter.end();
    icon.setDevicePixelRatio(ratio);
    Image1->setPixmap(icon);
}

void TAboutFrostlineDlg::showEvent(QShowEvent* event) {
    TkivProductVersionHandler& handler = kivProductVersionHandler();
    LblProgName->setText(handler.ProductName());
    LblVersion->setText(kivTr("Version") + u' ' + handler.Version());
    LabelCpr->setText(handler.Copyright());
    ShowIcon();
    // Runs after the texts above are set, so the new texts are translated together with the
    // captions; the label sizes that follow then fit the translated text.
    kivTranslator().TranslateComponent(this);
    for (QLabel* label : {LblVersion, LabelCpr, LblDepartment, LblAddress})
        label->adjustSize();
    LayOutContactRow();
    // The base class runs last, once the texts and layout are final.
    QDialog::showEvent(event);
}
