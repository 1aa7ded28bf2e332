#pragma once
// frmNorme: the list of the 78 articles of D.P.R. 445/2000. A double-click
// (or Enter, or the space bar, or a click on the hint below the list) opens
// the selected article; the banner opens the structure of the law. It takes
// the main window's place and brings it back when it closes.
#include <QList>
#include <QWidget>

class QLabel;
class QListWidget;
class QPushButton;

namespace zp {

// The tab stops of the article list, in dialog units.
inline QList<int> articleListTabStops()
{
    return {20, 50};
}

class ReaderWindow : public QWidget
{
    Q_OBJECT
public:
    explicit ReaderWindow(QWidget *parent = nullptr);

    // The zero-based index of the selected entry, -1 when none.
    int selectedIndex() const;
    // Opens the selected entry through the group of its index range.
    void openSelected();
    // One group procedure: the group's article whose label begins the
    // selected entry fills the article window, shown modal; an entry of
    // another group changes nothing.
    void showArticleGroup(int group);

protected:
    void closeEvent(QCloseEvent *e) override;
    bool eventFilter(QObject *o, QEvent *e) override;

private:
    void buildBanner();
    void buildList();
    void buildFooter();
    void connectControls();
    void load();

    QWidget *panel_ = nullptr;
    QPushButton *banner_ = nullptr;
    QLabel *prompt_ = nullptr;
    QListWidget *list_ = nullptr;
    QPushButton *help_ = nullptr;
    QLabel *doubleClickHint_ = nullptr;
    QPushButton *close_ = nullptr;
};

} // namespace zp
