#include "platform/widgets/qtservices.h"

#include "platform/serviceshandoff.h"
#include "platform/widgets/qtprintsink.h"
#include "platform/widgets/windowplace.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QElapsedTimer>
#include <QFileDialog>
#include <QFileInfo>
#include <QFileSystemModel>
#include <QHeaderView>
#include <QIdentityProxyModel>
#include <QLabel>
#include <QLayout>
#include <QLocale>
#include <QMessageBox>
#include <QMimeDatabase>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QStyle>
#include <QThread>
#include <QTreeView>
#include <QUrl>

#include <algorithm>
#include <cstdlib>
#include <ctime>
#include <xcb/xcb.h>

namespace zp {
namespace {

// Before a message shows: how long no key must have come, how long at
// most it waits for that, and how often it looks, in milliseconds.
constexpr int kInputQuietMs = 150;
constexpr int kInputMostMs = 2000;
constexpr int kInputTickMs = 5;

// When a key last came to the program.
class KeysHeard : public QObject
{
public:
    KeysHeard() { last_.start(); }
    bool eventFilter(QObject *, QEvent *e) override
    {
        if (e->type() == QEvent::KeyPress || e->type() == QEvent::KeyRelease)
            last_.restart();
        return false;
    }
    bool quietFor(int ms) const { return last_.hasExpired(ms); }

private:
    QElapsedTimer last_;
};

QMessageBox::StandardButton toQt(MsgAnswer a)
{
    switch (a) {
    case MsgAnswer::Ok:
        return QMessageBox::Ok;
    case MsgAnswer::Cancel:
        return QMessageBox::Cancel;
    case MsgAnswer::Yes:
        return QMessageBox::Yes;
    case MsgAnswer::No:
        return QMessageBox::No;
    case MsgAnswer::Retry:
        return QMessageBox::Retry;
    }
    return QMessageBox::Ok;
}

// A message box takes its size once, before it is shown, and keeps it.
// Qt sizes a message box only while it is visible (when it is shown and on
// each layout request after that), so a box mapped by the window manager
// before Qt's sizing reached the window could show up as a strip without
// its text; here the size is known before the box is shown, and Qt's own
// sizing, which comes back to the same text width, is put back to it.
// The size: Qt's for the text (one line up to half the screen, at most 500
// pixels, else wrapped at that width), made as wide as the title needs in a
// title bar: Qt counts the title only in a small font with little room for
// the frame's own buttons, and the window manager cut a long title short.
// The title is measured in bold, with room for the frame's icon and three
// buttons, each about a line high, and their margins. Never wider than the
// screen.
class SizedMessageBox : public QMessageBox
{
public:
    using QMessageBox::QMessageBox;

    // Fixes the box's size for its title, text, icon and buttons as they
    // stand; called once they are all set, before the box is shown.
    void settleSize()
    {
        ensurePolished();
        QLayout *l = layout();
        auto *text = findChild<QLabel *>(QStringLiteral("qt_msgbox_label"));
        if (!l || !text)
            return;
        const int screenWidth = screen() ? screen()->availableGeometry().width() : 800;
        const int hardLimit = screenWidth <= 1024 ? screenWidth : std::min(screenWidth - 480, 1000);
        const int softLimit = std::min(screenWidth / 2, 500);
        const auto minimumWidth = [l] {
            l->activate();
            return l->totalMinimumSize().width();
        };
        text->setWordWrap(false);
        int width = minimumWidth();
        if (width > softLimit) {
            text->setWordWrap(true);
            width = std::min(std::max(softLimit, minimumWidth()), hardLimit);
        }
        const QFontMetrics small(QApplication::font("QMdiSubWindowTitleBar"));
        QFont bold = font();
        bold.setBold(true);
        const QFontMetrics fm(bold);
        const int room = 4 * (fm.height() + 8) + 2 * fm.height();
        width = std::max({width, std::min(small.horizontalAdvance(windowTitle()) + 50, hardLimit),
                          std::min(fm.horizontalAdvance(windowTitle()) + room, screenWidth)});
        l->activate();
        const int height = l->hasHeightForWidth() ? l->totalHeightForWidth(width) : l->totalMinimumSize().height();
        size_ = QSize(width, height);
        setFixedSize(size_);
    }

    bool event(QEvent *e) override
    {
        // Qt sizes the box again on a layout request, to its own width, and
        // the size put back would be a second resize. A resize takes the
        // box's place along as Qt last heard it, and while the window
        // manager frames the box Qt may hear for an instant of a place the
        // box is not at, where the resize would then put it (the screen's
        // corner, its title bar above the screen): once its size is
        // settled, the box is not resized on a layout request at all.
        if (e->type() == QEvent::LayoutRequest && size_.isValid())
            return QDialog::event(e);
        const bool done = QMessageBox::event(e);
        // Qt sizes it again as it is shown, before the window is on screen.
        if (e->type() == QEvent::Show && size_.isValid() && size() != size_)
            setFixedSize(size_);
        return done;
    }

private:
    QSize size_;
};

// The window a box belongs to: the modal window in front, else the active
// window, else the one holding the keyboard's focus, else the window shown
// last; null when no window is shown. Just after a modal window closes no
// window is active until the window manager activates the one below it.
QWidget *owningWindow()
{
    const QWidget *focus = QApplication::focusWidget();
    for (QWidget *w :
         {QApplication::activeModalWidget(), QApplication::activeWindow(), focus ? focus->window() : nullptr})
        if (w && w->isVisible())
            return w;
    const QWidgetList all = QApplication::topLevelWidgets();
    for (auto it = all.crbegin(); it != all.crend(); ++it) {
        QWidget *w = *it;
        const Qt::WindowType type = w->windowType();
        if (w->isVisible() && type != Qt::Popup && type != Qt::ToolTip && type != Qt::SplashScreen
            && type != Qt::Desktop)
            return w;
    }
    return nullptr;
}

// Places a dialog centred on `owner` (on the screen when there is none),
// inside the available area of the owner's screen: at once, and again as it
// is shown, once its size is settled and before the window system shows it.
// Qt would place it only then, from where the window system last said the
// owner was, which a window just shown or moved may not be yet, and as if
// the dialog's frame were known, which it is not before the window manager
// frames it: a box could open off its window, or with its title bar above
// the screen's top. Here the place comes from the owner's own geometry.
class PlaceOver : public QObject
{
public:
    PlaceOver(QWidget *dialog, QWidget *owner)
        : QObject(dialog)
        , owner_(owner)
    {
        dialog->installEventFilter(this);
        place(dialog);
    }

    bool eventFilter(QObject *o, QEvent *e) override
    {
        if (e->type() == QEvent::Show && !e->spontaneous())
            place(static_cast<QWidget *>(o));
        return false;
    }

private:
    void place(QWidget *dialog) const
    {
        const QWidget *owner = owner_ && owner_->isVisible() ? owner_.data() : nullptr;
        // The owner's frame as the window system has it (or, while a window
        // shown again is framed anew, as it will have it): the widget hears
        // of its frame only when it is next moved.
        const QMargins ownerFrame = owner ? expectedFrame(owner) : QMargins();
        const QRect over = owner ? owner->geometry().marginsAdded(ownerFrame) : QRect();
        const QPoint middle = over.topLeft() + QPoint(over.width() / 2, over.height() / 2);
        QScreen *screen = owner ? QGuiApplication::screenAt(middle) : nullptr;
        if (!screen)
            screen = owner ? owner->screen() : QGuiApplication::primaryScreen();
        if (!screen)
            return;
        const QRect area = screen->availableGeometry();
        // Until the window manager has framed the dialog, its frame is
        // taken to be like the owner's.
        centreFrame(dialog, owner ? over : area, area, ownerFrame);
    }

    QPointer<QWidget> owner_;
};

} // namespace

void installQtServices()
{
    static QtServices qt;
    setProgramServices(&qt);
}

void QtServices::deliverInputSent()
{
    // A key the user typed on goes to the box while the keyboard is busy:
    // the message shows once no key came for a moment, as a window behind
    // it would drop what comes after.
    KeysHeard heard;
    qApp->installEventFilter(&heard);
    QElapsedTimer waited;
    waited.start();
    auto *x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    do {
        // The X server answers a request after every event it sent before
        // it: once the answer is in, so are they.
        if (x11 && x11->connection())
            std::free(xcb_get_input_focus_reply(x11->connection(), xcb_get_input_focus(x11->connection()), nullptr));
        Services::deliverInputSent();
        QThread::msleep(kInputTickMs);
    } while (!heard.quietFor(kInputQuietMs) && !waited.hasExpired(kInputMostMs));
    qApp->removeEventFilter(&heard);
    Services::deliverInputSent();
}

MsgAnswer QtServices::message(const QString &title, const QString &text, MsgIcon icon, MsgButtons buttons,
                              std::optional<MsgAnswer> defaultAnswer)
{
    QWidget *owner = owningWindow();
    SizedMessageBox box(owner);
    box.setWindowTitle(title);
    box.setText(text);
    switch (icon) {
    case MsgIcon::None:
        box.setIcon(QMessageBox::NoIcon);
        break;
    case MsgIcon::Information:
        box.setIcon(QMessageBox::Information);
        break;
    case MsgIcon::Exclamation:
        box.setIcon(QMessageBox::Warning);
        break;
    case MsgIcon::Critical:
        box.setIcon(QMessageBox::Critical);
        break;
    case MsgIcon::Question:
        box.setIcon(QMessageBox::Question);
        break;
    }
    QMessageBox::StandardButtons set;
    switch (buttons) {
    case MsgButtons::Ok:
        set = QMessageBox::Ok;
        break;
    case MsgButtons::OkCancel:
        set = QMessageBox::Ok | QMessageBox::Cancel;
        break;
    case MsgButtons::YesNo:
        set = QMessageBox::Yes | QMessageBox::No;
        break;
    case MsgButtons::YesNoCancel:
        set = QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel;
        break;
    case MsgButtons::RetryCancel:
        set = QMessageBox::Retry | QMessageBox::Cancel;
        break;
    }
    box.setStandardButtons(set);
    if (defaultAnswer)
        box.setDefaultButton(toQt(*defaultAnswer));
    box.settleSize();
    new PlaceOver(&box, owner);
    const int r = box.exec();
    switch (r) {
    case QMessageBox::Cancel:
        return MsgAnswer::Cancel;
    case QMessageBox::Yes:
        return MsgAnswer::Yes;
    case QMessageBox::No:
        return MsgAnswer::No;
    case QMessageBox::Retry:
        return MsgAnswer::Retry;
    default:
        return buttons == MsgButtons::Ok ? MsgAnswer::Ok : (r == QMessageBox::Ok ? MsgAnswer::Ok : MsgAnswer::Cancel);
    }
}

void QtServices::beep()
{
    QApplication::beep();
}

QString listingFilter(const QString &filter)
{
    QStringList filters = filter.split(QStringLiteral(";;"));
    for (QString &f : filters) {
        const qsizetype open = f.lastIndexOf(QLatin1Char('('));
        const qsizetype close = f.lastIndexOf(QLatin1Char(')'));
        if (open < 0 || close < open)
            continue;
        QStringList patterns = f.mid(open + 1, close - open - 1).split(QLatin1Char(' '));
        for (QString &p : patterns)
            if (p == QStringLiteral("*.*"))
                p = QStringLiteral("*");
        f = f.left(open + 1) + patterns.join(QLatin1Char(' ')) + f.mid(close);
    }
    return filters.join(QStringLiteral(";;"));
}

namespace {

// Qt's file list writes sizes and dates in the system's language whatever
// the program speaks: the list shows them as the program's locale writes them.
class ItalianFileDetails : public QIdentityProxyModel
{
public:
    using QIdentityProxyModel::QIdentityProxyModel;

    QVariant data(const QModelIndex &index, int role) const override
    {
        const QVariant shown = QIdentityProxyModel::data(index, role);
        const auto *files = qobject_cast<const QFileSystemModel *>(sourceModel());
        // An empty cell (a folder's size) stays empty.
        if (role != Qt::DisplayRole || !files || shown.toString().isEmpty())
            return shown;
        const QModelIndex at = mapToSource(index);
        if (index.column() == kSizeColumn)
            return QLocale().formattedDataSize(files->size(at));
        if (index.column() == kDateColumn)
            return QLocale().toString(files->lastModified(at), QLocale::ShortFormat);
        return shown;
    }

private:
    static constexpr int kSizeColumn = 1, kDateColumn = 3;
};

// Qt sizes the detail columns of its file dialog for short English texts;
// the Italian ones ("Dimensione", "120,56 KiB", "Documento in testo
// semplice", "Data di modifica") are longer and came out cut. The size, type
// and date columns take what their header and their widest cell need, also
// a size in the hundreds of MiB, a text file's type and a date with its
// time before the folder is read; the name column keeps the rest, at least
// room for a name of a few words, the dialog opening wider for it when the
// screen allows.
class DetailColumns : public QObject
{
public:
    DetailColumns(QFileDialog *dialog, QTreeView *view)
        : QObject(dialog)
        , dialog_(dialog)
        , view_(view)
    {
        dialog->installEventFilter(this);
        if (auto *files = dialog->findChild<QFileSystemModel *>())
            connect(files, &QFileSystemModel::directoryLoaded, this, [this] { fit(false); });
    }

    bool eventFilter(QObject *, QEvent *e) override
    {
        if (e->type() == QEvent::Show)
            fit(true);
        return false;
    }

private:
    void fit(bool widenDialog)
    {
        QHeaderView *header = view_->header();
        if (header->count() < 4)
            return;
        const QFontMetrics fm(view_->font());
        const int margin = 2 * (view_->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, view_) + 1) + 4;
        const QLocale here;
        const QString widest[] = {
            QString(),
            here.formattedDataSize(qint64(999.99 * 1024 * 1024)),
            QMimeDatabase().mimeTypeForName(QStringLiteral("text/plain")).comment(),
            here.toString(QDateTime(QDate(2000, 12, 28), QTime(23, 58)), QLocale::ShortFormat),
        };
        int details = 0;
        for (int c = 1; c < 4; ++c) {
            const int width =
                std::max({header->sectionSizeHint(c), static_cast<QAbstractItemView *>(view_)->sizeHintForColumn(c) + 4,
                          fm.horizontalAdvance(widest[c]) + margin});
            header->resizeSection(c, width);
            details += width;
        }
        const int name = fm.averageCharWidth() * 30;
        const int lacking = name + details - view_->viewport()->width();
        if (widenDialog && lacking > 0) {
            int width = dialog_->width() + lacking;
            if (const QScreen *s = dialog_->screen())
                width = std::min(width, s->availableGeometry().width());
            dialog_->resize(width, dialog_->height());
        }
        header->resizeSection(0, std::max(name, view_->viewport()->width() - details));
    }

    QFileDialog *dialog_;
    QTreeView *view_;
};

// The program's own dialog, in its language whatever the desktop's.
void speakItalian(QFileDialog &dialog)
{
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setProxyModel(new ItalianFileDetails(&dialog));
    if (auto *view = dialog.findChild<QTreeView *>(QStringLiteral("treeView")))
        new DetailColumns(&dialog, view);
}

} // namespace

QString QtServices::chooseOpenFile(const QString &title, const QString &folder, const QString &filter)
{
    QWidget *owner = owningWindow();
    QFileDialog dialog(owner, title, folder, listingFilter(filter));
    // Its filter, installed before the detail columns' own, runs after
    // them: the dialog is placed at the width they give it.
    new PlaceOver(&dialog, owner);
    dialog.setFileMode(QFileDialog::ExistingFile);
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    speakItalian(dialog);
    // The list of file types still shows the filters as the program words
    // them; the dialog matches by its own list, not by the shown text.
    if (auto *types = dialog.findChild<QComboBox *>(QStringLiteral("fileTypeCombo"))) {
        const QStringList shown = filter.split(QStringLiteral(";;"));
        for (int i = 0; i < types->count() && i < shown.size(); ++i)
            types->setItemText(i, shown.at(i));
    }
    if (dialog.exec() != QDialog::Accepted)
        return QString();
    return dialog.selectedFiles().value(0);
}

QString QtServices::chooseFolder(const QString &title, const QString &folder)
{
    QWidget *owner = owningWindow();
    QFileDialog dialog(owner, title, folder);
    new PlaceOver(&dialog, owner);
    dialog.setFileMode(QFileDialog::Directory);
    dialog.setOption(QFileDialog::ShowDirsOnly);
    speakItalian(dialog);
    if (dialog.exec() != QDialog::Accepted)
        return QString();
    return dialog.selectedFiles().value(0);
}

void QtServices::handOver(const QString &target, Handed kind, QObject *context, std::function<void(HandOff)> report)
{
    handToDesktop(target, kind, context, std::move(report));
}

void QtServices::setClipboardText(const QString &text)
{
    QApplication::clipboard()->setText(text);
}

QString QtServices::clipboardText()
{
    return QApplication::clipboard()->text();
}

QDateTime QtServices::now()
{
    return QDateTime::currentDateTime();
}

QDate QtServices::today()
{
    // Qt looks at the system's time zone anew at every reading of the clock
    // (a stat of /etc/localtime), which costs as much as the press that asks
    // for the day. The C library keeps the zone it read: it is read again
    // once a minute at most, soon enough to follow a zone changed meanwhile.
    const std::time_t t = std::time(nullptr);
    if (t - zoneReadAt_ >= 60 || t < zoneReadAt_) {
        tzset();
        zoneReadAt_ = t;
    }
    std::tm local{};
    if (!localtime_r(&t, &local))
        return now().date();
    return QDate(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday);
}

std::unique_ptr<PrintSink> QtServices::openPrinter()
{
    return openSystemPrinter();
}

void QtServices::quit()
{
    QApplication::exit(0);
}

} // namespace zp
