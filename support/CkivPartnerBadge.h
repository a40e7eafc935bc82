#pragma once

#include <QColor>
#include <QWidget>

// A partner's badge in the About window: a drawn emblem with the partner's name and what it
// does for the program. Clicking it opens the partner's web page.
class TkivPartnerBadge : public QWidget {
    Q_OBJECT
public:
    // role is an English text marked with kivTrNoop; it is shown translated.
    TkivPartnerBadge(const QString& name, const QString& emblem, const char* role,
                     const QColor& accent, const QString& url, QWidget* parent = nullptr);

    const QString& Name() const { return FName; }
    const QString& Url() const { return FUrl; }

    static constexpr int BadgeWidth = 133;
    static constexpr int BadgeHeight = 84;
    QSize sizeHint() const override { return {BadgeWidth, BadgeHeight}; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    QString FName;
    QString FEmblem;
    const char* FRole;
    QColor FAccent;
    QString FUrl;
    bool FDown = false;
};
