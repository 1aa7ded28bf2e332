#pragma once
// Opens declaration windows through the registry, as the main window does,
// with a recording printer as the default printer and a stand-in main window.
#include "declarations/window/declarationwindow.h"
#include "platform/printer_recording.h"
#include "platform/profilefile.h"
#include "platform/widgets/qtprintsink.h"
#include "support/pdftext.h"
#include "support/testenv.h"
#include "toolkit/registry.h"
#include "toolkit/windownames.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTest>

namespace zp {

// Where the recording printer puts things: a character is size x 10 twips
// wide, a line size x 24 high; tab columns count from the margin scale's
// x = 0, 600 twips in; the printable width is 11000 twips.
inline double lineHeight(double pt)
{
    return pt * 24;
}
inline double column(int n, double pt)
{
    return 600 + (n - 1) * pt * 10;
}
inline double centred(const QString &text, double pt)
{
    return double(int(11000 - pt * 10 * text.size()) / 2);
}

// A wrapped paragraph's printed lines end with a blank and a no-break space.
inline const QString kTail = QStringLiteral(" \u00A0");

class DeclarationTest : public ZpTest
{
protected:
    void SetUp() override
    {
        ZpTest::SetUp();
        fake.printerFactory = printer.factory();
        // The main window that a closing declaration window shows again.
        WindowRegistry::add(windowname::main(), [] {
            auto *w = new QWidget;
            w->setObjectName(windowname::main());
            return w;
        });
    }

    DeclarationWindow *open(const QString &window)
    {
        auto *w = qobject_cast<DeclarationWindow *>(WindowRegistry::show(window));
        if (w) {
            w->activateWindow();
            EXPECT_TRUE(QTest::qWaitForWindowExposed(w));
        }
        return w;
    }

    static QLineEdit *edit(DeclarationWindow *w, const QString &name)
    {
        return qobject_cast<QLineEdit *>(w->control(name));
    }

    static QString focusName(DeclarationWindow *w)
    {
        QWidget *f = w->focusWidget();
        // A combo's editor stands for the combo.
        if (f && qobject_cast<QComboBox *>(f->parentWidget()))
            f = f->parentWidget();
        return f ? f->objectName() : QString();
    }

    // Every field of the window filled with a value of its own ("V" and the
    // field name), options left alone.
    static void fillAll(DeclarationWindow *w)
    {
        for (const FieldSpec &f : w->type().fields)
            if (f.kind != FieldKind::Check)
                w->setText(f.name, QStringLiteral("V") + f.name);
    }

    // Each box given its text, in the order given.
    static void setTexts(DeclarationWindow *w, const QList<QPair<QString, QString>> &values)
    {
        for (const auto &[name, text] : values)
            w->setText(name, text);
    }

    // Opens `window` with its boxes given these texts, in the order given.
    DeclarationWindow *openWith(const QString &window, const QList<QPair<QString, QString>> &values)
    {
        DeclarationWindow *w = open(window);
        if (w)
            setTexts(w, values);
        return w;
    }

    // The declarant's boxes and the place of writing given these texts, in
    // this order: surname, given name, birthplace, birth date, town,
    // province, postcode, street, number, place of writing and, when there
    // is an eleventh, the date of writing.
    static QList<QPair<QString, QString>> declarantTexts(const QStringList &texts)
    {
        static const char *const order[] = {"txtCognome", "txtNome", "txtLuogoNasc", "txtDataNasc",
                                            "txtCitta",   "txtProv", "txtCAP",       "txtVia",
                                            "txtNum",     "txtQua",  "txtOggi"};
        QList<QPair<QString, QString>> values;
        for (qsizetype i = 0; i < texts.size() && i < qsizetype(std::size(order)); ++i)
            values.append({QString::fromLatin1(order[i]), texts[i]});
        return values;
    }

    // The declarant a suite fills in (see declarantTexts); openFilled opens
    // a window with it, the type's own boxes as they open.
    QList<QPair<QString, QString>> filledPerson;
    DeclarationWindow *openFilled(const QString &window) { return openWith(window, filledPerson); }

    // The items a combo lists, in order; none where there is no combo.
    static QStringList comboItems(const QComboBox *c)
    {
        QStringList l;
        for (int i = 0; c && i < c->count(); ++i)
            l << c->itemText(i);
        return l;
    }
    static QStringList comboItems(DeclarationWindow *w, const QString &name)
    {
        return comboItems(qobject_cast<QComboBox *>(w->control(name)));
    }

    // Every printed run of the last document, page after page.
    QList<PrintedText> printedRuns() const
    {
        QList<PrintedText> all;
        for (const PrintedPage &p : printer.last().pages)
            all += p.texts;
        return all;
    }

    // The first run of printedRuns() at or after `from` whose text is `text`
    // (or starts with it, where `prefix`); its index, or -1 and a failure.
    qsizetype findRun(const QString &text, qsizetype from = 0, bool prefix = false) const
    {
        const QList<PrintedText> t = printedRuns();
        for (qsizetype i = from; i < t.size(); ++i)
            if (prefix ? t[i].text.startsWith(text) : t[i].text == text)
                return i;
        ADD_FAILURE() << "not printed: " << text.toStdString();
        return -1;
    }

    // The first printed run of the last document whose text is `text`;
    // else, with `prefix`, the first that begins with it. Null and a failure
    // when none.
    const PrintedText *printedRun(const QString &text, bool prefix = false) const
    {
        for (bool begins : {false, prefix})
            for (const PrintedPage &page : printer.last().pages)
                for (const PrintedText &t : page.texts)
                    if (begins ? t.text.startsWith(text) : t.text == text)
                        return &t;
        ADD_FAILURE() << "not printed: " << text.toStdString();
        return nullptr;
    }

    // Prints the filled page or the blank model to a real PDF named `name`
    // in the program folder; the PDF's path, or "" when printing failed.
    QString printPdf(DeclarationWindow *w, const QString &name, bool filled = true)
    {
        const QString pdf = programFile(name);
        fake.printerFactory = [pdf] { return openPdfPrinter(pdf); };
        const bool printed = bool(filled ? w->printFilled() : w->printBlank());
        fake.printerFactory = printer.factory();
        EXPECT_TRUE(printed) << name.toStdString();
        return printed ? pdf : QString();
    }

    bool closed(const QString &window)
    {
        settle();
        return WindowRegistry::existing(window) == nullptr;
    }

    // The lines of the filled page / the blank model the window prints.
    QStringList printFilled(DeclarationWindow *w)
    {
        EXPECT_TRUE(w->printFilled());
        return printer.last().lines();
    }
    QStringList printBlank(DeclarationWindow *w)
    {
        EXPECT_TRUE(w->printBlank());
        return printer.last().lines();
    }

    // Opens `window` with an attachment stored in its own `section` and a
    // place of writing stored for every type: both must stand in their boxes.
    DeclarationWindow *openWithStoredBoxes(const QString &window, const QString &section)
    {
        writeSetting(section, QStringLiteral("Allegato"), QStringLiteral("/doc/") + window);
        writeSetting(QStringLiteral("Autocertificazioni"), QStringLiteral("Luogo Stesura"), QStringLiteral("Pavia"));
        DeclarationWindow *w = open(window);
        EXPECT_TRUE(w) << window.toStdString();
        if (w) {
            EXPECT_EQ(w->text(QStringLiteral("txtAllegato")), QStringLiteral("/doc/") + window);
            EXPECT_EQ(w->text(QStringLiteral("txtQua")), QStringLiteral("Pavia"));
        }
        return w;
    }

    // A new attachment and place typed between blanks, then the window
    // closed: both must be stored trimmed, the attachment in `section`.
    void closeStoringBoxes(DeclarationWindow *w, const QString &section)
    {
        const QString attachment = QStringLiteral("/altro/") + w->objectName();
        w->setText(QStringLiteral("txtAllegato"), QLatin1Char(' ') + attachment + QLatin1Char(' '));
        w->setText(QStringLiteral("txtQua"), QStringLiteral("Crema "));
        closeWindow(w);
        EXPECT_EQ(readSetting(section, QStringLiteral("Allegato")), attachment);
        EXPECT_EQ(readSetting(QStringLiteral("Autocertificazioni"), QStringLiteral("Luogo Stesura")),
                  QStringLiteral("Crema"));
    }

    // Closes the window, which must then be gone.
    void closeWindow(DeclarationWindow *w)
    {
        const QString name = w->objectName();
        w->close();
        ASSERT_TRUE(closed(name)) << name.toStdString();
    }

    // Prints the filled page or the blank model; the lines printed.
    QStringList printLines(DeclarationWindow *w, bool filled) { return filled ? printFilled(w) : printBlank(w); }

    // A left click on the control named `name`.
    static void click(DeclarationWindow *w, const QString &name)
    {
        QTest::mouseClick(w->control(name), Qt::LeftButton, {}, QPoint(5, 5));
    }

    // Focus in the first box of `order`, then `key` pressed in each box
    // reached: the focus must go through `order` box by box.
    static void walkFocus(DeclarationWindow *w, const QStringList &order, Qt::Key key)
    {
        w->control(order.first())->setFocus();
        for (int i = 1; i < order.size(); ++i) {
            QTest::keyClick(QApplication::focusWidget(), key);
            EXPECT_EQ(focusName(w), order[i])
                << (key == Qt::Key_Tab ? "Tab" : "Enter") << " after " << order[i - 1].toStdString();
        }
    }

    PrintRecorder printer;
};

} // namespace zp
