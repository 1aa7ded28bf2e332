#include "law/readerwindow.h"

#include "help/lawtopics.h"
#include "law/articlewindow.h"
#include "law/statute.h"
#include "law/tabbedtext.h"
#include "toolkit/captions.h"
#include "toolkit/clickables.h"
#include "toolkit/focus.h"
#include "toolkit/fonts.h"
#include "toolkit/helphandoff.h"
#include "toolkit/liststep.h"
#include "toolkit/modal.h"
#include "toolkit/picturebutton.h"
#include "toolkit/pictures.h"
#include "toolkit/placement.h"
#include "toolkit/registry.h"
#include "toolkit/scaling.h"
#include "toolkit/twips.h"
#include "toolkit/windownames.h"

#include <QApplication>
#include <QCloseEvent>
#include <QFontMetricsF>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QPainter>
#include <QPushButton>
#include <QStyledItemDelegate>

namespace zp {
namespace {

// Draws an entry with each TAB taken to the first stop beyond the text
// before it.
class TabStopDelegate : public QStyledItemDelegate
{
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override
    {
        QStyleOptionViewItem opt = option;
        initStyleOption(&opt, index);
        const QWidget *view = opt.widget;
        QStyle *style = view ? view->style() : QApplication::style();
        const QRect area = style->subElementRect(QStyle::SE_ItemViewItemText, &opt, view);
        const QString text = opt.text;
        opt.text.clear();
        style->drawControl(QStyle::CE_ItemViewItem, &opt, painter, view);

        const QFontMetricsF fm(opt.font);
        painter->save();
        painter->setClipRect(area);
        painter->setFont(opt.font);
        const bool selected = opt.state & QStyle::State_Selected;
        painter->setPen(opt.palette.color(selected ? QPalette::HighlightedText : QPalette::Text));
        const double baseline = area.top() + (area.height() - fm.height()) / 2 + fm.ascent();
        const QStringList parts = text.split(QLatin1Char('\t'));
        const QList<int> at = positions(index, fm, opt.font);
        for (int i = 0; i < parts.size(); ++i)
            painter->drawText(QPointF(area.left() + at[i], baseline), parts[i]);
        painter->restore();
    }

private:
    // The parts' places of the entry at `index`, worked out for all the
    // entries at once so the titles share one column; again when the font
    // or the entries change.
    QList<int> positions(const QModelIndex &index, const QFontMetricsF &fm, const QFont &font) const
    {
        const QAbstractItemModel *model = index.model();
        QStringList entries;
        for (int row = 0; row < model->rowCount(); ++row)
            entries.append(model->index(row, 0).data().toString());
        if (font != font_ || entries != entries_) {
            font_ = font;
            entries_ = entries;
            at_ = columnPartPositions(entries, fm, tabStopPixels(fm, articleListTabStops()));
        }
        return at_.value(index.row(), {0});
    }

    mutable QFont font_;
    mutable QStringList entries_;
    mutable QList<QList<int>> at_;
};

QLabel *redLabel(QWidget *parent, const char *name, const QString &text)
{
    auto *l = new QLabel(text, parent);
    l->setObjectName(QString::fromLatin1(name));
    l->setFont(designFont(Face::Verdana, 8.25));
    setTextColour(l, bgr(0x0000C0));
    return l;
}

} // namespace

ReaderWindow::ReaderWindow(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(windowname::law());
    setWindowTitle(QStringLiteral("Normativa sull'autocertificazione: Testo Unico del 20 febbraio 2001"));
    resize(tw(12000), tw(8595));
    fillBackground(this, bgr(0xC0C0C0));
    buildBanner();
    buildList();
    buildFooter();
    connectControls();
    load();
}

// The centred container and the banner that opens the law's structure.
void ReaderWindow::buildBanner()
{
    panel_ = new QWidget(this);
    panel_->setObjectName(QStringLiteral("picContainer"));
    placeTw(panel_, 60, 0, 11880, 8595);
    fillBackground(panel_, bgr(0xC0C0C0));
    keepCentred(this, panel_);

    banner_ = pictureButton(panel_, "cmdLogo", 180, 180, 11520, 1605,
                            picture(Picture::LawBanner, QSize(tw(11520) - 8, tw(1605) - 8)),
                            QStringLiteral(" Struttura del Testo Unico "));
    {
        QPalette p = banner_->palette();
        p.setColor(QPalette::Button, Qt::white);
        banner_->setPalette(p);
    }
}

// The prompt and the list of the articles, stepped from no selection.
void ReaderWindow::buildList()
{
    prompt_ = redLabel(panel_, "lblInfo", QStringLiteral("Selezionare un articolo dall'elenco sottostante."));
    placeTw(prompt_, 180, 1935, 11520, 255);

    list_ = new QListWidget(panel_);
    list_->setObjectName(QStringLiteral("lstArticoli"));
    placeTw(list_, 180, 2250, 11520, 5460);
    list_->setFont(designFont(Face::TimesNewRoman, 11.25));
    setBoxColours(list_, bgr(0xC00000), Qt::white);
    list_->setSelectionMode(QAbstractItemView::SingleSelection);
    stepFromNothingSelected(list_);
    list_->setItemDelegate(new TabStopDelegate(list_));
}

// Help, the hint that shows once an article is selected, and close.
void ReaderWindow::buildFooter()
{
    help_ = pictureButton(panel_, "cmdGuida", 180, 7890, 480, 480,
                          picture(Picture::Help, QSize(tw(480) - 8, tw(480) - 8)), QStringLiteral(" Guida "));

    doubleClickHint_ = redLabel(panel_, "lblDoppioClic", QStringLiteral("Fare doppio clic sull'articolo selezionato."));
    placeTw(doubleClickHint_, 2400, 8010, 7080, 255);
    doubleClickHint_->setAlignment(Qt::AlignCenter);
    doubleClickHint_->setCursor(Qt::PointingHandCursor);
    onLeftClick(doubleClickHint_, [this] { openSelected(); });
    doubleClickHint_->hide();

    close_ = pictureButton(panel_, "cmdEsci", 11220, 7890, 480, 480,
                           picture(Picture::Exit, QSize(tw(480) - 8, tw(480) - 8)), QStringLiteral(" Chiudi "));
}

// A selection shows the hint; a double-click, Enter on the list or the hint
// opens the article.
void ReaderWindow::connectControls()
{
    connect(list_, &QListWidget::itemClicked, this, [this] { doubleClickHint_->show(); });
    connect(list_, &QListWidget::itemSelectionChanged, this, [this] {
        if (selectedIndex() >= 0)
            doubleClickHint_->show();
    });
    connect(list_, &QListWidget::itemDoubleClicked, this, &ReaderWindow::openSelected);
    // Without a mouse Enter is the double-click, and so is the space bar,
    // which the list would take to look for the next entry beginning with
    // a blank.
    onEnter(list_, [this] { openSelected(); });
    list_->installEventFilter(this);
    connect(banner_, &QPushButton::clicked, this,
            [] { showModal(WindowRegistry::instance(windowname::lawStructure())); });
    connect(help_, &QPushButton::clicked, this, [] {
        const HelpTopic t = lawHelpTopic();
        showHelp(t.title, t.paragraphs);
    });
    connect(close_, &QPushButton::clicked, this, &QWidget::close);
}

// Loading: fit to the screen, then the entries in article order; the
// keyboard goes from the list through the hint to the buttons.
void ReaderWindow::load()
{
    scaleFormToScreen(this, currentScreenSize());
    for (const StatuteArticle &a : statute())
        list_->addItem(articleListEntry(a));
    // The hint opens the article from the keyboard as well, once it shows.
    onLabelKey(doubleClickHint_, [this] { openSelected(); });
    setTabOrder(list_, doubleClickHint_);
    setTabOrder(doubleClickHint_, help_);
    setTabOrder(help_, close_);
    setTabOrder(close_, banner_);
    list_->setFocus();
    setWindowState(Qt::WindowMaximized);
}

int ReaderWindow::selectedIndex() const
{
    const QList<QListWidgetItem *> selected = list_->selectedItems();
    return selected.isEmpty() ? -1 : list_->row(selected.first());
}

void ReaderWindow::openSelected()
{
    if (const int group = articleGroupForIndex(selectedIndex()))
        showArticleGroup(group);
}

void ReaderWindow::showArticleGroup(int group)
{
    const int index = selectedIndex();
    const QString entry = index >= 0 ? list_->item(index)->text() : QString();
    const std::optional<int> n = articleInGroup(group, entry);
    if (!n)
        return;
    auto *w = qobject_cast<ArticleWindow *>(WindowRegistry::instance(windowname::lawArticles()));
    if (!w)
        return;
    const StatuteArticle &a = statute().at(*n - 1);
    w->setArticle(articleCaption(a.number), a.windowTitle, articleText(a));
    showModal(w);
}

bool ReaderWindow::eventFilter(QObject *o, QEvent *e)
{
    if (o == list_ && e->type() == QEvent::KeyPress) {
        const auto *k = static_cast<QKeyEvent *>(e);
        if (k->key() == Qt::Key_Space && !(k->modifiers() & ~Qt::KeypadModifier)) {
            openSelected();
            return true;
        }
    }
    return QWidget::eventFilter(o, e);
}

void ReaderWindow::closeEvent(QCloseEvent *e)
{
    // The main window comes back first, so the program never has no window.
    WindowRegistry::show(windowname::main());
    e->accept();
}

} // namespace zp
