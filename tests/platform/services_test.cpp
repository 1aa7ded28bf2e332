#include "platform/services.h"
#include "platform/serviceshandoff.h"
#include "platform/widgets/qtservices.h"
#include "support/fakeservices.h"
#include "support/realdisplay.h"
#include "support/standinlauncher.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QMessageBox>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QTreeView>
#include <QUrl>
#include <QWindow>

#include <gtest/gtest.h>

#include <ctime>
#include <functional>
#include <memory>
#include <optional>

using namespace zp;

// A test's fake stands over the program's own services, and taking it away
// brings the program's back: modal windows wait only under the Qt services.
TEST(ServicesSeam, FakeStandsOverTheProgramsOwnUntilRemoved)
{
    Services &own = services();
    EXPECT_NE(dynamic_cast<QtServices *>(&own), nullptr);
    FakeServices fake;
    setServices(&fake);
    EXPECT_EQ(&services(), &fake);
    setServices(nullptr);
    EXPECT_EQ(&services(), &own);
}

// The program's day is the calendar day in the system's time zone: zones
// 14 hours east and 12 hours west of Greenwich never share it.
TEST(ServicesSeam, TodayIsTheDayOfTheSystemsTimeZone)
{
    const bool hadZone = qEnvironmentVariableIsSet("TZ");
    const QByteArray zone = qgetenv("TZ");
    const struct {
        const char *tz; // POSIX form: the hours west of Greenwich
        int hoursEast;
    } cases[] = {{"UTC0", 0}, {"EAST-14", 14}, {"WEST12", -12}};
    for (const auto &c : cases) {
        qputenv("TZ", c.tz);
        QtServices own; // a new one reads the zone at its first call
        QDate expected, read;
        // Again should the day change in between.
        do {
            expected = QDateTime::currentDateTimeUtc().addSecs(c.hoursEast * 3600).date();
            read = own.today();
        } while (expected != QDateTime::currentDateTimeUtc().addSecs(c.hoursEast * 3600).date());
        EXPECT_EQ(read, expected) << c.tz;
    }
    if (hadZone)
        qputenv("TZ", zone);
    else
        qunsetenv("TZ");
    tzset();
}

// A file or a link handed to the desktop is taken when xdg-open ends with
// 0, refused otherwise; a launcher still running at the patience says it is
// waiting, and its own answer follows once it ends, however late, and only
// once. The reports come later, from the event loop, never inside the call.
// Nothing missing, and no link longer than an argument can carry, is
// launched.
TEST(ServicesSeam, HandOffReportsTheDesktopsAnswerOnce)
{
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("a b.pdf"));
    QFile f(file);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.close();
    const QString mailto = QStringLiteral("mailto:a@b.it?Subject=Sì&Body=x%26y");
    const QString given = QStringLiteral("mailto:a@b.it?Subject=S%C3%AC&Body=x%26y");
    const QString fileGiven = QUrl::fromLocalFile(file).toString(QUrl::FullyEncoded);
    const QString missing = dir.filePath(QStringLiteral("nessuno.pdf"));
    // A link just past what one argument carries, and the longest it
    // carries.
    const QString prefix = QStringLiteral("mailto:a@b.it?Body=");
    const QString tooLong = prefix + QString(int(kLongestArgument - prefix.size()), u'x');
    const QString longest = prefix + QString(int(kLongestArgument - prefix.size() - 1), u'x');
    constexpr int kNone = -2; // no launcher on PATH
    using H = HandOff;
    const struct {
        int answer, afterMs;
        Handed kind;
        QString target;
        QList<HandOff> reports;
        QString given; // what xdg-open is handed; "" when it is not run
    } cases[] = {
        {0, 0, Handed::Link, mailto, {H::Taken}, given},
        {3, 0, Handed::Link, mailto, {H::NotTaken}, given},
        {0, 0, Handed::File, file, {H::Taken}, fileGiven},
        {4, 0, Handed::File, file, {H::NotTaken}, fileGiven},
        {0, 0, Handed::File, missing, {H::NotTaken}, QString()},
        {0, 0, Handed::File, QString(), {H::NotTaken}, QString()},
        {kNone, 0, Handed::Link, mailto, {H::NotTaken}, QString()},
        {0, 0, Handed::Link, tooLong, {H::TooLong}, QString()},
        {0, 0, Handed::Link, longest, {H::Taken}, longest},
        // Past the patience: waiting, then the launcher's own answer.
        {3, 1200, Handed::Link, mailto, {H::Waiting, H::NotTaken}, given},
        {0, 1200, Handed::Link, mailto, {H::Waiting, H::Taken}, given},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(std::to_string(c.answer) + " " + c.target.left(60).toStdString());
        StandInLauncher launcher(c.answer == kNone ? 0 : c.answer, c.afterMs);
        if (c.answer == kNone)
            launcher.remove();
        QObject context;
        QList<HandOff> reports;
        handToDesktop(
            c.target, c.kind, &context, [&](HandOff h) { reports << h; }, std::chrono::milliseconds(400));
        EXPECT_TRUE(reports.isEmpty()); // not inside the call
        const auto answered = [&] { return !reports.isEmpty() && reports.last() != HandOff::Waiting; };
        EXPECT_TRUE(QTest::qWaitFor(answered, 5000 + c.afterMs));
        QTest::qWait(500); // nothing more comes
        EXPECT_EQ(reports, c.reports);
        EXPECT_EQ(launcher.given(), c.given.isEmpty() ? QStringList() : QStringList{c.given});
    }
}

// A launcher that runs on is waited for the patience, not a moment less
// (a coarse timer fires up to a twentieth early); with none given, the
// program's own.
TEST(ServicesSeam, HandOffWaitsThePatienceWhole)
{
    StandInLauncher launcher(StandInLauncher::kKeepsRunning);
    for (const std::chrono::milliseconds patience : {std::chrono::milliseconds(2000), kDesktopPatience}) {
        QObject context;
        QElapsedTimer clock;
        qint64 waited = -1;
        clock.start();
        if (patience == kDesktopPatience)
            handToDesktop(QStringLiteral("mailto:a@b.it"), Handed::Link, &context,
                          [&](HandOff h) { waited = h == HandOff::Waiting ? clock.elapsed() : -2; });
        else
            handToDesktop(
                QStringLiteral("mailto:a@b.it"), Handed::Link, &context,
                [&](HandOff h) { waited = h == HandOff::Waiting ? clock.elapsed() : -2; }, patience);
        EXPECT_TRUE(QTest::qWaitFor([&] { return waited != -1; }, int(patience.count()) + 3000));
        EXPECT_GE(waited, patience.count());
    }
}

// Once the caller is gone it hears nothing, however the desktop answers;
// one that asks for no report hears none either.
TEST(ServicesSeam, HandOffSaysNothingToACallerGone)
{
    StandInLauncher launcher(3);
    int answers = 0;
    auto context = std::make_unique<QObject>();
    QtServices own;
    own.handOver(QStringLiteral("mailto:a@b.it"), Handed::Link, context.get(), [&](HandOff) { ++answers; });
    own.handOver(QString(), Handed::File, context.get(), [&](HandOff) { ++answers; });
    Services &seam = own;
    seam.handOver(QStringLiteral("mailto:c@d.it"), Handed::Link);
    context.reset();
    EXPECT_TRUE(QTest::qWaitFor([&] { return launcher.given().size() == 2; }, 5000));
    QTest::qWait(300); // its end heard
    EXPECT_EQ(answers, 0);
    // The two launchers run side by side: which notes its link first is the
    // scheduler's choice.
    QStringList given = launcher.given();
    given.sort();
    EXPECT_EQ(given, QStringList({QStringLiteral("mailto:a@b.it"), QStringLiteral("mailto:c@d.it")}));
}

// "*.*" lists every file, also one without a dot; the rest of a filter, and
// every other filter, is handed on as the program wrote it.
TEST(ServicesSeam, AllFilesFilterListsNamesWithoutADot)
{
    const struct {
        const char *given, *listed;
    } cases[] = {
        {"Tutti i file (*.*)", "Tutti i file (*)"},
        {"Archivio (*.bkp)", "Archivio (*.bkp)"},
        {"Testi (*.txt *.*);;Tutti i file (*.*)", "Testi (*.txt *);;Tutti i file (*)"},
        {"Copie (*.bck);;Tutti (*.*)", "Copie (*.bck);;Tutti (*)"},
        {"Senza schema", "Senza schema"},
        {"Nomi (a*.* *.*x)", "Nomi (a*.* *.*x)"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(listingFilter(QString::fromUtf8(c.given)), QString::fromUtf8(c.listed)) << c.given;
}

// The file dialogs' list writes sizes and dates as Italian does, whatever the
// system's language ("5 byte", "13/12/26 10:05", never "5 bytes" or "13 Dec").
TEST(ServicesSeam, FileDialogsShowSizesAndDatesInItalian)
{
    QTemporaryDir dir;
    ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("Cartella")));
    QFile f(dir.filePath(QStringLiteral("nota.txt")));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("ciao!");
    f.close();
    const QDateTime modified = QFileInfo(f.fileName()).lastModified();
    const QLocale italian(QLocale::Italian, QLocale::Italy);

    // The cells of the row named `name` in the open dialog's detail list.
    auto row = [](const QString &name) {
        QStringList cells;
        auto *d = qobject_cast<QFileDialog *>(QApplication::activeModalWidget());
        auto *view = d ? d->findChild<QTreeView *>(QStringLiteral("treeView")) : nullptr;
        if (!view) {
            if (d)
                d->reject();
            return cells;
        }
        QAbstractItemModel *m = view->model();
        const bool listed = QTest::qWaitFor([&] { return m->rowCount(view->rootIndex()) > 0; });
        for (int r = 0; listed && r < m->rowCount(view->rootIndex()); ++r) {
            const QModelIndex first = m->index(r, 0, view->rootIndex());
            if (first.data().toString() != name)
                continue;
            for (int c = 0; c < m->columnCount(view->rootIndex()); ++c)
                cells << first.siblingAtColumn(c).data().toString();
        }
        d->reject();
        return cells;
    };

    QtServices own;
    QStringList file, folder;
    QTimer::singleShot(0, [&] { file = row(QStringLiteral("nota.txt")); });
    EXPECT_EQ(own.chooseOpenFile(QStringLiteral("Scegli"), dir.path(), QStringLiteral("Tutti i file (*.*)")), "");
    ASSERT_EQ(file.size(), 4);
    EXPECT_EQ(file[1], QStringLiteral("5 byte"));
    EXPECT_EQ(file[3], italian.toString(modified, QLocale::ShortFormat));

    // The list's own details changed, choosing still hands back the file.
    QTimer::singleShot(0, [&] {
        if (auto *d = qobject_cast<QFileDialog *>(QApplication::activeModalWidget())) {
            d->selectFile(f.fileName());
            if (auto *name = d->findChild<QLineEdit *>(QStringLiteral("fileNameEdit")))
                QTest::keyClick(name, Qt::Key_Return);
            if (d->isVisible())
                d->reject();
        }
    });
    EXPECT_EQ(own.chooseOpenFile(QStringLiteral("Scegli"), dir.path(), QStringLiteral("Tutti i file (*.*)")),
              f.fileName());

    QTimer::singleShot(0, [&] { folder = row(QStringLiteral("Cartella")); });
    EXPECT_EQ(own.chooseFolder(QStringLiteral("Scegli"), dir.path()), "");
    ASSERT_EQ(folder.size(), 4);
    EXPECT_EQ(folder[1], QString());
    EXPECT_EQ(folder[2], QStringLiteral("Cartella"));
    EXPECT_EQ(
        folder[3],
        italian.toString(QFileInfo(dir.filePath(QStringLiteral("Cartella"))).lastModified(), QLocale::ShortFormat));
}

// A message box is as wide as its title needs in a title bar: the title in
// bold with room beside it for the frame's buttons (three of them at least,
// each about a line high), so a short text under a long title does not get
// the title cut. A box whose text is wider keeps the text's width.
TEST(ServicesSeam, MessageBoxIsAsWideAsItsTitleNeeds)
{
    const struct {
        const char *title, *text;
    } cases[] = {
        {"Zelvano Pro - Stampa Autocertificazione", "Premere OK per dare inizio alla stampa."},
        {"Zelvano Pro - Errore nella periferica di stampa", "Impossibile stampare."},
        {"Attenzione :", "Percorso del file allegato non valido."},
    };
    QtServices own;
    for (const auto &c : cases) {
        SCOPED_TRACE(c.title);
        const QString title = QString::fromUtf8(c.title);
        QSize size;
        int textWidth = 0;
        QFont titleFont;
        QTimer::singleShot(0, [&] {
            if (auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget())) {
                size = box->size();
                titleFont = box->font();
                textWidth = box->fontMetrics().horizontalAdvance(box->text());
                box->reject();
            }
        });
        own.message(title, QString::fromUtf8(c.text), MsgIcon::None, MsgButtons::OkCancel, std::nullopt);
        titleFont.setBold(true);
        const QFontMetrics bold(titleFont);
        EXPECT_GE(size.width(), bold.horizontalAdvance(title) + 3 * bold.height());
        EXPECT_GT(size.width(), textWidth);
    }
}

namespace {

// What a message box is as it is shown (seen before the box itself handles
// the show) and once it has been up a while; a layout request reaches the
// box while it is still being made, as one posted to it may.
class BoxWatch : public QObject
{
public:
    struct Seen {
        QSize shown, window, later;
        QString title, text;
        bool textWhole = false;
    };
    QList<Seen> seen;

    bool eventFilter(QObject *o, QEvent *e) override
    {
        auto *box = qobject_cast<QMessageBox *>(o);
        if (!box)
            return false;
        if (e->type() == QEvent::WinIdChange && !box->isVisible()) {
            QEvent request(QEvent::LayoutRequest);
            QCoreApplication::sendEvent(box, &request);
        } else if (e->type() == QEvent::Show) {
            seen.append({box->size(),
                         box->windowHandle() ? box->windowHandle()->size() : QSize(),
                         {},
                         box->windowTitle(),
                         box->text()});
            QTimer::singleShot(100, box, [this, box] {
                seen.last().later = box->size();
                if (auto *label = box->findChild<QLabel *>(QStringLiteral("qt_msgbox_label")))
                    seen.last().textWhole = label->heightForWidth(label->width()) <= label->height()
                        || label->sizeHint().width() <= label->width();
                box->reject();
            });
        }
        return false;
    }
};

} // namespace

// Every message box has its size and its words before it is shown, and
// keeps that size: the window the platform is asked to show is already
// that size, a layout request while the box is being made changes nothing,
// and the text shows whole.
TEST(ServicesSeam, MessageBoxIsSizedBeforeItIsShown)
{
    const struct {
        const char *title, *text;
        MsgIcon icon;
        MsgButtons buttons;
    } cases[] = {
        {"Zelvano Pro - Dati mancanti", "Non è stata immessa la sigla della PROVINCIA del Comune di nascita.",
         MsgIcon::Information, MsgButtons::Ok},
        {"Zelvano Pro - Dati mancanti", "Non è stato immesso il COGNOME.", MsgIcon::Information, MsgButtons::Ok},
        {"Attenzione :", "Percorso del file allegato non valido.", MsgIcon::Exclamation, MsgButtons::Ok},
        {"Zelvano Pro - Elimina scheda", "Si vuole proprio cancellare la scheda n. 12 ?", MsgIcon::Question,
         MsgButtons::YesNo},
        // A long text of several paragraphs, wrapped.
        {"Zelvano Pro - Impossibile cancellare la scheda",
         "Il Sistema non permette di cancellare i dati.\r\n\r\nUn altro utente sta modificando l'archivio in "
         "questo momento: riprovare tra qualche istante, quando avrà terminato. Se il problema persiste, chiudere "
         "il programma e riavviarlo.",
         MsgIcon::Critical, MsgButtons::RetryCancel},
    };
    // Boxes stand over the active window, as the program's do.
    QWidget owner;
    owner.resize(400, 300);
    owner.show();
    owner.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&owner));
    QtServices own;
    BoxWatch watch;
    qApp->installEventFilter(&watch);
    for (const auto &c : cases)
        own.message(QString::fromUtf8(c.title), QString::fromUtf8(c.text), c.icon, c.buttons, std::nullopt);
    qApp->removeEventFilter(&watch);
    ASSERT_EQ(watch.seen.size(), qsizetype(std::size(cases)));
    for (qsizetype i = 0; i < watch.seen.size(); ++i) {
        const BoxWatch::Seen &box = watch.seen[i];
        SCOPED_TRACE(cases[i].text);
        EXPECT_EQ(box.title, QString::fromUtf8(cases[i].title));
        EXPECT_EQ(box.text, QString::fromUtf8(cases[i].text));
        EXPECT_EQ(box.window, box.shown);
        EXPECT_EQ(box.later, box.shown);
        EXPECT_GT(box.shown.height(), 60);
        EXPECT_TRUE(box.textWhole);
    }
}

// The file dialogs' detail columns show their headers and cells whole at
// the dialog's opening size, in Italian: a size of a hundred KiB, a file
// type of several words, a date with its time, and the name column still
// has room beside them.
TEST(ServicesSeam, FileDialogColumnsShowTheirTextsWhole)
{
    QTemporaryDir dir;
    for (const char *name : {"Relazione annuale.txt", "Domanda.odt", "Foto.png"}) {
        QFile f(dir.filePath(QString::fromLatin1(name)));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(QByteArray(123456, 'a'));
    }
    ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("Cartella")));

    QStringList cut;
    int rows = 0;
    int expected = 4;
    const auto look = [&] {
        auto *d = qobject_cast<QFileDialog *>(QApplication::activeModalWidget());
        auto *view = d ? d->findChild<QTreeView *>(QStringLiteral("treeView")) : nullptr;
        if (!view) {
            if (d)
                d->reject();
            return;
        }
        QAbstractItemModel *m = view->model();
        const bool listed = QTest::qWaitFor([&] { return m->rowCount(view->rootIndex()) >= expected; });
        if (!listed)
            cut << QStringLiteral("the folder was not listed");
        QTest::qWait(50);
        QHeaderView *header = view->header();
        const QFontMetrics fm(view->font());
        for (int c = 0; c < header->count(); ++c) {
            const QString title = m->headerData(c, Qt::Horizontal).toString();
            if (header->sectionSizeHint(c) > header->sectionSize(c))
                cut << QStringLiteral("header ") + title;
        }
        rows = m->rowCount(view->rootIndex());
        for (int r = 0; r < rows; ++r)
            for (int c = 1; c < header->count(); ++c) {
                const QModelIndex at = m->index(r, c, view->rootIndex());
                if (view->sizeHintForIndex(at).width() > header->sectionSize(c))
                    cut << at.data().toString();
            }
        int total = 0;
        for (int c = 0; c < header->count(); ++c)
            total += header->sectionSize(c);
        if (total > view->viewport()->width())
            cut << QStringLiteral("the columns run past the list");
        if (header->sectionSize(0) < fm.horizontalAdvance(QStringLiteral("Relazione annuale.txt")))
            cut << QStringLiteral("the name column");
        d->reject();
    };
    QtServices own;
    QTimer::singleShot(0, look);
    own.chooseOpenFile(QStringLiteral("Scegli"), dir.path(), QStringLiteral("Tutti i file (*.*)"));
    EXPECT_EQ(rows, 4);
    EXPECT_EQ(cut, QStringList());
    expected = 1;
    QTimer::singleShot(0, look);
    own.chooseFolder(QStringLiteral("Scegli"), dir.path());
    EXPECT_EQ(rows, 1);
    EXPECT_EQ(cut, QStringList());
}

namespace {

// Where `w` stands with its frame, as the window system has it now: a
// widget learns its frame only when it is next moved, and a box put where
// it belongs is never moved again.
QRect outside(const QWidget &w)
{
    return w.windowHandle() ? w.windowHandle()->frameGeometry() : w.frameGeometry();
}

// Whether the window manager has put its frame around `w`.
bool framed(const QWidget &w)
{
    return outside(w) != w.geometry();
}

// Where a box stood as it came up, beside its window, and whether it lay
// wholly in the screen's free area; not seen when no box came up, or the
// window manager never framed it.
struct BoxPlace {
    QRect box, window;
    bool onScreen = false;
    bool seen = false;
};

// Runs `open` (which shows one box and waits for it) and sees where the box
// stands once up, then closes it. Under a window manager (`managed`), where
// the box belongs shows only once the box and its window are framed: the
// frame is what is centred.
BoxPlace placeOf(const QWidget &window, const std::function<void()> &open, bool managed)
{
    BoxPlace place;
    QTimer::singleShot(0, [&] {
        auto *box = qobject_cast<QDialog *>(QApplication::activeModalWidget());
        if (!box)
            return;
        // While the window manager frames a window, the window system may
        // say for an instant that the frame is elsewhere: the places are
        // read once they have held for a fifth of a second.
        std::pair<QRect, QRect> last;
        QElapsedTimer held;
        const bool seen = !managed
            || QTest::qWaitFor(
                [&] {
                    const std::pair now(outside(*box), outside(window));
                    if (!framed(*box) || !framed(window) || now != last || !held.isValid())
                        held.start();
                    last = now;
                    return held.elapsed() >= 200;
                },
                5000);
        place = {outside(*box), outside(window), box->screen()->availableGeometry().contains(outside(*box)), seen};
        box->reject();
    });
    open();
    return place;
}

QPoint middle(const QRect &r)
{
    return r.topLeft() + QPoint(r.width() / 2, r.height() / 2);
}

} // namespace

// Every box, of each kind, opens centred on the window it belongs to: also
// on one moved the moment before (before the window system has said where
// it now is), on one just shown, not yet active, and on a modal window just
// put in front of the active one. Over a window at the screen's corner a
// box stays wholly on the screen, its title bar too. Under a window manager
// the box's frame is centred on the window's frame, the title bar counted.
TEST(ServicesSeam, BoxesOpenCentredOnTheirWindow)
{
    QtServices own;
    QTemporaryDir dir;
    const QString folder = dir.path();
    const struct {
        const char *kind;
        std::function<void()> open;
    } boxes[] = {
        {"information",
         [&] {
             own.message(QStringLiteral("Zelvano Pro - Salvataggio terminato"),
                         QStringLiteral("La copia del file ARCHIVIO.ZLV è stata effettuata con successo."),
                         MsgIcon::Information, MsgButtons::Ok, std::nullopt);
         }},
        {"question",
         [&] {
             own.message(QStringLiteral("Zelvano Pro - Elimina scheda"),
                         QStringLiteral("Si vuole proprio cancellare la scheda n. 3 ?"), MsgIcon::Question,
                         MsgButtons::YesNo, MsgAnswer::Yes);
         }},
        {"exclamation",
         [&] {
             own.message(QStringLiteral("Zelvano Pro - Dati inesatti"),
                         QStringLiteral("Il giorno di nascita non può essere superiore a 31."), MsgIcon::Exclamation,
                         MsgButtons::OkCancel, std::nullopt);
         }},
        {"critical",
         [&] {
             own.message(QStringLiteral("Zelvano Pro - Impossibile cancellare la scheda"),
                         QStringLiteral("Il Sistema non permette di cancellare i dati."), MsgIcon::Critical,
                         MsgButtons::RetryCancel, std::nullopt);
         }},
        {"plain",
         [&] {
             own.message(QStringLiteral("Attenzione :"), QStringLiteral("Sì, no o annulla?"), MsgIcon::None,
                         MsgButtons::YesNoCancel, std::nullopt);
         }},
        {"open file",
         [&] { own.chooseOpenFile(QStringLiteral("Scegli"), folder, QStringLiteral("Tutti i file (*.*)")); }},
        {"folder", [&] { own.chooseFolder(QStringLiteral("Scegli"), folder); }},
    };
    const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
    // Places where any of the boxes fits centred on the window; the
    // program's windows are of a fixed size, as this one.
    const QPoint places[] = {area.topLeft() + QPoint(70, 10), area.topLeft() + QPoint(130, 130),
                             area.topLeft() + QPoint(100, 60)};
    QWidget window;
    window.setFixedSize(area.width() - 200, area.height() - 150);
    window.move(places[0]);
    window.show();
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    // The offscreen platform frames nothing; a window manager frames a
    // window soon after it is shown.
    const bool managed = QGuiApplication::platformName() != QStringLiteral("offscreen")
        && QTest::qWaitFor([&] { return framed(window); }, 1000);
    // Smaller than the window, its centre 15 pixels lower; its boxes' owner
    // once it is shown, though the window it is modal over is still the
    // active one.
    QDialog front(&window);
    front.setModal(true);
    front.setFixedSize(window.width() - 100, window.height() - 60);
    // Framed once already, as a window shown again is.
    front.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&front));
    ASSERT_TRUE(!managed || QTest::qWaitFor([&] { return framed(front); }));
    front.hide();
    // The frame of a box the user may resize has a grip at its foot, which
    // the window's lacks: until the box is framed it is taken to be as the
    // window's.
    const int slack = managed ? 2 : 1;
    enum Situation { JustMoved, JustShown, ModalInFront };
    int turn = 0;
    for (const Situation situation : {JustMoved, JustShown, ModalInFront})
        for (const auto &b : boxes) {
            SCOPED_TRACE(std::string(b.kind)
                         + (situation == JustMoved       ? ", window just moved"
                                : situation == JustShown ? ", window just shown"
                                                         : ", modal window just shown in front"));
            const QPoint to = places[++turn % std::size(places)];
            const QWidget *owner = &window;
            if (situation == JustShown) {
                window.hide();
                window.move(to);
                window.show();
            } else {
                window.move(to);
            }
            if (situation == ModalInFront) {
                window.activateWindow();
                ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
                front.move(to + QPoint(50, 45));
                front.show();
                owner = &front;
            }
            const BoxPlace at = placeOf(*owner, b.open, managed);
            front.hide();
            ASSERT_TRUE(at.seen);
            // Where a window shown again lands is the window manager's to say.
            if (situation == JustMoved || (situation == JustShown && !managed)) {
                EXPECT_EQ(at.window.topLeft(), to);
            }
            const QPoint off = middle(at.box) - middle(at.window);
            EXPECT_LE(std::abs(off.x()), 1) << off.x();
            EXPECT_LE(std::abs(off.y()), slack) << off.y();
            EXPECT_TRUE(at.onScreen);
        }

    window.setFixedSize(120, 60);
    window.move(area.topLeft());
    const BoxPlace corner = placeOf(window, boxes[3].open, managed);
    ASSERT_TRUE(corner.seen);
    EXPECT_TRUE(corner.onScreen);
    EXPECT_EQ(corner.box.topLeft(), area.topLeft());
}

// The same under a window manager, which frames the boxes as a user sees
// them: the test runs again in a process of its own on an X server of its
// own, with openbox.
TEST(ServicesSeam, BoxesOpenCentredOnTheirWindowUnderAWindowManager)
{
    if (QGuiApplication::platformName() != QStringLiteral("offscreen"))
        GTEST_SKIP() << "run from the offscreen tests";
    const FramedRun run = runUnderWindowManager(QStringLiteral("ServicesSeam.BoxesOpenCentredOnTheirWindow"));
    if (!run.skipped.empty())
        GTEST_SKIP() << run.skipped;
    EXPECT_TRUE(run.passed()) << run.said;
}
