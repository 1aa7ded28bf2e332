#pragma once
// The about window: banner, logo and the author's contact links.
#include <QWidget>

class QGroupBox;
class QLabel;
class QPushButton;

namespace zp {

class CaptionHoverGroup;

// The author's contact data, shown and used only here.
struct AboutContacts {
    static inline const QString firstEmail = QStringLiteral("info@example.org");
    static inline const QString secondEmail = QStringLiteral("autore@example.org");
    static inline const QString webAddress = QStringLiteral("https://www.example.org/");
};

class AboutWindow : public QWidget
{
    Q_OBJECT
public:
    explicit AboutWindow(QWidget *parent = nullptr);

    // The e-mail links: close this window, then prepare the message in the
    // e-mail window, shown modal.
    void sendEmail(const QString &address, const QString &subject);
    // The web links: the web address to the desktop; this window stays.
    void openWebSite();

protected:
    bool eventFilter(QObject *o, QEvent *e) override;

private:
    void buildPictures();
    void buildContacts();
    void buildClose();
    void setUpLinks();

    CaptionHoverGroup *hover_ = nullptr;

    QLabel *ground_ = nullptr;
    QLabel *banner_ = nullptr;
    QLabel *logo_ = nullptr;
    QLabel *portrait_ = nullptr;
    QGroupBox *contacts_ = nullptr;
    QLabel *webIcon_ = nullptr;
    QLabel *webLink_ = nullptr;
    QLabel *mailIcon_ = nullptr;
    QLabel *mailLink_ = nullptr;
    QWidget *closeBar_ = nullptr;
    QPushButton *close_ = nullptr;
};

} // namespace zp
